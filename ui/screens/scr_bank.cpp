/*
 * Stores the new bank, then refreshes; invalid or unchanged numbers return early.
 */
#include "scr_bank.h"

#include "core/slot_address.h"
#include "core/surface.h"

void scr_select_bank(int bank) {
    if (bank < 0 || bank >= BANK_COUNT || bank == scr_current_bank) return;
    scr_current_bank = bank;
    lamps_refresh_all();
    faders_refresh_all();
}
