#pragma once
#include <cstdint>

// Sending media commands and the hold-off that follows each one.

enum MediaHoldOff : int {
    MEDIA_HOLD_NONE = 0,
    MEDIA_HOLDING = 1,     // a command went out less than MEDIA_HOLD_OFF ago
    MEDIA_HOLD_ENDED = 2,  // the hold-off ran out now; it is cleared
};

// Sends payload as a type-114 frame without starting the hold-off.
void media_send(const uint8_t* payload, int len);
MediaHoldOff media_hold_off_check(uint32_t now);
void media_hold_off_clear();
bool media_hold_off_active();
