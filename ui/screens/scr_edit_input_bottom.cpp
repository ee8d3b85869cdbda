// Bottom row of the input editor: DCA and mute group buttons, LINK, COPY,
// PASTE and SELECT (PARAM / FADER).
#include "core/channel_copy.h"
#include "core/channel_links.h"
#include "core/dc_store.h"
#include "core/slots.h"
#include "scr_copy_mode.h"
#include "scr_edit_input_parts.h"
#include "scr_edit_input_state.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/grid_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_flat_button.h"
#include "ui/widgets/wdg_image.h"
#include "ui/widgets/wdg_meter.h"
#include "ui/widgets/wdg_page_stack.h"
#include "ui/widgets/wdg_param_tile.h"

namespace {

constexpr uint16_t SELECT_BG = 0x156C, SELECT_GRAD = 0x0286;
// Pan positions as they are stored in the CODE_IN_PAN slot: 0 is hard left, 100 the centre, 200
// hard right. link_clicked writes them as they are, with no conversion.
constexpr int PAN_LEFT = 0, PAN_CENTRE = 100, PAN_RIGHT = 200;

// Joins the edited channel to group g or takes it out. For DIGI the same change is made for
// DIGI_RIGHT, so that both halves stay in the same groups; ei_refresh_groups reads only the
// position of st->channel and relies on this.
void set_membership(ScrEditInputState* st, int group_kind, int g, bool on) {
    group_set_member(group_kind, g, position_of(st->kind, st->channel), on);
    if (ei_is_digi(st)) group_set_member(group_kind, g, position_of(KIND_INPUT, DIGI_RIGHT), on);
}

void group_column(ScrEditInputState* st, KObject* row, const char* key, int width, WdgButton** buttons,
                  int group_kind) {
    KObject* column = ei_box(row, LV_PCT(width), LV_PCT(100));
    wdg_style_flex(column, KFLEX_COLUMN, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 2);
    ei_label(column, key, 16);
    for (int r = 0; r < 2; ++r) {
        KObject* line = ei_box(column, LV_PCT(100), -1);
        wdg_style_flex(line, KFLEX_ROW, 0, 0, 0, 2);
        for (int c = 0; c < 2; ++c) {
            // Buttons are filled row by row: row 1, column 0 gives g = 2, which is labelled "3".
            // The groups themselves count from 0.
            const int g = r * 2 + c;
            static const char* const numbers[] = {"1", "2", "3", "4"};
            buttons[g] = ei_button(line, numbers[g], 0, true);
            buttons[g]->set_size(-1, LV_PCT(100));
            // The lambda keeps the buttons pointer, not a copy of the array. It must therefore
            // point into st (dcas or mute_groups), never at a local array. The handler runs after
            // the button has toggled, so is_checked() is already the wanted membership. With
            // st->page as context, the connection ends with the page.
            QObject::connect(buttons[g], &KObject::shortClicked, st->page, [st, buttons, g, group_kind] {
                set_membership(st, group_kind, g, buttons[g]->is_checked());
            });
        }
    }
}

// Toggles the stereo link of the pair that holds the edited channel. DIGI takes no part in
// linking, so a click there does nothing.
void link_clicked(ScrEditInputState* st) {
    if (ei_is_digi(st)) return;
    // Pairs start at an even index, so clearing the lowest bit finds the first one: channel 5
    // gives even = 4 and odd = 5, and channel 4 gives the same pair.
    const int even = st->channel & ~1, odd = even + 1;
    if (input_linked(even)) {
        input_link_set(even, false);
        dc_set_notify(slot_of(KIND_INPUT, even, CODE_IN_PAN), PAN_CENTRE);
        dc_set_notify(slot_of(KIND_INPUT, odd, CODE_IN_PAN), PAN_CENTRE);
    } else {
        // Linking first copies between the two channels, then sets the link and writes the pans
        // last. In this order a pan value touched by the copy cannot outlast the hard left and
        // right positions. Unlinking puts both pans back to the centre, whatever they were before
        // the link.
        copy_input(odd, even);
        input_link_set(even, true);
        dc_set_notify(slot_of(KIND_INPUT, even, CODE_IN_PAN), PAN_LEFT);
        dc_set_notify(slot_of(KIND_INPUT, odd, CODE_IN_PAN), PAN_RIGHT);
    }
}

void select_clicked(ScrEditInputState* st, bool param) {
    ei_show_detail(st, param ? ei_param_page(st) : EI_FADERS);
    ei_clear_focus(st);
    if (!param) ei_layout_faders(st);
    // A click toggles the button by itself, so pressing the one already active would leave neither
    // checked. Setting both here keeps exactly one of PARAM and FADER lit.
    ei_check_select(st, param);
}

KObject* titled(KObject* grid, const char* key, int col) {
    KLabel* l = ei_label(grid, key, 16);
    l->set_grid_cell(KGRID_CENTER, col, 1, KGRID_CENTER, 0, 1);
    return l;
}

WdgButton* icon_button(KObject* grid, const char* path, int col) {
    WdgButton* b = ei_button(grid, "", 0, false);
    b->set_grid_cell(KGRID_STRETCH, col, 1, KGRID_STRETCH, 1, 1);
    WdgImage* icon = wdg_image_create(b, QString::fromUtf8(path));
    // Recolouring at full opacity replaces the icon's own colours with white and keeps only its
    // shape.
    icon->style().set_img_recolor(0xFFFF).set_img_recolor_opa(255);
    icon->center();
    return b;
}

void build_select(ScrEditInputState* st, KObject* grid) {
    KObject* column = ei_box(grid, LV_PCT(100), LV_PCT(100));
    // The title is select_parts[0] and this column select_parts[1]. ei_configure_bottom moves both
    // to other grid columns together, so both have to be registered.
    st->select_parts[1] = column;
    column->set_grid_cell(KGRID_STRETCH, 3, 1, KGRID_STRETCH, 1, 1);
    column->set_clickable(false);
    column->style().set_clip_corner(true);
    wdg_style_flex(column, KFLEX_COLUMN, 0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        WdgButton* b = ei_button(column, i ? "FADER" : "PARAM", 0, true);
        b->set_size(LV_PCT(100), -1);
        for (KState s : {KState::Checked, KState::Pressed})
            b->style(s).set_bg_color(SELECT_BG).set_bg_grad_color(SELECT_GRAD).set_bg_grad(true);
        // Index 0 is PARAM and index 1 is FADER. The lambda takes the resulting flag by value, as
        // the loop variable is gone when a click arrives.
        const bool param = i == 0;
        QObject::connect(b, &KObject::shortClicked, st->page, [st, param] { select_clicked(st, param); });
        (i ? st->fader_select : st->param) = b;
    }
    st->param->set_checked(true);
}

void build_manage(ScrEditInputState* st, KObject* row) {
    // Static because the grid keeps a pointer to its tracks and does not copy them; local arrays
    // would dangle after the return.
    static const int cols[] = {KGRID_FR(1), KGRID_FR(1), KGRID_FR(1), KGRID_FR(1), KGRID_TEMPLATE_LAST};
    static const int rows[] = {KGRID_CONTENT, KGRID_FR(1), KGRID_TEMPLATE_LAST};
    st->manage = ei_box(row, LV_PCT(34), LV_PCT(100));
    st->manage->set_grid(cols, rows);
    st->manage->style().set_pad_gap(2);
    // manage_parts holds what DIGI hides: three titles in 0 to 2 and their buttons in 3 to 5. The
    // SELECT title and column go to select_parts instead, since they stay visible.
    st->manage_parts[0] = titled(st->manage, "LINK", 0);
    st->manage_parts[1] = titled(st->manage, "COPY", 1);
    st->manage_parts[2] = titled(st->manage, "PASTE", 2);
    st->select_parts[0] = titled(st->manage, "SELECT", 3);
    st->link = ei_button(st->manage, "", 0, true);
    st->link->set_scrollable(false);
    st->link->set_grid_cell(KGRID_STRETCH, 0, 1, KGRID_STRETCH, 1, 1);
    st->copy = icon_button(st->manage, "res/setting/png_icon_copy.png", 1);
    st->paste = icon_button(st->manage, "res/setting/png_icon_paste.png", 2);
    st->manage_parts[3] = st->link;
    st->manage_parts[4] = st->copy;
    st->manage_parts[5] = st->paste;
    build_select(st, st->manage);
    QObject::connect(st->link, &KObject::shortClicked, st->page, [st] { link_clicked(st); });
    QObject::connect(st->copy, &KObject::shortClicked, st->page, [st] { ei_copy_command(st); });
    QObject::connect(st->paste, &KObject::shortClicked, st->page, [st] { ei_paste_command(st); });
}

}  // namespace

