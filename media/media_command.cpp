/*
 * Sends media frames and keeps the hold-off as a flag and a start time. Another command restarts
 * the period, and the check reports its end once because it clears the flag then.
 */
#include "media/media_command.h"

#include "link/app_clock.h"
#include "link/transport.h"
#include "media/media.h"

namespace {

constexpr uint8_t MEDIA_COMMAND_TYPE = 114;

bool holding = false;
uint32_t command_time = 0;

}  // namespace

void media_send(const uint8_t* payload, int len) { link_send_frame(MEDIA_COMMAND_TYPE, payload, len); }

void media_command(const uint8_t* payload, int len) {
    holding = true;
    command_time = app_tick_ms();
    media_send(payload, len);
    app_wake();  // the hold-off runs in the service rounds
}

MediaHoldOff media_hold_off_check(uint32_t now) {
    if (!holding) return MEDIA_HOLD_NONE;
    // The unsigned difference stays right when the tick counter wraps.
    if (now - command_time < MEDIA_HOLD_OFF) return MEDIA_HOLDING;
    holding = false;
    return MEDIA_HOLD_ENDED;
}

void media_hold_off_clear() { holding = false; }

bool media_hold_off_active() { return holding; }
