#pragma once
#include <cstdint>

// A silence of the device long enough to lose frames: requests went out and
// nothing came back for more than SILENCE_MS. Whatever the device or another
// client changed meanwhile may be missing from the store. UI thread only.

constexpr uint32_t SILENCE_MS = 500;

void silence_reset();
void silence_request_sent(uint32_t now);
// A frame arrived: true when it ends such a silence.
bool silence_frame_heard(uint32_t now);
