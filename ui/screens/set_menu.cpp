/*
 * Runs the settings area as a column of menu rows beside a pager that holds the chosen page. Row
 * i, its text, its divider and set_menu_table[i] share one index. A chosen row goes through
 * row_chosen and show_entry to the pager. This page also stands between the outer navigation and
 * the page in the pager: menu_show and menu_leave pass those two events on themselves, and the
 * scr_forward functions in the descriptor take others.
 */
#include "set_menu.h"

#include "core/app_flags.h"
#include "core/surface.h"
#include "scr_forward.h"
#include "scr_nav.h"
#include "set_menu_state.h"
#include "set_parts.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/wdg_style.h"
#include "values/i18n.h"

// The order here is the order of the rows. The factory entry must stay last, because FACTORY_ROW
// is taken as 7 - 1 = 6, and an id added here also belongs in the pager's list in build_right.
const SetMenuEntry set_menu_table[SET_MENU_COUNT] = {
    {SCR_PAGE_SET_SYS, "SYSTEM", nullptr},
    {SCR_PAGE_SET_SCENE, "SCENE", nullptr},
    {SCR_PAGE_SET_COPY, "COPY", nullptr},
    {SCR_PAGE_SET_MUTE_GROUP, "MUTE GROUP", "MUTE GROUP"},
    {SCR_PAGE_SET_PHANTOM_GROUP, "PHANTOM GROUP", "PHANTOM GROUP"},
    {SCR_PAGE_SIGNAL, "SIGNAL", "SIGNAL"},
    {SCR_PAGE_FACTORY_MODE, "工厂模式", "工厂模式"},
};

