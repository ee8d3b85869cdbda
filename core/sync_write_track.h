#pragma once
#include <cstdint>

// Which echoes may confirm a slot's write. The device echoes every write in
// the order it applies them, so an echo answers the oldest send still in
// flight: while sends of another value made before the slot's latest change
// are unanswered, an equal echo may belong to one of them and confirms
// nothing. UI thread only.

void write_track_reset();
// A write of the value went out; fresh = the first send since the slot was marked.
void write_track_sent(uint16_t slot, uint16_t value, bool fresh, uint32_t now);
// An echo of the slot arrived: true when it answers a send of the current value.
bool write_track_echo(uint16_t slot, uint32_t now);
// The slot was written within the last few seconds: a change frame for it may
// be older than the write, so its order is in doubt.
bool write_track_recent(uint16_t slot, uint32_t now);