// Page that PARAM opens: the effect page for an FX bus, the source page for a mono input, and the
// EQ for AUX, main and DIGI. The || binds tighter than the ?:, so both tests together choose
// EI_EQ.
int ei_param_page(const ScrEditInputState* st) {
    if (st->kind == KIND_FX) return EI_EFFECT;
    return st->kind != KIND_INPUT || ei_is_digi(st) ? EI_EQ : EI_SOURCE;
}

// The three blocks take 32, 24 and 34 percent of the width; the row spreads the remaining 10
// percent evenly around them.
void ei_build_bottom(ScrEditInputState* st, KObject* column) {
    KObject* row = ei_box(column, LV_PCT(100), LV_PCT(17));
    st->bottom = row;
    wdg_style_flex(row, KFLEX_ROW, KFLEX_SPACE_EVENLY, KFLEX_START, KFLEX_START, 0);
    row->style().set_text_font(16);
    group_column(st, row, "DCA GROUP", 32, st->dcas, KIND_DCA);
    group_column(st, row, "MUTE GROUP", 24, st->mute_groups, KIND_MUTE_GROUP);
    build_manage(st, row);
}

// Adapts the input editor to the channel now selected, either a mono input or DIGI. It also
// reaches widgets outside the bottom row (phantom, gain, second meter, HI-Z, pan labels) and uses
// their pointers unchecked, so it may run only once all of them are built.
void ei_configure_bottom(ScrEditInputState* st) {
    const bool digi = ei_is_digi(st);
    st->phantom->setVisible(!digi);
    st->gain->setVisible(!digi);
    st->meters[1]->setVisible(digi);
    // Only channel indexes 0 and 1 show the hiz control. The pan side labels take the opposite
    // state, so the two are never visible together.
    const bool hiz = st->channel <= 1;
    st->hiz->setVisible(hiz);
    for (KLabel* l : st->pan_sides) l->setVisible(!hiz);
    st->manage->set_width(LV_PCT(digi ? 20 : 34));
    for (KObject* part : st->manage_parts) part->setVisible(!digi);
    // DIGI: SELECT spans the grid; a mono input's has the fourth column.
    for (KObject* k : st->select_parts)
        k->set_grid_cell(k->grid_cell().col_align, digi ? 0 : 3, digi ? 4 : 1, k->grid_cell().row_align,
                         k->grid_cell().row, 1);
    if (!digi) {
        // The zero-based odd index equals the one-based number of the pair's first channel: index
        // 4 or 5 gives 5, and the text is "CH5&6".
        wdg_button_set_text_fmt(st->link, "CH%d&%d", (st->channel | 1), (st->channel | 1) + 1);
        wdg_select_group_select(st->input_group, st->inputs[st->channel]);
    } else if (wdg_page_stack_visible_index(st->stack) == EI_SOURCE) {
        // DIGI does not stay on the source page and moves to the EQ. A different detail page that
        // is open stays open across the channel change.
        ei_show_detail(st, EI_EQ);
    }
}

