/*
 * Builds and runs the DCA group page, which has a membership view and a fader view in one page
 * stack. Presses write to the slots or the group membership, and refresh repaints the buttons from
 * there. An incoming fader value goes straight to its strip, while the other DCA parameters start
 * a 50 ms one-shot timer, so a burst of them ends in a single refresh. st->dca is the edited DCA
 * that the member buttons and CLEAR work on; dca_set_param sets it.
 */
#include "scr_edit_dca.h"

#include <QTimer>

#include "core/channel_links.h"
#include "core/channel_names.h"
#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/slot_info.h"
#include "core/slots.h"
#include "scr_edit_dca_state.h"
#include "scr_edit_input_parts.h"
#include "scr_forward.h"
#include "scr_nav.h"
#include "scr_edit_strip.h"
#include "scr_slot_write.h"
#include "scr_text_entry.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/grid_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_page_stack.h"
#include "ui/widgets/wdg_strip.h"
#include "values/i18n.h"

namespace {

// dca_set_param announces the whole range 217..225 of each DCA.
constexpr int CODE_DCA_ON = 217, CODE_DCA_FADER = 218, CODE_DCA_LAST = 225;
constexpr int REFRESH_MS = 50;
constexpr int SCHEME_BLUE_GREEN = 5;

ScrEditDcaState* state_of(KObject* page) { return scr_page_state<ScrEditDcaState>(page); }

uint16_t dca_slot(int d, int code) { return slot_of(KIND_DCA, d, code); }

// The id packs kind and channel into one int: kind 2, channel 5 is stored as 0x205, and the shift
// gives back 2, the mask 5. A channel must fit in the low byte.
int channel_kind(const ScrEditDcaState* st, int b) { return st->channel_ids[b] >> 8; }
int channel_index(const ScrEditDcaState* st, int b) { return st->channel_ids[b] & 0xFF; }

void show_on(WdgButton* b, bool on) {
    b->set_checked(on);
    wdg_button_set_text(b, i18n_text(on ? "ON" : "OFF"));
}

// Repaints from the store and the group membership, not from what the buttons show. The member
// buttons are for st->dca alone, so it must be set before the call; the ON states are for all
// DCAs, each shown both in the choice and on its strip.
void refresh(ScrEditDcaState* st) {
    wdg_select_group_select(st->select_group, st->selects[st->dca]);
    for (int d = 0; d < DCA_COUNT; ++d) {
        const bool on = dc_get(dca_slot(d, CODE_DCA_ON)) != 0;
        show_on(st->ons[d], on);
        show_on(st->strips[d].strip->off(), on);
    }
    for (int b = 0; b < DCA_CHANNEL_BUTTONS; ++b)
        st->channels[b]->set_checked(
            group_member(KIND_DCA, st->dca, position_of(channel_kind(st, b), channel_index(st, b))));
}

void relabel(ScrEditDcaState* st) {
    for (int d = 0; d < DCA_COUNT; ++d) {
        wdg_button_set_text(st->selects[d], channel_display_name(KIND_DCA, d));
        wdg_strip_set_name(st->strips[d].strip, channel_display_name(KIND_DCA, d));
    }
    for (int b = 0; b < DCA_CHANNEL_BUTTONS; ++b)
        wdg_button_set_text(st->channels[b], channel_display_name(channel_kind(st, b), channel_index(st, b)));
}

void renamed(KObject*, int d, uint8_t, void* user, const char* text) {
    auto* st = static_cast<ScrEditDcaState*>(user);
    // An entry left empty brings back the default name.
    const char* name = *text ? text : channel_default_name(KIND_DCA, d);
    const int position = position_of(KIND_DCA, d);
    dc_set_channel_name(position, name);
    // Comes after the store: dca_channel_name ignores the text it is given and looks the name up
    // again.
    scr_forward_channel_name(scr_root(), uint8_t(position), name);
    // The press may have checked the button: the edited DCA's is checked again.
    st->selects[d]->set_checked(false);
    // Clearing the selection first makes the next call a real change even when the edited DCA was
    // already selected.
    wdg_select_group_select(st->select_group, nullptr);
    wdg_select_group_select(st->select_group, st->selects[st->dca]);
}

// Finds the DCA by its button pointer and leaves st->dca alone; dca_set_param is where that
// changes.
void select_changed(wdg_select_group* group, KObject* member) {
    auto* st = static_cast<ScrEditDcaState*>(wdg_select_group_get_user_data(group));
    for (int d = 0; d < DCA_COUNT; ++d)
        if (member == st->selects[d]) scr_open_editor(KIND_DCA, d);
}

void build_choice(ScrEditDcaState* st, KObject* page) {
    static const int tracks[] = {KGRID_CONTENT, KGRID_CONTENT, KGRID_CONTENT, KGRID_CONTENT, KGRID_TEMPLATE_LAST};
    static const int rows[] = {KGRID_CONTENT, KGRID_CONTENT, KGRID_TEMPLATE_LAST};
    KObject* grid = ei_box(page, LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    grid->set_grid(tracks, rows);
    grid->style().set_pad_gap(4);
    for (int d = 0; d < DCA_COUNT; ++d) {
        st->selects[d] = ei_button(grid, "", 0, true);
        wdg_button_set_text_fmt(st->selects[d], "DCA%d", d + 1);
        st->ons[d] = ei_button(grid, "ON", SCHEME_BLUE_GREEN, true);
        // Row 0 holds the DCA buttons, row 1 their ON buttons, with one column per DCA.
        for (int r = 0; r < 2; ++r) {
            WdgButton* b = r ? st->ons[d] : st->selects[d];
            b->set_size(120, 44);
            b->set_grid_cell(KGRID_STRETCH, d, 1, KGRID_STRETCH, r, 1);
        }
        QObject::connect(st->ons[d], &KObject::shortClicked, st->page, [st, d] {
            // The slot is read back after the toggle, so the button shows the stored state and not
            // the one the press gave it.
            scr_toggle_on(dca_slot(d, CODE_DCA_ON));
            show_on(st->ons[d], dc_get(dca_slot(d, CODE_DCA_ON)) != 0);
        });
        QObject::connect(st->selects[d], &KObject::longPressed, st->page, [st, d] {
            const std::string text = wdg_button_get_text(st->selects[d]).toStdString();
            // d and st come back as arguments of renamed, and the present button text is what the
            // entry is opened with.
            scr_text_entry_open(&renamed, nullptr, st->selects[d], d, SCR_ENTRY_RENAME, st, text.c_str());
        });
    }
    KObject* const* members = reinterpret_cast<KObject* const*>(st->selects);
    st->select_group = wdg_select_group_create(members, DCA_COUNT);
    wdg_select_group_set_user_data(st->select_group, st);
    wdg_select_group_set_callback(st->select_group, &select_changed);
}

void member_clicked(ScrEditDcaState* st, int b) {
    // The press has already flipped the button, so its checked state is the membership wanted.
    const bool on = st->channels[b]->is_checked();
    const int kind = channel_kind(st, b), channel = channel_index(st, b);
    group_set_member(KIND_DCA, st->dca, position_of(kind, channel), on);
    // DIGI has one button for its two halves: the right one is given the same membership as the
    // left, which is the one refresh reads for the button.
    if (kind == KIND_INPUT && channel == DIGI_LEFT) group_set_member(KIND_DCA, st->dca, position_of(kind, DIGI_RIGHT), on);
}

void add_channel(ScrEditDcaState* st, KObject* parent, int b, int kind, int channel) {
    // Must be filled for each b, since refresh and relabel turn it back into a kind and channel.
    st->channel_ids[b] = (kind << 8) | channel;
    st->channels[b] = ei_button(parent, "", 0, true);
    wdg_button_set_text(st->channels[b], channel_default_name(kind, channel));
    st->channels[b]->set_size(90, 44);
    QObject::connect(st->channels[b], &KObject::shortClicked, st->page, [st, b] { member_clicked(st, b); });
}

KObject* row_of(KObject* parent) {
    KObject* row = ei_box(parent, LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    wdg_style_flex(row, KFLEX_ROW, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 4);
    return row;
}

void build_members(ScrEditDcaState* st, KObject* page) {
    KObject* column = ei_box(page, LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    wdg_style_flex(column, KFLEX_COLUMN, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 16);
    column->style().set_pad_top(16);
    static const int tracks[] = {KGRID_CONTENT, KGRID_CONTENT, KGRID_CONTENT, KGRID_CONTENT, KGRID_CONTENT,
                                 KGRID_CONTENT, KGRID_CONTENT, KGRID_CONTENT, KGRID_CONTENT, KGRID_CONTENT,
                                 KGRID_CONTENT, KGRID_CONTENT, KGRID_TEMPLATE_LAST};
    static const int rows[] = {KGRID_CONTENT, KGRID_CONTENT, KGRID_TEMPLATE_LAST};
    KObject* inputs = ei_box(column, LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    inputs->set_grid(tracks, rows);
    inputs->style().set_pad_gap(4);
    // Twelve to a row: input index 13 lands in column 1 of row 1.
    for (int c = 0; c < DCA_INPUT_BUTTONS; ++c) {
        add_channel(st, inputs, c, KIND_INPUT, c);
        st->channels[c]->set_grid_cell(KGRID_STRETCH, c % 12, 1, KGRID_STRETCH, c / 12, 1);
    }
    KObject* buses = row_of(column);
    // The remaining buttons are numbered on from 24: DIGI is 24, the FX buses 25 and 26, then the
    // AUX buses. The count must end at DCA_CHANNEL_BUTTONS, 35, because refresh and relabel walk
    // the whole array.
    int b = DCA_INPUT_BUTTONS;
    add_channel(st, buses, b++, KIND_INPUT, DIGI_LEFT);
    for (int f = 0; f < FX_COUNT; ++f) add_channel(st, buses, b++, KIND_FX, f);
    KObject* auxes = row_of(column);
    for (int a = 0; a < MAIN_L; ++a) add_channel(st, auxes, b++, KIND_AUX, a);
}

void clear_clicked(ScrEditDcaState* st) {
    // Zeroes the edited DCA's codes up to 224, one write each; code 225 stays as it is.
    for (int code = CODE_DCA_MEMBERS; code <= 224; ++code) dc_set_notify(dca_slot(st->dca, code), 0);
    // Repaints at once instead of waiting for the timer.
    refresh(st);
}

KObject* build_membership(ScrEditDcaState* st, KObject* stack) {
    KObject* page = ei_box(stack, LV_PCT(100), LV_PCT(100));
    wdg_style_flex(page, KFLEX_COLUMN, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 10);
    build_choice(st, page);
    build_members(st, page);
    KObject* row = ei_box(page, LV_PCT(80), LV_SIZE_CONTENT);
    wdg_style_flex(row, KFLEX_ROW, KFLEX_SPACE_EVENLY, KFLEX_CENTER, KFLEX_CENTER, 0);
    row->style().set_pad_all(16);
    st->clear = ei_button(row, "CLEAR", 0, false);
    st->clear->set_size(180, 44);
    QObject::connect(st->clear, &KObject::shortClicked, st->page, [st] { clear_clicked(st); });
    return page;
}

KObject* build_faders(ScrEditDcaState* st, KObject* stack) {
    KObject* page = ei_box(stack, LV_PCT(100), LV_PCT(100));
    wdg_style_flex(page, KFLEX_ROW, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 4);
    for (int d = 0; d < DCA_COUNT; ++d) {
        WdgStrip* s = wdg_strip_create(page);
        s->set_size(160, LV_PCT(100));
        s->style().set_pad_hor(8).set_text_font(20);
        wdg_strip_add_off(s);
        s->off()->set_size(LV_PCT(100), 48);
        wdg_strip_add_level(s);
        s->mute()->hide();
        s->solo()->hide();
        wdg_fader_set_knob(s->fader(), QStringLiteral("res/common/img_slider_normal.png"));
        s->fader()->style().set_text_font(16);
        wdg_strip_set_name_fmt(s, "DCA%d", d + 1);
        // Kind and channel are set before the attach, which is handed the whole record.
        st->strips[d].kind = KIND_DCA;
        st->strips[d].channel = d;
        scr_edit_strip_attach(&st->strips[d], s);
    }
    return page;
}

// Both buttons are set on each call, so pressing the one already chosen cannot leave it unchecked.
void select_page(ScrEditDcaState* st, bool param) {
    st->param->set_checked(param);
    st->fader->set_checked(!param);
    wdg_page_stack_show(st->stack, st->pages[param ? 0 : 1]);
}

void build_selector(ScrEditDcaState* st, KObject* page) {
    KObject* box = ei_box(page, LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    // Taken out of the page's column so that it can be aligned to the bottom right corner.
    box->set_ignore_layout(true);
    wdg_style_flex(box, KFLEX_COLUMN, 0, 0, 0, 0);
    box->style().set_radius(4).set_border_width(1).set_border_opa(102).set_clip_corner(true);
    for (int i = 0; i < 2; ++i) {
        WdgButton* b = ei_button(box, i ? "FADER" : "PARAM", SCHEME_BLUE_GREEN, true);
        b->set_min_width(120);
        b->style().set_radius(0).set_border_width(0);
        const bool param = i == 0;
        QObject::connect(b, &KObject::shortClicked, st->page, [st, param] { select_page(st, param); });
        (i ? st->fader : st->param) = b;
    }
    st->param->set_checked(true);
    box->set_align(KAlign::BottomRight, -100, 0);
}

void dca_create(KObject* page, int) {
    auto* host = static_cast<ScrPageHost*>(page);
    auto* st = new ScrEditDcaState;
    host->state.reset(st);
    st->page = page;
    page->set_size(LV_PCT(100), LV_PCT(100));
    page->style().set_pad_all(16);
    wdg_style_flex(page, KFLEX_COLUMN, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 10);
    ei_label(page, "DCA GROUP", 24);
    st->stack = wdg_page_stack_create(page);
    st->stack->set_size(LV_PCT(100), -1);
    st->pages[0] = build_membership(st, st->stack);
    st->pages[1] = build_faders(st, st->stack);
    for (KObject* p : st->pages) wdg_page_stack_add(st->stack, p);
    build_selector(st, page);
    // Needs the two pages in the stack and the PARAM and FADER buttons, so it comes after both are
    // built.
    select_page(st, true);
    st->refresh_timer = new QTimer(page);
    st->refresh_timer->setSingleShot(true);
    st->refresh_timer->setInterval(REFRESH_MS);
    QObject::connect(st->refresh_timer, &QTimer::timeout, page, [st] { refresh(st); });
}

void dca_show(KObject* page) { relabel(state_of(page)); }

void dca_set_param(KObject* page, int d) {
    if (d < 0 || d >= DCA_COUNT) return;
    ScrEditDcaState* st = state_of(page);
    st->dca = d;
    relabel(st);
    refresh(st);
    // All DCAs are announced, not just d, because the ON buttons and the fader strips show every
    // one of them.
    for (int i = 0; i < DCA_COUNT; ++i)
        for (int code = CODE_DCA_ON; code <= CODE_DCA_LAST; ++code) dc_announce(dca_slot(i, code));
}

void dca_param_changed(KObject* page, uint16_t slot, uint16_t value, uint8_t) {
    ScrEditDcaState* st = state_of(page);
    const SlotInfo info = slot_info(slot);
    if (info.kind != KIND_DCA || info.channel >= DCA_COUNT) return;
    // The level goes to the strip directly, as refresh doesn't draw it.
    if (info.code == CODE_DCA_FADER) {
        scr_edit_strip_param(&st->strips[info.channel], slot, value);
        return;
    }
    // A running timer isn't restarted, so a steady stream of changes still gets repainted: with
    // changes at 0, 20 and 40 ms the refresh comes at about 50 ms.
    if (!st->refresh_timer->isActive()) st->refresh_timer->start();
}

void dca_channel_name(KObject* page, uint8_t, const char*) { relabel(state_of(page)); }

}  // namespace

const scr_page_desc scr_edit_dca_desc = {
    SCR_PAGE_EDIT_DCA, "edit_dca", dca_create,        nullptr,          dca_show, dca_set_param,
    nullptr,           nullptr,    dca_param_changed, dca_channel_name, nullptr,
};
