// Gate and compressor detail pages of the input editor; the summary curves
// of the left column follow the same slots.
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "core/dc_store.h"
#include "core/slot_info.h"
#include "scr_edit_input_parts.h"
#include "scr_edit_input_state.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/grid_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_dyn_graph.h"
#include "ui/widgets/wdg_dyn_graph_env.h"
#include "ui/widgets/wdg_flat_button.h"
#include "values/i18n.h"
#include "values/val_format.h"
#include "values/val_position.h"
#include "values/val_types.h"

namespace {

constexpr int CODE_GATE_ON = 2;
// These are positions in st->codes->comp and st->comp_cells, not parameter codes. The codes behind
// them come from the table in st->codes.
constexpr int COMP_GAIN = 0, COMP_THRESHOLD = 1, COMP_RATIO = 2;
constexpr int SCHEME_GREEN = 3;

// A white label over a 120 x 48 control.
KObject* labelled(QWidget* parent, const char* key) {
    KObject* cell = ei_box(parent, LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    wdg_style_flex(cell, KFLEX_COLUMN, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 4);
    ei_label(cell, key, 16);
    return cell;
}

// Writes a value from a graph drag when it differs from the stored one.
void write_changed(uint16_t slot, int type, double display) {
    // The comparison is made on the stored form, so a drag too small to reach the next stored step
    // sends no notification.
    const uint16_t v = uint16_t(val_from_display(type, display));
    if (dc_get(slot) != v) dc_set_notify(slot, v);
}

// Only the dragged point's values: the attack and hold points carry the
// threshold level, the release point the decay factor.
void gate_dragged(ScrEditInputState* st) {
    const int mode = st->gate->data().mode;
    // The attack is read from the graph once, because the release branch needs it as a divisor.
    const double attack = wdg_env_graph_get_attack(st->gate);
    if (mode == ENV_DRAG_ATTACK || mode == ENV_DRAG_HOLD)
        write_changed(ei_slot(st, 3), VAL_TYPE_GATE_THRESHOLD, wdg_env_graph_get_threshold(st->gate));
    if (mode == ENV_DRAG_ATTACK) write_changed(ei_slot(st, 5), VAL_TYPE_GATE_ATTACK, attack);
    if (mode == ENV_DRAG_HOLD) write_changed(ei_slot(st, 7), VAL_TYPE_GATE_HOLD, wdg_env_graph_get_hold(st->gate));
    // The release point is stored as a multiple of the attack. With attack 20 and release dragged
    // to 60 the decay becomes 60 / 20 = 3, and gate_release later turns it back into 20 * 3 = 60.
    // With an attack of 0 there is no factor to compute, so nothing is written.
    if (mode == ENV_DRAG_RELEASE && attack > 0)
        write_changed(ei_slot(st, 6), VAL_TYPE_GATE_DECAY, wdg_env_graph_get_release(st->gate) / attack);
}

// Writes both values on every change of the graph; write_changed drops the one that did not move.
// Gain, attack and release are not taken from the graph.
void comp_dragged(ScrEditInputState* st) {
    const int* codes = st->codes->comp;
    write_changed(ei_slot(st, codes[COMP_THRESHOLD]), VAL_TYPE_COMP_THRESHOLD, wdg_dyn_graph_get_threshold(st->comp));
    write_changed(ei_slot(st, codes[COMP_RATIO]), VAL_TYPE_COMP_RATIO, wdg_dyn_graph_get_ratio(st->comp));
}

KObject* detail_page(KObject* stack) {
    KObject* page = ei_box(stack, LV_PCT(100), LV_PCT(100));
    wdg_style_flex(page, KFLEX_ROW, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 40);
    return page;
}

// The page's graph: a drag writes its values; values that arrive while a
// handle is held wait in the graph until release.
void graph_setup(ScrEditInputState* st, WdgDynPlot* g, int w, uint16_t trace, void (*dragged)(ScrEditInputState*)) {
    g->set_size(w, 360);
    g->style().set_radius(6).set_clip_corner(true).set_bg_color(0x0000).set_bg_opa(255).set_border_width(0);
    g->set_trace_color(trace);
    QObject::connect(g, &KObject::valueChanged, st->page, [st, dragged] { dragged(st); });
}

// Makes an ON switch for one parameter code. The code is fixed when the button is built, but the
// slot is looked up on each click, so the switch follows the channel then being edited.
WdgButton* on_button(ScrEditInputState* st, QWidget* parent, int code) {
    WdgButton* b = ei_button(parent, "ON", SCHEME_GREEN, true);
    b->set_size(120, 48);
    QObject::connect(b, &KObject::shortClicked, st->page, [st, code] {
        const uint16_t slot = ei_slot(st, code);
        // The new value comes from the stored one and not from the button's checked state. A
        // stored value other than 0 counts as on and becomes 0.
        dc_set_notify(slot, dc_get(slot) ? 0 : 1);
    });
    return b;
}

WdgFlatButton* value_cell(QWidget* parent, const char* value, int bar) {
    WdgFlatButton* c = ei_cell(parent, value, bar);
    c->set_size(120, 48);
    return c;
}

void show_cell(WdgFlatButton* cell, uint16_t slot, const char* format) {
    // Two characters more than a formatted value needs, which leaves room for the "x" that the
    // decay format puts in front. snprintf cuts a longer text instead of writing past the end.
    char text[VAL_TEXT_SIZE + 2];
    // The text and the bar are both derived from the slot alone, so the store must already hold
    // the new value when this runs.
    std::snprintf(text, sizeof text, format, val_format_slot(slot));
    wdg_button_set_text(cell, text);
    wdg_flat_button_set_progress(cell, val_slot_percent(slot));
}

void show_on(WdgButton* b, uint16_t value) {
    b->set_checked(value != 0);
    wdg_button_set_text(b, i18n_text(value ? "ON" : "OFF"));
}

// Release of the gate curves: the attack times the decay factor.
void gate_release(ScrEditInputState* st) {
    // Both factors are read from the store, so the result is right whichever of the two has just
    // changed. An attack of 10 and a factor of 2.5 give 25; fractions are cut off by the int
    // conversion.
    const double r = val_slot_display(ei_slot(st, 5)) * val_slot_display(ei_slot(st, 6));
    wdg_env_graph_set_release(st->gate_small, int(r));
    wdg_env_graph_set_release(st->gate, int(r));
}

// Shows one gate parameter in its cell and on both gate curves, and returns true if the code
// belongs to the gate. False lets ei_dyn_param try the compressor next. The indexes into
// gate_cells follow the order in ei_build_gate: threshold, attack, decay, hold.
bool gate_param(ScrEditInputState* st, int code, uint16_t slot, uint16_t value) {
    const double d = val_to_display(slot_type(slot), value);
    switch (code) {
        case CODE_GATE_ON:
            show_on(st->gate_on, value);
            return true;
        case 3:
            show_cell(st->gate_cells[0], slot, "%s");
            wdg_env_graph_set_threshold(st->gate_small, float(d));
            wdg_env_graph_set_threshold(st->gate, float(d));
            return true;
        case 5:
            show_cell(st->gate_cells[1], slot, "%s");
            wdg_env_graph_set_attack(st->gate_small, int(d));
            wdg_env_graph_set_attack(st->gate, int(d));
            // The release depends on the attack, so it has to be worked out again here even though
            // the decay factor is unchanged.
            gate_release(st);
            return true;
        // The graphs have no decay of their own; the factor appears in its cell and acts on the
        // curves only through the release.
        case 6:
            show_cell(st->gate_cells[2], slot, "x%s");
            gate_release(st);
            return true;
        case 7:
            show_cell(st->gate_cells[3], slot, "%s");
            wdg_env_graph_set_hold(st->gate_small, int(d));
            wdg_env_graph_set_hold(st->gate, int(d));
            return true;
        default:
            return false;
    }
}

// Compressor counterpart of gate_param. The codes come from st->codes, so the same function serves
// the kinds of channel that have a compressor.
bool comp_param(ScrEditInputState* st, int code, uint16_t slot, uint16_t value) {
    const EiCodes& c = *st->codes;
    if (code == c.comp_on) {
        show_on(st->comp_on, value);
        return true;
    }
    // Looks up the cell for the code: if it equals c.comp[2], cell becomes 2, the ratio. If
    // nothing matches, cell stays -1 and the parameter is left to others.
    int cell = -1;
    for (int i = 0; i < 5; ++i)
        if (c.comp[i] == code) cell = i;
    if (cell < 0) return false;
    show_cell(st->comp_cells[cell], slot, "%s");
    const double d = val_to_display(slot_type(slot), value);
    // Only ratio, threshold and gain change the drawn curve. For attack and release the pointer is
    // null, and their cells are all that is updated.
    void (*set)(WdgDynGraph*, double) = cell == COMP_RATIO       ? &wdg_dyn_graph_set_ratio
                                        : cell == COMP_THRESHOLD ? &wdg_dyn_graph_set_threshold
                                        : cell == COMP_GAIN      ? &wdg_dyn_graph_set_gain
                                                                 : nullptr;
    if (set) {
        set(st->comp_small, d);
        set(st->comp, d);
    }
    return true;
}

}  // namespace

KObject* ei_build_gate(ScrEditInputState* st, KObject* stack) {
    KObject* page = detail_page(stack);
    st->gate = wdg_env_graph_create(page, nullptr, 0, nullptr, 0);
    graph_setup(st, st->gate, 380, 0x07E0, &gate_dragged);
    // A starting shape, so that the curve has visible points before gate_param delivers the
    // channel's own values.
    wdg_env_graph_set_attack(st->gate, 80);
    wdg_env_graph_set_hold(st->gate, 2300);
    wdg_env_graph_set_release(st->gate, 1500);
    KObject* cells = ei_box(page, LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    wdg_style_flex(cells, KFLEX_COLUMN, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 12);
    cells->style().set_text_font(16);
    st->gate_on = on_button(st, labelled(cells, "GATE"), CODE_GATE_ON);
    static const char* const keys[] = {"THRESHOLD", "ATTACK", "DECAY", "HOLD"};
    static const char* const initial[] = {"0.0dB", "0ms", "x2", "0ms"};
    // The order of keys decides which gate_cells entry is which; gate_param addresses them by
    // fixed index, so both must be changed together.
    for (int i = 0; i < 4; ++i) st->gate_cells[i] = value_cell(labelled(cells, keys[i]), initial[i], 0);
    return page;
}

KObject* ei_build_comp(ScrEditInputState* st, KObject* stack) {
    KObject* page = detail_page(stack);
    st->comp = wdg_dyn_graph_create(page, nullptr, 0, nullptr, 0);
    graph_setup(st, st->comp, 360, 0xFFE0, &comp_dragged);
    static const int tracks[] = {KGRID_CONTENT, KGRID_CONTENT, KGRID_TEMPLATE_LAST};
    static const int rows[] = {KGRID_CONTENT, KGRID_CONTENT, KGRID_CONTENT, KGRID_TEMPLATE_LAST};
    KObject* grid = ei_box(page, LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    grid->set_grid(tracks, rows);
    grid->style().set_pad_gap(12).set_text_font(16);
    KObject* on = labelled(grid, "COMPRESSOR");
    on->set_grid_cell(KGRID_START, 0, 1, KGRID_START, 0, 1);
    st->comp_on = on_button(st, on, st->codes->comp_on);
    static const char* const keys[] = {"GAIN", "THRESHOLD", "RATIO", "ATTACK", "RELEASE"};
    // Grid places for the five cells, in the order of keys and of st->codes->comp. GAIN sits right
    // of the ON switch, which has column 0 of row 0; for i = 3, ATTACK lands in column 0 of row 2.
    static const int cols[] = {1, 0, 1, 0, 1};
    static const int cell_rows[] = {0, 1, 1, 2, 2};
    for (int i = 0; i < 5; ++i) {
        KObject* cell = labelled(grid, keys[i]);
        cell->set_grid_cell(KGRID_START, cols[i], 1, KGRID_START, cell_rows[i], 1);
        st->comp_cells[i] = value_cell(cell, "0.0dB", 50);
    }
    return page;
}

// The gate is tried only for inputs. Other kinds have no gate page, so gate_param would work on
// widgets that were never built.
bool ei_dyn_param(ScrEditInputState* st, int code, uint16_t slot, uint16_t value) {
    return (st->kind == KIND_INPUT && gate_param(st, code, slot, value)) || comp_param(st, code, slot, value);
}