// Reads the memberships back into the eight group buttons. Their handlers listen to clicks, not to
// the checked state, so this writes nothing back to the groups.
void ei_refresh_groups(ScrEditInputState* st) {
    const int position = position_of(st->kind, st->channel);
    for (int g = 0; g < 4; ++g) {
        st->dcas[g]->set_checked(group_member(KIND_DCA, g, position));
        st->mute_groups[g]->set_checked(group_member(KIND_MUTE_GROUP, g, position));
    }
    if (st->kind == KIND_INPUT) ei_set_send_tags(st);
}

// Call this after a link or the edited channel changes. DIGI counts as unlinked without asking
// input_linked.
void ei_links_changed(ScrEditInputState* st) {
    const bool linked = !ei_is_digi(st) && input_linked(st->channel);
    st->link->set_checked(linked);
    st->pan->set_disabled(linked);  // panned hard left and right
    // Disabling the pan box does not take it out of the focus group. The focus is cleared so that
    // the slider and the encoder no longer have the locked pan as their target.
    if (linked && st->focus->selected == st->pan) {
        ei_clear_focus(st);
    }
}

// COPY works as a toggle: pressed again on the channel already held as source, it ends copy mode.
// On another channel of the editor it starts copy mode with that channel as the new source. DIGI
// is refused, and a copy already held is dropped with it.
void ei_copy_command(ScrEditInputState* st) {
    const CopyModeSource held = copy_mode_get();
    if (held.kind == st->kind && held.source == st->channel) {
        copy_mode_cancel();
    } else if (ei_is_digi(st)) {
        copy_stereo_refused();
        copy_mode_cancel();
    } else {
        copy_mode_start(st->kind, st->channel);
    }
}

void ei_paste_command(ScrEditInputState* st) {
    const CopyModeSource held = copy_mode_get();
    // Silently ignores a source of another kind and a paste of a channel onto itself. This comes
    // before the DIGI test, so the refusal appears only when a source of the right kind is held.
    if (held.kind != st->kind || held.source == st->channel) return;
    if (ei_is_digi(st)) {
        copy_stereo_refused();
        copy_mode_cancel();
        return;
    }
    copy_mode_paste(st->kind, st->channel);
}
