/*
 * Keeps given-up slots in two sets, so that each waits through one batch before it is requested
 * again.
 */
#include "reread.h"

#include <bitset>

#include "dc_store.h"

namespace {

std::bitset<DC_SLOT_COUNT> fresh;  // noted since the last batch
std::bitset<DC_SLOT_COUNT> aged;   // waiting at least one tick

}  // namespace

void reread_note(uint16_t slot) {
    if (slot < DC_SLOT_COUNT) fresh.set(slot);
}

void reread_settled(uint16_t slot) {
    if (slot >= DC_SLOT_COUNT) return;
    fresh.reset(slot);
    aged.reset(slot);
}

void reread_batch() {
    int requested = 0;
    for (uint16_t s = 0; s < DC_SLOT_COUNT && requested < REREAD_BATCH; ++s) {
        if (!aged.test(s)) continue;
        aged.reset(s);
        dc_request(s);
        ++requested;
    }
    // Done after the requests, so slots noted since the last batch wait for the next one; aged
    // slots beyond the limit stay set.
    aged |= fresh;
    fresh.reset();
}

void reread_clear() {
    fresh.reset();
    aged.reset();
}
