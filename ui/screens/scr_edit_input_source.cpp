// Input source selection page of the input editor: the input grid, the
// channel's record routing rows and the name button; renaming.
#include <cstdio>
#include <string>

#include "core/channel_names.h"
#include "core/dc_store.h"
#include "core/slots.h"
#include "scr_edit_input_parts.h"
#include "scr_edit_input_state.h"
#include "scr_forward.h"
#include "scr_nav.h"
#include "scr_text_entry.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/grid_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_flat_button.h"
#include "ui/widgets/wdg_image.h"
#include "ui/widgets/wdg_param_tile.h"
#include "values/i18n.h"

namespace {

// Builds the page that picks an input and shows which tracks record it and play back into it.
// ei_build_source makes the widgets once, with placeholder texts. ei_set_names and
// ei_refresh_routing then fill them for st->channel, and ei_routing_param updates the rows from a
// single routing slot. The page keeps no copy of the routing: track_of searches the store on each
// call, so a changed table takes effect at the next lookup. The name button opens the text entry,
// and the entered text comes back through renamed.
constexpr uint16_t SLOT_REC_TRACKS = 2783, SLOT_PLAY_TARGETS = 2799;
constexpr uint16_t SLOT_REC_LEVELS = 2815, SLOT_PLAY_LEVELS = 2831, SLOT_PLAY_FLAGS = 2847;
// Each table has one slot per track and the five lie end to end, so the same index k works in
// each: track 3 (k = 2) has slots 2785, 2801, 2817, 2833 and 2849.
constexpr int TRACKS = 16;
constexpr uint8_t DISABLED_OPA = 128;
constexpr int ROW_HEIGHT = 64;  // the source row area at the window's size
constexpr int SCHEME_GREEN = 3, SCHEME_CELL = 5, SCHEME_YELLOW = 7;

// The first track of a routing table that names this input, or -1.
int track_of(const ScrEditInputState* st, uint16_t table) {
    // DIGI counts as unrouted, which makes ei_refresh_routing hide both rows for it.
    if (ei_is_digi(st)) return -1;
    // Table entries count inputs from 1, so channel 4 looks for the value 5 and an entry of 0
    // matches no input. When several tracks name the input, the lowest one wins.
    for (int k = 0; k < TRACKS; ++k)
        if (dc_get(uint16_t(table + k)) == st->channel + 1) return k;
    return -1;
}

void fmt(WdgLabelButton* b, const char* key, int n) { wdg_button_set_text_fmt(b, i18n_text(key), n); }

// The group hands over the chosen button, not its number, so the input is found by comparing
// pointers with st->inputs. Its index is the channel: the button first labelled IN5 opens input 4.
void input_chosen(wdg_select_group* group, KObject* member) {
    auto* st = static_cast<ScrEditInputState*>(wdg_select_group_get_user_data(group));
    for (int n = 0; n < 24; ++n)
        if (st->inputs[n] == member) scr_open_editor(KIND_INPUT, n);
}

void build_grid(ScrEditInputState* st, KObject* page) {
    static const int cols[] = {KGRID_FR(1), KGRID_FR(1), KGRID_FR(1), KGRID_FR(1),        KGRID_FR(1),
                               KGRID_FR(1), KGRID_FR(1), KGRID_FR(1), KGRID_TEMPLATE_LAST};
    static const int rows[] = {KGRID_FR(1), KGRID_FR(1), KGRID_FR(1), KGRID_TEMPLATE_LAST};
    KObject* grid = ei_box(page, LV_PCT(90), LV_PCT(35));
    grid->set_grid(cols, rows);
    grid->style().set_pad_gap(2);
    KObject* members[24];
    for (int n = 0; n < 24; ++n) {
        st->inputs[n] = ei_button(grid, "", SCHEME_GREEN, false);
        // A placeholder: ei_set_names replaces it with the channel's display name.
        fmt(st->inputs[n], "IN%d", n + 1);
        st->inputs[n]->style().set_pad_all(0).set_text_font(16).set_text_line_space(-4);
        st->inputs[n]->label()->set_width(LV_PCT(100));
        st->inputs[n]->label()->set_long_mode(KLongMode::Wrap);
        // Fills the 8 by 3 grid row by row: n = 10 goes to column 2, row 1.
        st->inputs[n]->set_grid_cell(KGRID_STRETCH, n % 8, 1, KGRID_STRETCH, n / 8, 1);
        members[n] = st->inputs[n];
    }
    st->input_group = wdg_select_group_create(members, 24);
    wdg_select_group_set_user_data(st->input_group, st);
    wdg_select_group_set_callback(st->input_group, &input_chosen);
}

WdgFlatButton* routing_button(QWidget* row, const char* text, int scheme) {
    WdgFlatButton* b = wdg_flat_button_create(row);
    wdg_flat_button_set_scheme(b, scheme);
    wdg_button_set_text(b, i18n_text(text));
    b->set_height(LV_PCT(100));
    return b;
}

// Flips the play flag of the track that plays into this input: 0 becomes 1, anything else becomes
// 0. Only the slot is written here; the look of the button is set in ei_routing_param.
void toggle_play_source(ScrEditInputState* st) {
    const int k = track_of(st, SLOT_PLAY_TARGETS);
    // Without a track k is -1, and the slot below would be 2846, the last entry of the play
    // levels.
    if (k < 0) return;
    const uint16_t slot = uint16_t(SLOT_PLAY_FLAGS + k);
    dc_set_notify(slot, dc_get(slot) == 0 ? 1 : 0);
}

void build_rows(ScrEditInputState* st, KObject* page) {
    KObject* area = ei_box(page, LV_PCT(95), LV_PCT(16));
    wdg_style_flex(area, KFLEX_ROW, KFLEX_SPACE_BETWEEN, KFLEX_CENTER, KFLEX_CENTER, 0);
    area->style().set_text_font(16);
    st->rec_row = ei_box(area, LV_SIZE_CONTENT, LV_PCT(100));
    wdg_style_flex(st->rec_row, KFLEX_ROW, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 12);
    st->rec_level = routing_button(st->rec_row, "INPUT\n50%", SCHEME_YELLOW);
    // Checkable because the level buttons can hold the focus; rec_track beside it is a plain
    // display that takes no clicks.
    st->rec_level->set_checkable(true);
    wdg_flat_button_set_progress(st->rec_level, 50);
    wdg_image_create(st->rec_row, QStringLiteral("res/common/img_arrow_right.png"));
    st->rec_track = routing_button(st->rec_row, "REC1\nIN", SCHEME_CELL);
    st->rec_track->set_clickable(false);
    st->rec_track->set_checked(true);
    st->play_row = ei_box(area, LV_SIZE_CONTENT, LV_PCT(100));
    wdg_style_flex(st->play_row, KFLEX_ROW, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 12);
    st->play = routing_button(st->play_row, "REC1\nPLAY", SCHEME_CELL);
    st->play->style().set_bg_color(0xE505).set_border_color(0xFEE5).set_border_opa(255);
    // The page is the connection's context, so the handler is dropped when the page is destroyed.
    // The button is not checkable: its checked state follows the play flag, not the click.
    QObject::connect(st->play, &KObject::shortClicked, st->page, [st] { toggle_play_source(st); });
    st->play_level = routing_button(st->play_row, "", SCHEME_YELLOW);
    st->play_level->set_checkable(true);
    st->play_level->style(KState::Disabled).set_opa(DISABLED_OPA);
    wdg_flat_button_set_progress(st->play_level, 50);
    // The level button's own text stays empty and two labels lie over it, so that ei_routing_param
    // can hide the percentage and keep the first line. The box is not clickable, to leave presses
    // to the button.
    KObject* labels = ei_box(st->play_level, LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    labels->set_clickable(false);
    labels->center();
    wdg_style_flex(labels, KFLEX_COLUMN, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 0);
    st->play_first = ei_label(labels, "INPUT", 16);
    st->play_percent = ei_label(labels, "50%", 16);
    wdg_image_create(st->play_row, QStringLiteral("res/common/img_arrow_right.png"));
    routing_button(st->play_row, "GAIN", SCHEME_CELL)->set_clickable(false);
    // Sized for the area's height at the window's size: levels 2.4 x, the others 1.2 x.
    for (KObject* b : {static_cast<KObject*>(st->rec_level), static_cast<KObject*>(st->play_level)})
        b->set_width(ROW_HEIGHT * 24 / 10);
    // Multiplying before dividing keeps the fraction until the end, then rounds down to whole
    // pixels: 64 * 12 / 10 = 76 here, 64 * 24 / 10 = 153 for the levels.
    for (KObject* b : {static_cast<KObject*>(st->rec_track), static_cast<KObject*>(st->play)})
        b->set_width(ROW_HEIGHT * 12 / 10);
}

// Takes the result of the text entry. An empty text restores the channel's default name, so a
// channel is not left without one; text itself must not be null, as its first character is read at
// once. The name is stored first and then forwarded from the root.
void renamed(KObject*, int position, uint8_t, void* user, const char* text) {
    auto* st = static_cast<ScrEditInputState*>(user);
    const std::string name = *text ? text : channel_default_name(st->kind, st->channel);
    dc_set_channel_name(position, name.c_str());
    scr_forward_channel_name(scr_root(), uint8_t(position), name.c_str());
}

}  // namespace

KObject* ei_build_source(ScrEditInputState* st, KObject* stack) {
    KObject* page = ei_box(stack, LV_PCT(100), LV_PCT(100));
    wdg_style_flex(page, KFLEX_COLUMN, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 24);
    ei_label(page, "Input channel selection", 32);
    build_grid(st, page);
    build_rows(st, page);
    st->name_button = wdg_flat_button_create(page);
    wdg_flat_button_set_scheme(st->name_button, SCHEME_CELL);
    st->name_button->set_checked(true);
    st->name_button->set_size(LV_SIZE_CONTENT, 48);
    st->name_button->set_min_width(200);
    st->name_button->style().set_pad_hor(8);
    wdg_button_set_text(st->name_button, i18n_text("Name:CHx"));
    QObject::connect(st->name_button, &KObject::shortClicked, st->page, [st] { ei_rename(st); });
    return page;
}

// Works for any kind of channel, as it reads st->kind; it needs st->vol, whose title goes to the
// entry. The current display name is the text to start from.
void ei_rename(ScrEditInputState* st) {
    const std::string text = channel_display_name(st->kind, st->channel);
    scr_text_entry_open(&renamed, nullptr, st->vol->title(), position_of(st->kind, st->channel), SCR_ENTRY_RENAME, st,
                        text.c_str());
}

// For the input editor only: it reads names as KIND_INPUT and needs the VOL box, the name button
// and the grid to be built. All 24 grid buttons are renamed, not just the edited channel's.
void ei_set_names(ScrEditInputState* st) {
    const std::string name = channel_display_name(KIND_INPUT, st->channel);
    wdg_param_tile_set_title(st->vol, name.c_str());
    wdg_button_set_text_fmt(st->name_button, i18n_text("Name:%s"), name.c_str());
    for (int n = 0; n < 24; ++n) wdg_button_set_text(st->inputs[n], channel_display_name(KIND_INPUT, n));
    ei_set_send_titles(st);
    ei_name_faders(st);
}

// Shows or hides each row and then replays the stored values through ei_routing_param, as if each
// slot had just changed. The flag comes last because the play level case writes "REC%d\nPLAY" on
// the play button, which a set flag must replace with "INPUT". A missing track gives an address in
// the table before, such as 2830 for play = -1; the callee compares against the tracks again, so
// that slot counts only if it is this input's own record level.
void ei_refresh_routing(ScrEditInputState* st) {
    const int rec = track_of(st, SLOT_REC_TRACKS), play = track_of(st, SLOT_PLAY_TARGETS);
    st->rec_row->setVisible(rec >= 0);
    st->play_row->setVisible(play >= 0);
    // The rows show the tracks that route this input now.
    for (uint16_t slot :
         {uint16_t(SLOT_REC_LEVELS + rec), uint16_t(SLOT_PLAY_LEVELS + play), uint16_t(SLOT_PLAY_FLAGS + play)})
        ei_routing_param(st, slot, dc_get(slot));
}

void ei_routing_param(ScrEditInputState* st, uint16_t slot, uint16_t value) {
    const int rec = track_of(st, SLOT_REC_TRACKS), play = track_of(st, SLOT_PLAY_TARGETS);
    if (rec >= 0 && slot == SLOT_REC_LEVELS + rec) {
        wdg_button_set_text_fmt(st->rec_level, i18n_text("INPUT\n%d%%"), int(value));
        wdg_flat_button_set_progress(st->rec_level, value);
        fmt(st->rec_track, "REC%d\nIN", rec + 1);
    }
    if (play < 0) return;
    if (slot == SLOT_PLAY_LEVELS + play) {
        fmt(st->play, "REC%d\nPLAY", play + 1);
        wdg_flat_button_set_progress(st->play_level, value);
        st->play_percent->set_text(QString::asprintf("%d%%", int(value)));
    }
    if (slot != SLOT_PLAY_FLAGS + play) return;
    // Flag 0 means the track plays into the input, any other value that the input's own signal is
    // used.
    const bool from_track = value == 0;
    st->play->set_checked(from_track);
    if (from_track)
        fmt(st->play, "REC%d\nPLAY", play + 1);
    else
        wdg_button_set_text(st->play, i18n_text("INPUT"));
    st->play_level->set_disabled(!from_track);
    st->play_first->set_text(
        QString::asprintf(i18n_text(from_track ? "REC%d" : "MIC/LINE %d"), from_track ? play + 1 : st->channel + 1));
    st->play_percent->setVisible(from_track);
    // The play level is disabled now, so it must not stay the focused box that the slider
    // controls.
    if (!from_track && st->focus->selected == st->play_level) {
        ei_clear_focus(st);
    }
}
