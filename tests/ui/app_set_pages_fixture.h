#pragma once
// The program against a simulator with the settings pages shown in a
// stand-in of the settings menu: a page under the overview's SYSTEM tab whose
// pager holds the pages and hands on what the menu hands on. What the pages
// put on the top layer (busy overlay, toasts) is read back as text.
#include <QStringList>
#include <vector>

#include "app_editor_fixture.h"
#include "ui/kit/layers.h"
#include "ui/screens/scr_forward.h"
#include "ui/screens/scr_nav.h"
#include "ui/screens/scr_pager.h"
#include "ui/widgets/wdg_label_button.h"

namespace settings_host {

inline void create(KObject* page, int) {
    auto* host = static_cast<ScrPageHost*>(page);
    scr_pager_create(host, host,
                     {SCR_PAGE_SET_SCENE, SCR_PAGE_SET_COPY, SCR_PAGE_SET_MUTE_GROUP, SCR_PAGE_SET_PHANTOM_GROUP,
                      SCR_PAGE_SET_RECORD, SCR_PAGE_SET_PHONES});
}
inline void on_show(KObject* page) {
    const ScrCurrentPage c = scr_current_page(page, 0);
    if (c.desc && c.desc->on_show) c.desc->on_show(c.page);
}
inline void on_leave(KObject* page) {
    const ScrCurrentPage c = scr_current_page(page, 0);
    if (c.desc && c.desc->on_leave) c.desc->on_leave(c.page);
}
inline const scr_page_desc desc = {
    SCR_PAGE_SETTING,          "setting",           create, on_leave, on_show, scr_forward_set_param, nullptr,
    scr_forward_encoder,       scr_forward_param_changed, scr_forward_channel_name, scr_forward_scene_name,
};

}  // namespace settings_host

class AppSetPagesFixture : public AppEditorFixture {
protected:
    void start_with(const std::vector<std::string>& sim_options, const char* lang = "en") {
        ASSERT_NO_FATAL_FAILURE(start({sim_options}, lang));
        replaced_ = scr_page_lookup(SCR_PAGE_SETTING);
        scr_register_page(&settings_host::desc);
        ASSERT_NO_FATAL_FAILURE(connect_to(0));
    }
    void TearDown() override {
        if (replaced_) scr_register_page(replaced_);
        AppEditorFixture::TearDown();
    }

    // Settings page id shown in the stand-in menu, laid out.
    KObject* show_settings_page(int id) {
        scr_open_settings();
        KObject* setting = app_page_in(brief_cont(), SCR_PAGE_SETTING);
        KObject* page = scr_show_page(setting, 0, id, SCR_NO_PARAM);
        layout();
        return page;
    }

    // The buttons of a kind under page showing text, in page order.
    template <typename Button>
    static std::vector<Button*> buttons_with(KObject* page, const char* text) {
        std::vector<Button*> found;
        for (Button* b : page->findChildren<Button*>())
            if (wdg_button_get_text(b) == text) found.push_back(b);
        return found;
    }
    template <typename Button>
    static Button* button_with(KObject* page, const char* text) {
        std::vector<Button*> found = buttons_with<Button>(page, text);
        if (found.empty()) ADD_FAILURE() << "no button " << text;
        return found.empty() ? nullptr : found.front();
    }

    // Texts of the labels shown on the top layer: the busy overlay's, the toast's.
    static QStringList top_texts() {
        QStringList texts;
        if (!top_layer()) return texts;
        for (KLabel* label : top_layer()->findChildren<KLabel*>())
            if (label->isVisibleTo(top_layer()) && !label->text().isEmpty()) texts << label->text();
        return texts;
    }
    bool top_shows(const char* text, int ms) {
        return run_until([&] { return top_texts().contains(QString::fromUtf8(text)); }, ms);
    }

private:
    const scr_page_desc* replaced_ = nullptr;
};
