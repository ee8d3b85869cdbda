/*
 * Offers two languages as a select group and keeps the buttons in step with the stored choice.
 * Choosing one hands its code to scr_hooks.lang_store and reveals the restart text;
 * set_sys_language_show reads the code back at each showing of the page.
 */
#include <cstring>

#include "scr_hooks.h"
#include "set_sys_state.h"

// The language choice is written to nativecfg.ini and takes effect at the next start.

namespace {

constexpr uint16_t LANG_GREY = 0x52CB;
constexpr uint16_t RESTART_RED = 0xF800;
constexpr const char* RESTART_TEXT =
    "\n请重启软件以使更改生效. \nPlease restart the software for the changes to take effect.\n";

WdgFlatButton* language_button(KObject* body, const char* text) {
    WdgFlatButton* b = wdg_flat_button_create(body);
    b->set_size(240, 64);
    b->set_checkable(true);
    b->style().set_bg_color(LANG_GREY);
    wdg_button_set_text(b, text);
    return b;
}

void language_chosen(wdg_select_group* group, KObject* button) {
    auto* st = static_cast<SetSysState*>(wdg_select_group_get_user_data(group));
    // Without a store hook nothing is saved, yet the restart text still appears.
    if (scr_hooks.lang_store) scr_hooks.lang_store(button == st->chinese ? "zh-cn" : "en");
    st->restart->show();
}

}  // namespace

void set_sys_build_language(SetSysState* st, KObject* body) {
    KObject* row = set_row(body, 24);
    st->chinese = language_button(row, "简体中文");
    st->english = language_button(row, "ENGLISH");
    KObject* members[] = {st->chinese, st->english};
    st->lang_group = wdg_select_group_create(members, 2);
    // The callback is a plain function, so the state travels as the group's user data.
    wdg_select_group_set_user_data(st->lang_group, st);
    wdg_select_group_set_callback(st->lang_group, &language_chosen);
    st->restart = set_label(body, RESTART_TEXT, 24, RESTART_RED, false);
    st->restart->style().set_text_align(KTextAlign::Center);
    st->restart->hide();
}

void set_sys_language_show(SetSysState* st) {
    // This default stands when no read hook is set.
    char lang[16] = "en";
    if (scr_hooks.lang_read) scr_hooks.lang_read(lang, sizeof lang);
    // A code other than these two gives null, so neither button is picked.
    KObject* checked = std::strcmp(lang, "en") == 0      ? st->english
                       : std::strcmp(lang, "zh-cn") == 0 ? st->chinese
                                                         : nullptr;
    wdg_select_group_select(st->lang_group, checked);
}
