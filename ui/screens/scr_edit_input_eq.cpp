// EQ detail page of the input editor: the response graph with BYPASS and
// RESET, and the table of filter and band cells. Both EQ graphs of the
// editor follow the channel's EQ slots.
#include <string>

#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/slot_info.h"
#include "scr_edit_input_parts.h"
#include "scr_edit_input_state.h"
#include "scr_eq_follow.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/grid_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_eq_graph.h"
#include "ui/widgets/wdg_flat_button.h"
#include "values/val_format.h"
#include "values/val_position.h"
#include "values/val_step.h"
#include "values/val_types.h"

namespace {

constexpr uint16_t EQ_BLUE = 0x24BE;
constexpr int SCHEME_RED = 1, SCHEME_GREEN = 3;

// Called by the graph when a handle is moved. It finds out which handle it was by comparing
// pointers and writes the new position to that handle's slots: a frequency for HP and LP, a
// frequency and a gain for a band. The user pointer is the st given to wdg_eq_graph_set_callback.
void handle_moved(WdgEqGraph* graph, WdgEqHandle* h, void* user) {
    auto* st = static_cast<ScrEditInputState*>(user);
    const EiCodes& c = *st->codes;
    if (h == wdg_eq_graph_get_hp(graph)) {
        // A filter takes two neighbouring codes, first the shape and then the frequency, hence the
        // + 1.
        dc_set_notify(ei_slot(st, c.hp_shape + 1),
                      uint16_t(val_from_display(VAL_TYPE_HPF_FREQ, wdg_eq_handle_get_freq(h))));
    } else if (h == wdg_eq_graph_get_lp(graph)) {
        dc_set_notify(ei_slot(st, c.lp_shape + 1),
                      uint16_t(val_from_display(VAL_TYPE_LPF_FREQ, wdg_eq_handle_get_freq(h))));
    } else {
        for (int n = 0; n < c.bands; ++n) {
            if (h != wdg_eq_graph_get_band(graph, n)) continue;
            // Each band takes four codes, with the frequency at offset 1 and the gain at offset 2.
            // For n = 2 the frequency is first_band + 9 and the gain first_band + 10.
            const int freq = c.first_band + 4 * n + 1;
            dc_set_notify(ei_slot(st, freq), uint16_t(val_from_display(VAL_TYPE_EQ_FREQ, wdg_eq_handle_get_freq(h))));
            dc_set_notify(ei_slot(st, freq + 1),
                          uint16_t(val_from_display(VAL_TYPE_EQ_GAIN, wdg_eq_handle_get_gain(h))));
        }
    }
}

void reset_eq(ScrEditInputState* st) {
    // The range includes both ends and starts at eq_on itself, so RESET also puts the bypass state
    // back to its default. Every slot is written with notification, which lets the graphs and
    // cells follow.
    for (int code = st->codes->eq_on; code <= st->codes->eq_last; ++code) {
        const uint16_t slot = ei_slot(st, code);
        dc_set_notify(slot, dc_default(slot));
    }
}

void build_graph_row(ScrEditInputState* st, KObject* page) {
    KObject* row = ei_box(page, LV_PCT(96), -1);
    wdg_style_flex(row, 0, 0, 0, 0, 12);
    st->eq = wdg_eq_graph_create(row, nullptr, 0, nullptr, 0);
    st->eq->set_size(-1, LV_PCT(100));
    st->eq->style().set_radius(6).set_clip_corner(true).set_bg_color(0x0000).set_bg_opa(255).set_border_width(0);
    st->eq->style().set_text_font(16);
    wdg_eq_graph_set_curve_color(st->eq, EQ_BLUE);
    wdg_eq_graph_set_fill_opa(st->eq, 153);
    // Bands are added in slot order, because handle_moved takes a band's position in the graph as
    // its number when it computes the codes.
    for (int b = 0; b < st->codes->bands; ++b) wdg_eq_graph_add_band(st->eq, 400, 0, 1);
    wdg_eq_graph_add_hp(st->eq, 23, 0);
    wdg_eq_graph_add_lp(st->eq, 16000, 0);
    wdg_eq_graph_set_callback(st->eq, &handle_moved, st);
    KObject* side = ei_box(row, LV_PCT(13), LV_PCT(100));
    wdg_style_flex(side, KFLEX_COLUMN, KFLEX_SPACE_EVENLY, KFLEX_CENTER, KFLEX_CENTER, 0);
    st->bypass = ei_button(side, "BYPASS", SCHEME_GREEN, true);
    st->reset = ei_button(side, "RESET", SCHEME_RED, false);
    for (WdgButton* b : {st->bypass, st->reset}) b->set_size(LV_PCT(100), LV_PCT(23));
    // BYPASS is the inverse of the stored switch: checked means that the EQ is off and writes 0 to
    // eq_on, unchecked writes 1. ei_eq_param reverses it in the same way when the value arrives.
    QObject::connect(st->bypass, &KObject::shortClicked, st->page,
                     [st] { dc_set_notify(ei_slot(st, st->codes->eq_on), st->bypass->is_checked() ? 0 : 1); });
    QObject::connect(st->reset, &KObject::shortClicked, st->page, [st] { reset_eq(st); });
}

// Returns the object with its own type, so that a widget can be created, placed and stored in one
// expression without a cast.
template <typename T>
T* place(T* obj, int col, int row) {
    obj->set_grid_cell(KGRID_STRETCH, col, 1, KGRID_STRETCH, row, 1);
    return obj;
}

void header(KObject* table, const char* key, int col, int row) {
    KLabel* l = place(ei_label(table, key, 16), col, row);
    l->style().set_text_align(KTextAlign::Center);
}

void build_filters(ScrEditInputState* st, KObject* table) {
    // Index 0 is the high-pass and index 1 the low-pass filter, in table columns 1 and 2.
    // show_filter and ei_eq_param use the same numbering.
    for (int f = 0; f < 2; ++f) {
        const int col = 1 + f;
        st->filter_freq[f] = place(ei_cell(table, "400Hz", 30), col, 1);
        st->filter[f] = place(ei_button(table, "BUTTER\nWORTH", 0, false), col, 2);
        st->slope[f] = place(ei_button(table, "12dB", 0, false), col, 3);
        // Filter type and slope share this one slot. Both buttons step it by 1, and the last
        // argument of val_step_and_store tells which of the two parts moves: 0 for the type, 1 for
        // the slope.
        const int code = f ? st->codes->lp_shape : st->codes->hp_shape;
        QObject::connect(st->filter[f], &KObject::shortClicked, st->page,
                         [st, code] { val_step_and_store(ei_slot(st, code), 1, 0); });
        QObject::connect(st->slope[f], &KObject::shortClicked, st->page,
                         [st, code] { val_step_and_store(ei_slot(st, code), 1, 1); });
    }
}

// Four bands are named; seven are numbered.
void band_header(KObject* table, int bands, int b) {
    static const char* const names[] = {"LOW", "L MID", "H MID", "HIGH"};
    static const char* const numbers[] = {"1", "2", "3", "4", "5", "6", "7"};
    header(table, bands == 4 ? names[b] : numbers[b], 5 + b, 0);
}

void build_table(ScrEditInputState* st, KObject* page) {
    const int bands = st->codes->bands;
    // The grid keeps a pointer to its tracks: one table per band count.
    static int columns[2][6 + EI_MAX_BANDS];
    // Tables with four bands use row 0, all others share row 1. Building a page with the same band
    // count again writes the same values, so grids that already point here are not disturbed.
    int* tracks = columns[bands == 4 ? 0 : 1];
    // Five fixed columns: row titles, HP, LP, a gap of 12 and the titles of the band rows. Bands
    // therefore start at column 5; with four bands they fill 5 to 8 and the end mark stands at 9.
    const int head[] = {KGRID_CONTENT, KGRID_FR(1), KGRID_FR(1), 12, KGRID_CONTENT};
    for (int i = 0; i < 5; ++i) tracks[i] = head[i];
    for (int b = 0; b < bands; ++b) tracks[5 + b] = KGRID_FR(1);
    tracks[5 + bands] = KGRID_TEMPLATE_LAST;
    static const int rows[] = {KGRID_CONTENT, KGRID_FR(1), KGRID_FR(1), KGRID_FR(1), KGRID_TEMPLATE_LAST};
    KObject* table = ei_box(page, LV_PCT(96), LV_PCT(50));
    table->style().set_pad_ver(16).set_pad_gap(4).set_text_font(16);
    table->set_grid(tracks, rows);
    header(table, "HP", 1, 0);
    header(table, "LP", 2, 0);
    for (int b = 0; b < bands; ++b) band_header(table, bands, b);
    static const char* const left_rows[] = {"FREQ", "FILTER", "SLOPE"};
    static const char* const right_rows[] = {"FREQ", "GAIN", "Q"};
    static const char* const initial[] = {"400Hz", "0.0dB", "1.00"};
    for (int r = 0; r < 3; ++r) {
        header(table, left_rows[r], 0, 1 + r);
        header(table, right_rows[r], 4, 1 + r);
        // The second index is the row: 0 frequency, 1 gain, 2 Q. ei_eq_param relies on this order
        // when it turns a code into a cell.
        for (int b = 0; b < bands; ++b) st->bands[b][r] = place(ei_cell(table, initial[r], 30), 5 + b, 1 + r);
    }
    build_filters(st, table);
}

// By the code's own type: an FX bus's band slots have none in the slot table.
void show_cell(WdgFlatButton* cell, int type, uint16_t value) {
    wdg_button_set_text(cell, val_format(type, value));
    wdg_flat_button_set_progress(cell, val_percent(type, value));
}

void show_filter(ScrEditInputState* st, int f, uint16_t value) {
    // Copies the full VAL_TEXT_SIZE bytes, embedded zeros included. The buffer carries two texts:
    // c_str() shows the filter type, and val_filter_slope_text gets the slope from the same bytes.
    // A copy that stopped at the first zero would lose the second one.
    const std::string pair(val_format_filter(value), VAL_TEXT_SIZE);
    wdg_button_set_text(st->filter[f], pair.c_str());
    wdg_button_set_text(st->slope[f], val_filter_slope_text(pair.c_str()));
}

}  // namespace

