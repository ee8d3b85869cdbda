#include "scr_eq_follow.h"

#include "core/slot_address.h"
#include "core/slot_info.h"
#include "ui/widgets/wdg_eq_graph.h"
#include "values/val_types.h"

void scr_eq_follow(WdgEqGraph* eq, int code, uint16_t slot, uint16_t value) {
    const int type = slot_type(slot);
    if (code == 38 || code == 79 || code == 187) {
        if (WdgEqHandle* h = wdg_eq_graph_get_hp(eq)) wdg_eq_handle_set_filter(h, value);
    } else if (code == 39 || code == 80 || code == 188) {
        if (WdgEqHandle* h = wdg_eq_graph_get_hp(eq)) wdg_eq_handle_set_freq(h, val_slot_display(slot));
    } else if (code == 40 || code == 81 || code == 189) {
        if (WdgEqHandle* h = wdg_eq_graph_get_lp(eq)) wdg_eq_handle_set_filter(h, value);
    } else if (code == 41 || code == 82 || code == 190) {
        if (WdgEqHandle* h = wdg_eq_graph_get_lp(eq)) wdg_eq_handle_set_freq(h, val_slot_display(slot));
    } else if (type >= VAL_TYPE_EQ_FREQ && type <= VAL_TYPE_EQ_Q) {
        WdgEqHandle* h = wdg_eq_graph_get_band(eq, eq_band_of_code(code));
        if (!h) return;
        if (type == VAL_TYPE_EQ_FREQ) wdg_eq_handle_set_freq(h, val_slot_display(slot));
        if (type == VAL_TYPE_EQ_GAIN) wdg_eq_handle_set_gain(h, val_slot_display(slot));
        if (type == VAL_TYPE_EQ_Q) wdg_eq_handle_set_q(h, val_slot_display(slot));
    }
}