namespace {

constexpr uint16_t MENU_BG = 0x2125;
constexpr uint16_t ROW_CHECKED = 0x032F;
constexpr uint16_t DIVIDER = 0x8410;
constexpr uint8_t DIVIDER_OPA = 102;
constexpr int FACTORY_ROW = SET_MENU_COUNT - 1;
constexpr int ROOT_NOTHING = 10;  // a root page id that shows nothing

SetMenuState* state_of(KObject* page) { return scr_page_state<SetMenuState>(page); }

// The factory entry's words are shown as they are.
const char* translated(int i, const char* key) { return i == FACTORY_ROW ? key : i18n_text(key); }

KObject* divider(QWidget* parent, int width, int height) {
    KObject* line = set_box(parent, width, height);
    line->style().set_bg_color(DIVIDER).set_bg_opa(DIVIDER_OPA);
    line->set_clickable(false);
    return line;
}

// Gives -1 for null or for an object that is not one of the menu's rows.
int row_index(const SetMenuState* st, const KObject* row) {
    for (int i = 0; i < SET_MENU_COUNT; ++i)
        if (st->rows[i] == row) return i;
    return -1;
}

// The first three entries have no title: their bar is hidden and the old title text stays in it
// unseen. The other entries set the text before the bar is shown.
void show_entry(KObject* page, int i) {
    SetMenuState* st = state_of(page);
    const char* title = set_menu_table[i].title;
    if (title) st->title->set_text(QString::fromUtf8(translated(i, title)));
    st->title_bar->setVisible(title != nullptr);
    scr_show_page(page, 0, set_menu_table[i].page_id, SCR_NO_PARAM);
}

// The group's user data is the page, not the state, because show_entry needs the page to reach the
// pager. An object that is no menu row is ignored.
void row_chosen(wdg_select_group* group, KObject* row) {
    auto* page = static_cast<KObject*>(wdg_select_group_get_user_data(group));
    const int i = row_index(state_of(page), row);
    if (i >= 0) show_entry(page, i);
}

// Leaves the settings by showing the root page that shows nothing, then has the lamps brought up
// to date after the switch.
void header_clicked() {
    scr_show_root_page(ROOT_NOTHING, -1);
    lamps_refresh_all();
}

KObject* build_left(SetMenuState* st, KObject* page) {
    KObject* left = set_box(page, 220, LV_PCT(100));
    wdg_style_flex(left, KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 0);
    st->header = set_box(left, LV_PCT(100), 56);
    wdg_style_flex(st->header, KFLEX_ROW, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 0);
    st->header->style().set_pad_left(12);
    // The label is not clickable, so that a tap on the word goes to the header, which has the
    // click handler. The row texts below do the same for their rows.
    set_label(st->header, "Setting", 32)->set_clickable(false);
    QObject::connect(st->header, &KObject::shortClicked, st->header, &header_clicked);
    for (int i = 0; i < SET_MENU_COUNT; ++i) {
        KObject* row = set_box(left, LV_PCT(100), 64);
        wdg_style_flex(row, KFLEX_ROW, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 0);
        row->style(KState::Checked).set_bg_color(ROW_CHECKED).set_bg_opa(255);
        // The raw key is a first filling. menu_show puts the translated text in at each show, so a
        // language changed in the meantime takes effect.
        st->texts[i] = set_label(row, set_menu_table[i].text, 22, SET_WHITE, false);
        st->texts[i]->set_clickable(false);
        st->rows[i] = row;
        st->dividers[i] = divider(left, LV_PCT(100), 1);
    }
    // The factory row starts hidden but is still a member of the select group, so the indexes
    // match the table. menu_show decides whether it is seen.
    st->rows[FACTORY_ROW]->hide();
    st->dividers[FACTORY_ROW]->hide();
    st->group = wdg_select_group_create(st->rows, SET_MENU_COUNT);
    wdg_select_group_set_user_data(st->group, page);
    wdg_select_group_set_callback(st->group, &row_chosen);
    return left;
}

void build_right(SetMenuState* st, ScrPageHost* page) {
    KObject* right = set_box(page, LV_PCT(100), LV_PCT(100));
    right->set_flex_grow(1);
    wdg_style_flex(right, KFLEX_COLUMN, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 0);
    st->title_bar = set_box(right, LV_PCT(100), LV_SIZE_CONTENT);
    st->title_bar->set_min_height(48);
    wdg_style_flex(st->title_bar, KFLEX_ROW, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 0);
    st->title = set_label(st->title_bar, "", 32);
    // The pager must offer the page ids that set_menu_table names, since show_entry asks for them
    // by id.
    ScrPager* pager =
        scr_pager_create(page, right,
                         {SCR_PAGE_SET_SYS, SCR_PAGE_SET_SCENE, SCR_PAGE_SET_COPY, SCR_PAGE_SET_MUTE_GROUP,
                          SCR_PAGE_SET_PHANTOM_GROUP, SCR_PAGE_SIGNAL, SCR_PAGE_FACTORY_MODE});
    pager->set_flex_grow(1);
}

// The page owns the state from the start, and building the two sides fills in its pointers. The
// left side, divider and right side are created in the order in which the row layout places them.
void menu_create(KObject* obj, int) {
    auto* page = static_cast<ScrPageHost*>(obj);
    auto* st = new SetMenuState;
    page->state.reset(st);
    wdg_style_box(page, LV_PCT(100), LV_PCT(100), 4, 255, MENU_BG, -1, -1);
    wdg_style_flex(page, KFLEX_ROW, KFLEX_START, KFLEX_START, KFLEX_START, 0);
    build_left(st, page);
    divider(page, 1, LV_PCT(100));
    build_right(st, page);
}

// Passes the event to the page already in the pager, then renews the texts and applies the
// selection again. On the very first show the pager may hold no page, which is why the descriptor
// is tested.
void menu_show(KObject* page) {
    SetMenuState* st = state_of(page);
    const ScrCurrentPage shown = scr_current_page(page, 0);
    if (shown.desc && shown.desc->on_show) shown.desc->on_show(shown.page);
    for (int i = 0; i < SET_MENU_COUNT; ++i)
        st->texts[i]->set_text(QString::fromUtf8(translated(i, set_menu_table[i].text)));
    // If no row is selected yet, the index is -1 and the first row, SYSTEM, is taken. Otherwise
    // the area reopens at the entry used last.
    int i = row_index(st, st->group->selected);
    if (i < 0) i = 0;
    wdg_select_group_select(st->group, st->rows[i]);
    show_entry(page, i);
    // The flag is read at each show, so a change to it appears when the settings are next opened.
    st->rows[FACTORY_ROW]->setVisible(app_flags.factory_menu);
    st->dividers[FACTORY_ROW]->setVisible(app_flags.factory_menu);
}

// Tells the page in the pager that it is being left, provided there is one and it has a leave
// callback.
void menu_leave(KObject* page) {
    const ScrCurrentPage shown = scr_current_page(page, 0);
    if (shown.desc && shown.desc->on_leave) shown.desc->on_leave(shown.page);
}

}  // namespace

const scr_page_desc set_menu_desc = {
    SCR_PAGE_SETTING,
    "setting",
    menu_create,
    menu_leave,
    menu_show,
    scr_forward_set_param,
    nullptr,
    scr_forward_encoder,
    scr_forward_param_changed,
    nullptr,
    scr_forward_scene_name,
};
