#pragma once
#include <cstdint>

// Slots whose write or read used up its tries may show a value the device does
// not hold. They are read again at a slow pace while the link is online, until
// the device's value arrives or a write of it is confirmed.

void reread_note(uint16_t slot);     // a write or read of the slot was given up
void reread_settled(uint16_t slot);  // the device's value is known again
// From the 1 s tick while online: requests up to REREAD_BATCH slots noted at
// least one tick ago, so the answer to a last try has time to arrive first.
void reread_batch();
void reread_clear();

constexpr int REREAD_BATCH = 60;
