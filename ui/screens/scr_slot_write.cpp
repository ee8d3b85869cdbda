/*
 * Turns a control's state into a slot value and writes it with dc_set_notify, so listeners hear of
 * it.
 */
#include "scr_slot_write.h"

#include "core/dc_store.h"
#include "ui/widgets/wdg_fader.h"
#include "values/val_types.h"

void scr_toggle_on(uint16_t slot) { dc_set_notify(slot, dc_get(slot) == 0 ? 1 : 0); }

void scr_store_fader(uint16_t slot, const WdgFader* fader) {
    dc_set_notify(slot, uint16_t(val_from_display(VAL_TYPE_FADER, wdg_fader_get_value(fader))));
}
