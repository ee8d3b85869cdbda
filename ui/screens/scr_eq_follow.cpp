/*
 * Turns a changed EQ slot into a move of one graph handle. Filter codes are matched one by one and
 * go to the high-pass or low-pass handle; the other codes are sorted by value type and go to the
 * band handle their code names. If the graph returns no handle, nothing moves.
 */
#include "scr_eq_follow.h"

#include "core/slot_address.h"
#include "core/slot_info.h"
#include "ui/widgets/wdg_eq_graph.h"
#include "values/val_types.h"

namespace {

constexpr int FX_BAND_FIRST = 191, FX_BAND_LAST = 206;

// An FX bus's band slots have no type in the slot table: by the code's place.
int type_of(int code, uint16_t slot) {
    if (code < FX_BAND_FIRST || code > FX_BAND_LAST) return slot_type(slot);
    // FX bands take four codes each, and the first of the four has no band type: 191 gives 0, 192
    // gives VAL_TYPE_EQ_FREQ, 194 gives VAL_TYPE_EQ_FREQ + 2, and 195 starts the next band.
    const int part = (code - FX_BAND_FIRST) % 4;
    return part ? VAL_TYPE_EQ_FREQ + part - 1 : 0;
}

}  // namespace

void scr_eq_follow(WdgEqGraph* eq, int code, uint16_t slot, uint16_t value) {
    const int type = type_of(code, slot);
    if (code == 38 || code == 79 || code == 187) {
        if (WdgEqHandle* h = wdg_eq_graph_get_hp(eq)) wdg_eq_handle_set_filter(h, value);
    } else if (code == 39 || code == 80 || code == 188) {
        // The frequency is looked up through the slot; the value argument is not used here.
        if (WdgEqHandle* h = wdg_eq_graph_get_hp(eq)) wdg_eq_handle_set_freq(h, val_slot_display(slot));
    } else if (code == 40 || code == 81 || code == 189) {
        if (WdgEqHandle* h = wdg_eq_graph_get_lp(eq)) wdg_eq_handle_set_filter(h, value);
    } else if (code == 41 || code == 82 || code == 190) {
        if (WdgEqHandle* h = wdg_eq_graph_get_lp(eq)) wdg_eq_handle_set_freq(h, val_slot_display(slot));
    } else if (type >= VAL_TYPE_EQ_FREQ && type <= VAL_TYPE_EQ_Q) {
        WdgEqHandle* h = wdg_eq_graph_get_band(eq, eq_band_of_code(code));
        if (!h) return;
        const double d = val_to_display(type, value);
        if (type == VAL_TYPE_EQ_FREQ) wdg_eq_handle_set_freq(h, d);
        if (type == VAL_TYPE_EQ_GAIN) wdg_eq_handle_set_gain(h, d);
        if (type == VAL_TYPE_EQ_Q) wdg_eq_handle_set_q(h, d);
    }
}
