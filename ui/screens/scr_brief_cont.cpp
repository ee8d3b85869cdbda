/*
 * Runs the frame of the overview: a bar of tabs with the link status at its end, and below it a
 * pager for the pages they lead to. A tap goes through the select group to tab_chosen, which finds
 * the tab's index and asks for the page on the host kept as the group's user data. In the other
 * direction brief_set_param only marks the fitting tab. The state belongs to the host and must be
 * in place before tabs are looked up.
 */
#include "scr_brief_cont.h"

#include "core/surface.h"
#include "scr_bank.h"
#include "scr_brief_cont_state.h"
#include "scr_forward.h"
#include "scr_hooks.h"
#include "scr_icon.h"
#include "scr_nav.h"
#include "scr_status.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_box.h"
#include "ui/widgets/wdg_button.h"
#include "values/i18n.h"

namespace {

// i has to stay below SCR_TAB_COUNT: SCR_TAB_MEDIA, which is BANK_COUNT + 1, reads words[1],
// "MEDIA".
const char* tab_text(int i) {
    if (i < BANK_COUNT) return scr_bank_table[i].name;
    static const char* const words[] = {"FADER", "MEDIA", "SYSTEM"};
    return i18n_text(words[i - BANK_COUNT]);
}

int tab_index(const ScrBriefContState* st, const KObject* tab) {
    for (int i = 0; i < SCR_TAB_COUNT; ++i)
        if (st->tabs[i] == tab) return i;
    return -1;
}

void tab_chosen(wdg_select_group* group, KObject* tab) {
    auto* host = static_cast<KObject*>(wdg_select_group_get_user_data(group));
    const int i = tab_index(scr_page_state<ScrBriefContState>(host), tab);
    // An unknown tab gives -1, which matches none of the branches, so nothing happens.
    if (i == SCR_TAB_SYSTEM) {
        scr_show_page(host, 0, SCR_PAGE_SETTING, 0);
    } else if (i == SCR_TAB_MEDIA) {
        scr_show_page(host, 0, SCR_PAGE_PLAYER, 0);
    } else if (i == SCR_TAB_FADER) {
        scr_show_page(host, 0, SCR_PAGE_BRIEF_FADER, 0);
    } else if (i >= 0) {
        // The bank is chosen before the page is asked for, as brief_set_param reads
        // scr_current_bank to mark the tab.
        scr_select_bank(i);
        scr_show_page(host, 0, SCR_PAGE_BRIEF_CHANNEL, -1);
    }
}

void status_clicked() {
    scr_open_channel_page(0);
    scr_open_device_list();
}

void build_status(ScrBriefContState* st, KObject* bar) {
    KObject* box = wdg_obj_create(bar);
    wdg_style_box(box, LV_SIZE_CONTENT, LV_PCT(100), 0, 255, 0x1106, 4, 0);
    wdg_style_flex(box, 0, 2, 2, 2, 8);
    box->style().set_pad_hor(8);
    st->status_holder = wdg_box_create(box, LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    st->status_icon = new ScrIcon(st->status_holder);
    scr_status_add(st->status_icon, ScrStatusLook::Wifi);
    QObject::connect(st->status_holder, &KObject::shortClicked, st->status_holder, &status_clicked);
}

void build_tabs(ScrBriefContState* st, ScrPageHost* host) {
    KObject* bar = wdg_box_create(host, LV_PCT(100), 48);
    wdg_style_flex(bar, 0, 0, 2, 2, 4);
    bar->style().set_text_font(20);
    bar->set_scrollable(false);
    for (int i = 0; i < SCR_TAB_COUNT; ++i) {
        WdgButton* tab = wdg_button_create(bar);
        tab->set_height(LV_PCT(100));
        tab->set_flex_grow(1);
        tab->set_scrollable(false);
        wdg_button_set_text(tab, tab_text(i));
        st->tabs[i] = tab;
    }
    build_status(st, bar);
    // An array of WdgButton pointers does not convert to one of KObject pointers, so the tabs are
    // copied over one by one.
    KObject* members[SCR_TAB_COUNT];
    for (int i = 0; i < SCR_TAB_COUNT; ++i) members[i] = st->tabs[i];
    st->tab_group = wdg_select_group_create(members, SCR_TAB_COUNT);
    wdg_select_group_set_user_data(st->tab_group, host);
    wdg_select_group_set_callback(st->tab_group, &tab_chosen);
    // The pager does not exist yet; this only marks the first tab, and brief_create asks for the
    // page itself.
    wdg_select_group_select(st->tab_group, st->tabs[0]);
}

void brief_create(KObject* page, int) {
    auto* host = static_cast<ScrPageHost*>(page);
    auto* st = new ScrBriefContState;
    host->state.reset(st);
    wdg_style_flex(host, 1, 0, 0, 0, 4);
    build_tabs(st, host);
    ScrPager* pager =
        scr_pager_create(host, host, {SCR_PAGE_BRIEF_CHANNEL, SCR_PAGE_BRIEF_FADER, SCR_PAGE_PLAYER, SCR_PAGE_SETTING});
    pager->set_flex_grow(1);
    scr_show_page(host, 0, SCR_PAGE_BRIEF_CHANNEL, 0);
}

// Selects the tab only; choosing a tab by hand is what navigates.
void brief_set_param(KObject* page, int tab) {
    auto* st = scr_page_state<ScrBriefContState>(page);
    // A value below SCR_TAB_FADER is not a tab number but means the current bank: 0 with bank 2
    // current marks tab 2. If the current bank is out of range, the marked tab stays.
    if (tab >= SCR_TAB_FADER && tab < SCR_TAB_COUNT)
        wdg_select_group_select(st->tab_group, st->tabs[tab]);
    else if (scr_current_bank >= 0 && scr_current_bank < BANK_COUNT)
        wdg_select_group_select(st->tab_group, st->tabs[scr_current_bank]);
}

}  // namespace

const scr_page_desc scr_brief_cont_desc = {
    SCR_PAGE_BRIEF_CONT,
    "brief_cont",
    brief_create,
    nullptr,
    nullptr,
    brief_set_param,
    nullptr,
    scr_forward_encoder,
    scr_forward_param_changed,
    scr_forward_channel_name,
    scr_forward_scene_name,
};
