/*
 * Builds the widgets of the channel editor frame and stores the ones its handlers need in
 * ScrEditContState. A column with the 60 high header and the pager takes the space that the 180
 * high footer leaves. Bank buttons, stepper and close button are wired here to the scr_edit_cont
 * functions, with the page host passed along so that they can find their state.
 */
#include "scr_edit_cont_state.h"
#include "scr_icon.h"
#include "scr_status.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_bank_tab.h"
#include "ui/widgets/wdg_box.h"
#include "ui/widgets/wdg_channel_switch.h"
#include "values/i18n.h"

namespace {

constexpr uint16_t kFrameLine = 0x1E86;

KObject* build_close_button(KObject* parent) {
    KObject* button = wdg_obj_create(parent);
    wdg_style_box(button, 60, LV_PCT(100), 0, 255, 0xE002, 4, 0);
    auto* icon = new ScrIcon(button);
    icon->set_picture("0:res/common/img_close.png", 0xFFFF);
    icon->center();
    return button;
}

KLabel* add_label(KObject* parent, const char* text) { return new KLabel(parent, QString::fromUtf8(i18n_text(text))); }

void build_name_box(KObject* parent, ScrEditContState* st) {
    KObject* box = wdg_obj_create(parent);
    wdg_style_box(box, LV_SIZE_CONTENT, LV_PCT(100), 0, 0, 0, 4, 1);
    box->style().set_border_color(kFrameLine);
    wdg_style_flex(box, 0, 2, 2, 2, 0);
    box->set_scrollable(false);
    KObject* holder = wdg_box_create(box, LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    holder->style().set_pad_all(2);
    holder->set_clickable(false);
    st->status_icon = new ScrIcon(holder);
    scr_status_add(st->status_icon, ScrStatusLook::Wifi);
    KObject* line = wdg_box_create(box, 1, LV_PCT(100));
    line->style().set_bg_color(kFrameLine).set_bg_opa(255);
    line->set_clickable(false);
    KObject* panel = wdg_obj_create(box);
    wdg_style_box(panel, LV_SIZE_CONTENT, LV_PCT(100), 2, 255, 0x0AE3, -1, 0);
    wdg_style_flex(panel, 1, 2, 2, 2, -1);
    panel->style().set_text_color(0xFFFF).set_text_font(16);
    panel->set_scrollable(false);
    panel->set_clickable(false);
    // Placeholder texts; show_editor replaces both once a channel is set.
    st->kind_label = add_label(panel, "INPUT");
    st->name_label = add_label(panel, "IN1");
    st->name_box = box;
}

WdgBankTab* build_bank_button(KObject* row, const char* title, int bars) {
    WdgBankTab* tab = wdg_bank_tab_create(row);
    tab->set_size(114, LV_PCT(100));
    tab->style().set_text_font(14);
    wdg_bank_tab_set_title(tab, title);
    wdg_bank_tab_set_bars(tab, bars);
    return tab;
}

void build_bank_row(KObject* parent, ScrPageHost* host, ScrEditContState* st) {
    KObject* row = wdg_box_create(parent, LV_SIZE_CONTENT, LV_PCT(100));
    row->set_flex_grow(1);
    wdg_style_flex(row, 0, 0, 2, 2, 2);
    row->set_scrollable(false);
    for (int b = 0; b < BANK_COUNT; ++b) {
        // The stepper is created between the third and fourth bank buttons to stand there in the
        // row. BANK_COUNT must be above 3, or st->stepper stays null and scr_edit_cont_build has
        // nothing to attach its callback to.
        if (b == 3) {
            st->stepper = wdg_channel_switch_create(row);
            st->stepper->set_height(LV_PCT(100));
            st->stepper->set_flex_grow(1);
        }
        // One bar per channel of the bank, as bar_of uses the channel's table index as the bar
        // number.
        st->banks[b] = build_bank_button(row, scr_bank_table[b].name, scr_bank_table[b].count);
    }
    // Two bars, for main L and main R.
    st->banks[SCR_EDIT_MAIN_BUTTON] = build_bank_button(row, i18n_text("MAIN"), 2);
    KObject* members[SCR_EDIT_BUTTONS];
    // The group takes KObject pointers, so the tabs are converted one by one; MAIN is the last
    // member.
    for (int b = 0; b < SCR_EDIT_BUTTONS; ++b) members[b] = st->banks[b];
    st->bank_group = wdg_select_group_create(members, SCR_EDIT_BUTTONS);
    wdg_select_group_set_user_data(st->bank_group, host);
    wdg_select_group_set_callback(st->bank_group, &scr_edit_cont_bank_chosen);
}

void build_header(KObject* column, ScrPageHost* host, ScrEditContState* st) {
    KObject* header = wdg_box_create(column, LV_PCT(100), 60);
    wdg_style_flex(header, 0, 0, 0, 0, 4);
    header->set_scrollable(false);
    KObject* group = wdg_box_create(header, 180, LV_PCT(100));
    wdg_style_flex(group, 0, 0, 0, 0, 4);
    group->set_scrollable(false);
    st->close_button = build_close_button(group);
    build_name_box(group, st);
    build_bank_row(header, host, st);
}

// WDG_SWITCH_NEXT steps by 1; a different code counts as a step back.
void step_reported(WdgStripBase*, int code, void* host) {
    scr_edit_cont_step(static_cast<KObject*>(host), code == WDG_SWITCH_NEXT ? 1 : -1);
}

}  // namespace

void scr_edit_cont_build(ScrPageHost* host, ScrEditContState* st) {
    wdg_style_flex(host, 1, 0, 0, 0, 8);
    KObject* column = wdg_box_create(host, LV_PCT(100), LV_SIZE_CONTENT);
    column->set_flex_grow(1);
    wdg_style_flex(column, 1, 0, 0, 0, 4);
    column->set_scrollable(false);
    build_header(column, host, st);
    ScrPager* pager = scr_pager_create(
        host, column, {SCR_PAGE_EDIT_INPUT, SCR_PAGE_EDIT_OUTPUT, SCR_PAGE_EDIT_EFX, SCR_PAGE_EDIT_DCA});
    pager->set_flex_grow(1);
    st->footer = wdg_box_create(host, LV_PCT(100), 180);
    st->footer->set_scrollable(false);
    // Has to come after build_header, which creates the stepper and the close button.
    wdg_strip_set_callback(st->stepper, &step_reported, host);
    // With host as the context object the connection ends when host is destroyed, so the lambda
    // doesn't run with a dead pointer.
    QObject::connect(st->close_button, &KObject::shortClicked, host, [host] { scr_edit_cont_close(host); });
}
