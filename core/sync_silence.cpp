#include "sync_silence.h"

namespace {

bool waiting = false;        // a request is unanswered since the last frame
uint32_t waiting_since = 0;  // the first such request

}  // namespace

void silence_reset() { waiting = false; }

void silence_request_sent(uint32_t now) {
    if (waiting) return;
    waiting = true;
    waiting_since = now;
}

bool silence_frame_heard(uint32_t now) {
    bool ended = waiting && now - waiting_since > SILENCE_MS;
    waiting = false;
    return ended;
}
