/*
 * Collects local changes for a later send, one entry per slot or name. The note functions store
 * only while recording is on; the set functions they call store at any time and check the range.
 * Both work on the single mix that local_mix() hands out.
 */
#include "local_mix.h"

#include "slots.h"

namespace {

constexpr uint16_t SLOT_STATUS_POLL_FIRST = 3073;
constexpr uint16_t SLOT_STATUS_POLL_LAST = 3086;

LocalMix mix;
bool recording = true;  // the program starts without a device

}  // namespace

LocalMix& local_mix() { return mix; }

void local_mix_clear() {
    // Only the bits are cleared. The old values and names stay in their arrays, so an entry means
    // something only while its bit is set.
    mix.slot_set.reset();
    mix.scene_names.reset();
    mix.channel_names.reset();
}

void local_mix_record(bool on) { recording = on; }
bool local_mix_recording() { return recording; }

bool local_mix_sendable(uint16_t slot) {
    if (slot >= DC_SLOT_COUNT || slot <= SLOT_STATUS || is_meter_slot(slot)) return false;
    if (slot >= SLOT_STATUS_POLL_FIRST && slot <= SLOT_STATUS_POLL_LAST) return false;
    return slot != SLOT_COMMAND && slot != SLOT_CURRENT_SCENE;
}

void local_mix_set_slot(uint16_t slot, uint16_t value) {
    if (!local_mix_sendable(slot)) return;
    // Setting a slot again replaces its value, so the mix holds the latest edit and counts the
    // slot once.
    mix.slot_set.set(slot);
    mix.values[slot] = value;
}

void local_mix_set_scene_name(int n, const char* name) {
    if (n < 1 || n > DC_SCENE_COUNT) return;
    mix.scene_names.set(size_t(n - 1));
    dc_copy_name(mix.scene_name[n - 1], name, DC_NAME_MAX);
}

void local_mix_set_channel_name(int position, const char* name) {
    if (position < 0 || position >= DC_NAME_COUNT) return;
    mix.channel_names.set(size_t(position));
    dc_copy_name(mix.channel_name[position], name, DC_NAME_MAX);
}

void local_mix_note_slot(uint16_t slot, uint16_t value) {
    if (recording) local_mix_set_slot(slot, value);
}

void local_mix_note_scene_name(int n, const char* name) {
    if (recording) local_mix_set_scene_name(n, name);
}

void local_mix_note_channel_name(int position, const char* name) {
    if (recording) local_mix_set_channel_name(position, name);
}
