/*
 * Builds a page whose stack holds a grid of buttons and six sub-pages, and moves between them
 * through show_sub. sys_create makes everything once and keeps the pointers in a SetSysState owned
 * by the host; sys_show then resets dialogs, captions and sub-pages at each showing. Three
 * sub-pages hold a pager, which open_pager_sub fills on opening, and sys_param_changed passes
 * values on to the one in view. The grid comes from the table set_sys_buttons, whose actions call
 * back into the set_sys_open functions at the end.
 */
#include "set_sys.h"

#include <QPointer>

#include "link/text_message.h"
#include "scr_pager.h"
#include "set_lock.h"
#include "set_reset.h"
#include "set_sys_state.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/grid_layout.h"
#include "ui/kit/wdg_style.h"
#include "values/i18n.h"

namespace {

constexpr int GRID_BUTTON_W = 160, GRID_BUTTON_H = 72, GRID_GAP = 48;

// A sub-page that hosts a page: its pager and the page id it is given.
struct PagerSub {
    SetSysSub sub;
    SetSysPager pager;
    int page_id;
    const char* title;  // null: the header floats over the page
};
// The rows stand in the order of SetSysPager, and build_pager_subs creates the pagers in this
// order. scr_pager_create is passed no index, so keep enum and table in step.
constexpr PagerSub PAGER_SUBS[] = {
    {SYS_NETWORK, SYS_PAGER_NETWORK, SCR_PAGE_NETWORK, "NETWORK"},
    {SYS_RECORD, SYS_PAGER_RECORD, SCR_PAGE_SET_RECORD, nullptr},
    {SYS_PHONES, SYS_PAGER_PHONES, SCR_PAGE_SET_PHONES, "HEADPHONE MONITORING SETTINGS"},
};

// Turns null by itself when the page object is deleted, so set_sys_state then returns null rather
// than a dangling state.
QPointer<KObject> sys_page;  // the SYSTEM page, once built

SetSysState* state_of(KObject* page) { return scr_page_state<SetSysState>(page); }

// The sub-pages' pagers leave their pages, so that opening one shows its page afresh.
void show_sub(SetSysState* st, SetSysSub sub) {
    // The pager of the sub-page being opened is spared. SYS_GRID matches no row, so going back to
    // the grid leaves all three.
    for (const PagerSub& p : PAGER_SUBS)
        if (p.sub != sub) scr_pager_leave(st->page, p.pager);
    wdg_page_stack_show(st->stack, st->subs[sub]);
}

void open_pager_sub(KObject* page, SetSysSub sub) {
    SetSysState* st = state_of(page);
    // The sub-page comes to the front before its page is shown, because sys_param_changed forwards
    // values by the visible sub-page.
    show_sub(st, sub);
    for (const PagerSub& p : PAGER_SUBS)
        if (p.sub == sub) scr_show_page(page, p.pager, p.page_id, SCR_NO_PARAM);
}

void build_grid(SetSysState* st) {
    // Three tracks each way, closed by KGRID_TEMPLATE_LAST: positions 0 to 8 have a cell, while
    // position 9 would need a fourth row.
    static const int columns[] = {GRID_BUTTON_W, GRID_BUTTON_W, GRID_BUTTON_W, KGRID_TEMPLATE_LAST};
    static const int rows[] = {GRID_BUTTON_H, GRID_BUTTON_H, GRID_BUTTON_H, KGRID_TEMPLATE_LAST};
    KObject* grid = set_box(st->subs[SYS_GRID], LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    grid->set_grid(columns, rows);
    grid->style().set_pad_gap(GRID_GAP);
    for (int i = 0; i < set_sys_button_count; ++i) {
        const SetSysButton& b = set_sys_buttons[i];
        WdgButton* button = set_button(grid, b.text, GRID_BUTTON_W, GRID_BUTTON_H);
        // Position 5 lands in column 5 % 3 = 2 and row 5 / 3 = 1, both counted from 0.
        button->set_grid_cell(KGRID_STRETCH, b.position % 3, 1, KGRID_STRETCH, b.position / 3, 1);
        KObject* page = st->page;
        QObject::connect(button, &KObject::shortClicked, button, [page, i] { set_sys_buttons[i].action(page); });
        // sys_show finds the buttons by table index, so each entry adds exactly one, in table
        // order.
        st->buttons.push_back(button);
    }
}

// The title (or none, floating over the content) and the close button that returns to the grid.
void build_header(SetSysState* st, SetSysSub sub, const char* title) {
    KObject* header = set_box(st->subs[sub], title ? LV_PCT(100) : LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    wdg_style_flex(header, KFLEX_ROW, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 0);
    if (title) {
        KLabel* label = set_label(header, title, 32);
        label->style().set_pad_hor(32).set_text_align(KTextAlign::Center);
        label->set_width(LV_PCT(100));
        label->set_flex_grow(1);
    } else {
        // Outside the column's layout the header takes no height, which leaves the whole sub-page
        // to the content.
        header->set_ignore_layout(true);
        header->set_align(KAlign::TopRight);
    }
    st->closes[sub] = set_close_button(header);
    // The button is also the context object, so the connection ends with it.
    QObject::connect(st->closes[sub], &KObject::shortClicked, st->closes[sub], [st] { show_sub(st, SYS_GRID); });
}

// Must run before build_header and body_of for the same sub-page, since both take st->subs[sub] as
// parent. Sub-pages are shown and compared by pointer, so the order of these calls need not follow
// SetSysSub.
KObject* add_sub(SetSysState* st, SetSysSub sub) {
    KObject* page = set_box(st->stack, LV_PCT(100), LV_PCT(100));
    wdg_style_flex(page, KFLEX_COLUMN, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 0);
    page->set_scrollable(false);
    wdg_page_stack_add(st->stack, page);
    st->subs[sub] = page;
    return page;
}

// A growing area under the header, centring what it holds.
KObject* body_of(SetSysState* st, SetSysSub sub, int flow, int gap) {
    KObject* body = set_box(st->subs[sub], LV_PCT(100), LV_PCT(100));
    body->set_flex_grow(1);
    wdg_style_flex(body, flow, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, gap);
    return body;
}

void build_pager_subs(SetSysState* st, ScrPageHost* host) {
    for (const PagerSub& p : PAGER_SUBS) {
        add_sub(st, p.sub);
        // A titled header has to be the column's first child to stand above the pager, so it is
        // built before it.
        if (p.title) build_header(st, p.sub, p.title);
        ScrPager* pager = scr_pager_create(host, st->subs[p.sub], {p.page_id});
        pager->set_flex_grow(1);
        if (!p.title) build_header(st, p.sub, nullptr);  // floats over the page, in front
    }
}

void build_lock_sub(SetSysState* st) {
    add_sub(st, SYS_LOCK);
    build_header(st, SYS_LOCK, "LOCK");
    KObject* body = body_of(st, SYS_LOCK, KFLEX_ROW, 24);
    st->password = set_button(body, "PASSWROD...", 200, 72);
    st->lock = set_button(body, "LOCK", 200, 72);
    KObject* page = st->page;
    QObject::connect(st->password, &KObject::shortClicked, st->password, [page] { lock_password_dialog_open(page); });
    QObject::connect(st->lock, &KObject::shortClicked, st->lock, [] { lock_screen_open(LOCK_OFFER); });
}

void sys_create(KObject* obj, int) {
    auto* host = static_cast<ScrPageHost*>(obj);
    auto* st = new SetSysState;
    // The host owns the state from here on; the raw pointer is what the click handlers capture.
    host->state.reset(st);
    st->page = host;
    st->stack = wdg_page_stack_create(host);
    st->stack->set_size(LV_PCT(100), LV_PCT(100));
    // Replaces the top-aligned column that add_sub sets, so that the grid sits in the middle.
    wdg_style_flex(add_sub(st, SYS_GRID), KFLEX_COLUMN, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 0);
    build_grid(st);
    build_pager_subs(st, host);
    build_lock_sub(st);
    add_sub(st, SYS_LANGUAGE);
    build_header(st, SYS_LANGUAGE, "LANGUAGE");
    set_sys_build_language(st, body_of(st, SYS_LANGUAGE, KFLEX_COLUMN, 24));
    add_sub(st, SYS_VERSION);
    set_sys_build_version(st, body_of(st, SYS_VERSION, KFLEX_COLUMN, 24));
    // Built after the body, so that the floating close button lies in front of it.
    build_header(st, SYS_VERSION, nullptr);
    // Set last: the text replies reach the labels through set_sys_state, which stays null until
    // every label exists.
    sys_page = host;
}

void sys_show(KObject* page) {
    SetSysState* st = state_of(page);
    // A dialog left open from an earlier visit must not lie over the grid.
    lock_password_dialog_close();
    reset_dialog_close();
    // One message asks for three values, a line each with nothing after the equals sign.
    text_query("DEVNAME=\nFW_VER=\nFW_BUILD=");
    for (int i = 0; i < set_sys_button_count; ++i)
        wdg_button_set_text(st->buttons[size_t(i)], i18n_text(set_sys_buttons[i].text));
    // Also makes all three pagers leave their pages, whichever sub-page was open before.
    show_sub(st, SYS_GRID);
    set_sys_language_show(st);
}

// Values reach the page of the NETWORK, RECORD or PHONES sub-page while it is shown.
void sys_param_changed(KObject* page, uint16_t slot, uint16_t value, uint8_t flag) {
    SetSysState* st = state_of(page);
    for (const PagerSub& p : PAGER_SUBS) {
        // One sub-page is visible at a time, so at most one row gets past this test; with the grid
        // in view the value goes nowhere.
        if (wdg_page_stack_visible(st->stack) != st->subs[p.sub]) continue;
        const ScrCurrentPage shown = scr_current_page(page, p.pager);
        // Both the descriptor and its callback may be null, and the value is then dropped.
        if (shown.desc && shown.desc->on_param_changed) shown.desc->on_param_changed(shown.page, slot, value, flag);
    }
}

}  // namespace

void set_sys_open_network(KObject* page) { open_pager_sub(page, SYS_NETWORK); }
void set_sys_open_record(KObject* page) { open_pager_sub(page, SYS_RECORD); }
void set_sys_open_phones(KObject* page) { open_pager_sub(page, SYS_PHONES); }
// This sub-page and the next two have no pager, so showing them is enough.
void set_sys_open_lock(KObject* page) { show_sub(state_of(page), SYS_LOCK); }
void set_sys_open_language(KObject* page) { show_sub(state_of(page), SYS_LANGUAGE); }
void set_sys_open_version(KObject* page) { show_sub(state_of(page), SYS_VERSION); }
// Reset is a dialog over the active screen, not a sub-page, so the SYSTEM page is not needed.
void set_sys_open_reset(KObject*) { reset_dialog_open(set_active_screen()); }

SetSysState* set_sys_state() { return sys_page ? state_of(sys_page) : nullptr; }

const scr_page_desc set_sys_desc = {
    SCR_PAGE_SET_SYS, "set_sys", sys_create,        nullptr, sys_show, nullptr,
    nullptr,          nullptr,   sys_param_changed, nullptr, nullptr,
};