KObject* ei_build_eq(ScrEditInputState* st, KObject* stack) {
    KObject* page = ei_box(stack, LV_PCT(100), LV_PCT(100));
    wdg_style_flex(page, KFLEX_COLUMN, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 8);
    build_graph_row(st, page);
    build_table(st, page);
    return page;
}

// Brings the EQ widgets in line with one changed slot. True means that the code belongs to the EQ,
// even if no cell shows it; false passes it on to the dynamics. The accepted codes run from eq_on
// up to the last code of the last band.
bool ei_eq_param(ScrEditInputState* st, int code, uint16_t slot, uint16_t value) {
    const EiCodes& c = *st->codes;
    if (code < c.eq_on || code >= c.first_band + 4 * c.bands) return false;
    if (code == c.eq_on) {
        st->bypass->set_checked(value == 0);
        return true;
    }
    // The graph's held handle keeps its place until release by itself.
    scr_eq_follow(st->eq_small, code, slot, value);
    scr_eq_follow(st->eq, code, slot, value);
    if (code == c.hp_shape || code == c.lp_shape) show_filter(st, code == c.hp_shape ? 0 : 1, value);
    if (code == c.hp_shape + 1 || code == c.lp_shape + 1)
        show_cell(st->filter_freq[code == c.hp_shape + 1 ? 0 : 1], slot_type(slot), value);
    // Codes below first_band belong to the filters and are finished here; going on would give a
    // negative band offset.
    if (code < c.first_band) return true;
    // Reverses the layout of four codes per band: first_band + 6 gives band 1 and part 2, its
    // gain, shown in bands[1][1].
    const int band = (code - c.first_band) / 4, part = (code - c.first_band) % 4;
    // Part 0 of a band has no cell in the table and reaches only the graphs. For parts 1 to 3 the
    // value type is counted up from VAL_TYPE_EQ_FREQ, so the types for frequency, gain and Q must
    // stay consecutive and in this order.
    if (part >= 1) show_cell(st->bands[band][part - 1], VAL_TYPE_EQ_FREQ + part - 1, value);
    return true;
}
