/*
 * Keeps the program's own copy of the device's slots and names, plus the sets of what is still to
 * be written or read. Local edits through dc_put and the dc_set name functions change the copy,
 * mark a pending write and are offered to the local mix. The raw store functions change the copy
 * alone. Callers get the pending sets and read marks by reference, so they work on this same
 * state. An index out of range is ignored when writing and answered with 0 or an empty text when
 * reading.
 */
#include "dc_store.h"

#include <cstdio>
#include <cstring>

#include "app_flags.h"
#include "dc_hooks.h"
#include "defaults.h"
#include "local_mix.h"
#include "slot_info.h"
#include "slots.h"
#include "ui_hooks.h"

// Each callback is tested for null before it is called here, so an unset hook does nothing or
// counts as false.
DcHooks dc_hooks;

namespace {

struct Store {
    uint16_t values[DC_SLOT_COUNT];
    uint16_t defaults[DC_SLOT_COUNT];
    SlotPending writes;
    SlotPending reads;
    char scene_names[DC_SCENE_COUNT][DC_NAME_SIZE];
    ScenePending scene_reads;
    ScenePending scene_writes;
    char channel_names[DC_NAME_COUNT][DC_NAME_SIZE];
    NamePending channel_reads;
    NamePending channel_writes;
    DcReadMarks marks;
};

Store store;

bool valid(uint16_t slot) { return slot < DC_SLOT_COUNT; }

bool hook_true(bool (*hook)()) { return hook && hook(); }

// Meter slots are not read while spectra are off, a scene call runs or the panel is locked.
bool meter_read_allowed() {
    return !app_flags.no_spectrum && !hook_true(dc_hooks.scene_call_pending) && !hook_true(dc_hooks.panel_locked);
}

// Both dc_put and dc_store_raw end here, so the lamps follow values that came without a local edit
// too. Kinds outside KIND_INPUT to KIND_AUX change no lamp this way.
void store_value(uint16_t slot, uint16_t value) {
    store.values[slot] = value;
    uint8_t kind = slot_kind(slot);
    bool lamps_driven = app_flags.local_device || app_flags.surface_takeover;
    if (kind >= KIND_INPUT && kind <= KIND_AUX && lamps_driven && dc_hooks.lamps_recompute_soon)
        dc_hooks.lamps_recompute_soon();
}

// A meter slot whose reads are not allowed only arms its retry.
void request(uint16_t slot, bool meters) {
    if (is_meter_slot(slot) && !meters)
        store.reads.retry[slot] = retry::armed(store.reads.retry[slot]);
    else
        store.reads.mark(slot);
}

// Drops every pending slot write (and, with names, every name write); the
// engineer is told how many changes the device never confirmed.
void drop_unconfirmed(bool names) {
    // The sizes are added up before each clear, because a cleared set counts nothing.
    int dropped = store.writes.size();
    store.writes.clear();
    if (names) {
        dropped += store.scene_writes.size() + store.channel_writes.size();
        store.scene_writes.clear();
        store.channel_writes.clear();
    }
    if (dropped > 0 && core_ui_hooks.changes_dropped) core_ui_hooks.changes_dropped(dropped);
}

// Names to read, except those whose rename is still on its way.
template <int N>
void request_names(PendingSet<N>& reads, const PendingSet<N>& writes) {
    // Reading a name whose rename is still pending could bring the old name back over the new one
    // in the store.
    for (int i = 0; i < N; ++i)
        if (!writes.pending(i)) reads.mark(i);
}

}  // namespace

uint16_t dc_get(uint16_t slot) { return valid(slot) ? store.values[slot] : 0; }
uint16_t dc_default(uint16_t slot) { return valid(slot) ? store.defaults[slot] : 0; }

// The pending set takes only the slot number, so the value has to be in the store for the write to
// pick up. The mix keeps its own copy of the value, and only while it is recording.
void dc_put(uint16_t slot, uint16_t value) {
    if (!valid(slot)) return;
    store_value(slot, value);
    store.writes.mark(slot);
    local_mix_note_slot(slot, value);
    if (app_flags.surface_takeover && slot_type(slot) == 15 && dc_hooks.fader_follow)
        dc_hooks.fader_follow(slot, value);
}

void dc_store_raw(uint16_t slot, uint16_t value) {
    if (valid(slot)) store_value(slot, value);
}

void dc_request(uint16_t slot) {
    if (valid(slot)) request(slot, meter_read_allowed());
}

void dc_request_range(uint16_t first, uint16_t last) {
    // The counter is wider than a slot number: with last = 65535 a 16-bit counter would wrap to 0
    // and the loop would not end. Numbers beyond the store are skipped by dc_request.
    for (unsigned s = first; s <= last; ++s) dc_request(uint16_t(s));
}

void dc_resync_slots() {
    // Only slot writes are dropped. Pending renames survive a resync, and request_names then
    // leaves those names out of the read.
    drop_unconfirmed(false);
    store.marks = DcReadMarks{};
    dc_request_range(0, DC_SLOT_COUNT - 1);
}

void dc_resync_without_channel_names() {
    dc_resync_slots();
    request_names(store.scene_reads, store.scene_writes);
}

void dc_resync() {
    dc_resync_without_channel_names();
    request_names(store.channel_reads, store.channel_writes);
    // Set last, because dc_resync_slots replaces the marks with cleared ones.
    store.marks.channel_names_asked = true;
}

void dc_reread_all() {
    dc_request_range(0, DC_SLOT_COUNT - 1);
    request_names(store.scene_reads, store.scene_writes);
    request_names(store.channel_reads, store.channel_writes);
}

void dc_forget_pending() {
    drop_unconfirmed(true);
    store.reads.clear();
    store.scene_reads.clear();
    store.channel_reads.clear();
}

// Scenes count from 1 and the array from 0, so scene 16 is entry 15.
const char* dc_scene_name(int n) { return n >= 1 && n <= DC_SCENE_COUNT ? store.scene_names[n - 1] : ""; }

void dc_store_scene_name(int n, const char* text, int len) {
    if (n >= 1 && n <= DC_SCENE_COUNT) dc_copy_name(store.scene_names[n - 1], text, len);
}

void dc_set_scene_name(int n, const char* text) {
    if (n < 1 || n > DC_SCENE_COUNT) return;
    dc_copy_name(store.scene_names[n - 1], text, DC_NAME_MAX);
    store.scene_writes.mark(n - 1);
    // Passes on the stored copy, already cut to DC_NAME_MAX bytes, so the store and the mix hold
    // the same name.
    local_mix_note_scene_name(n, store.scene_names[n - 1]);
}

const char* dc_channel_name(int position) {
    return position >= 0 && position < DC_NAME_COUNT ? store.channel_names[position] : "";
}

void dc_store_channel_name(int position, const char* text, int len) {
    if (position >= 0 && position < DC_NAME_COUNT) dc_copy_name(store.channel_names[position], text, len);
}

void dc_set_channel_name(int position, const char* text) {
    if (position < 0 || position >= DC_NAME_COUNT) return;
    dc_copy_name(store.channel_names[position], text, DC_NAME_MAX);
    store.channel_writes.mark(position);
    local_mix_note_channel_name(position, store.channel_names[position]);
}

// A len of 0 or less gives an empty name. Bytes behind the new terminator keep their old content,
// so names must be compared as text and not as whole buffers.
void dc_copy_name(char* dst, const char* text, int len) {
    int n = 0;
    while (n < len && n < DC_NAME_MAX && text[n]) ++n;
    std::memcpy(dst, text, size_t(n));
    dst[n] = 0;
}

// Looks at no more than DC_NAME_MAX bytes, so a full field without a zero is fine and counts as
// 31.
int dc_name_len(const char* name) {
    const void* end = std::memchr(name, 0, DC_NAME_MAX);
    return end ? int(static_cast<const char*>(end) - name) : DC_NAME_MAX;
}

void dc_load_defaults() {
    dc_build_defaults(store.defaults, DC_SLOT_COUNT);
    // Copied straight into the values, past store_value and the pending sets: loading defaults
    // queues no write and asks for no lamp update.
    std::memcpy(store.values, store.defaults, sizeof store.values);
    for (int n = 0; n < DC_SCENE_COUNT; ++n) std::snprintf(store.scene_names[n], DC_NAME_SIZE, "Scene%d", n + 1);
    std::memset(store.channel_names, 0, sizeof store.channel_names);
}

SlotPending& dc_pending_writes() { return store.writes; }
SlotPending& dc_pending_reads() { return store.reads; }
ScenePending& dc_scene_name_reads() { return store.scene_reads; }
ScenePending& dc_scene_name_writes() { return store.scene_writes; }
NamePending& dc_channel_name_reads() { return store.channel_reads; }
NamePending& dc_channel_name_writes() { return store.channel_writes; }
DcReadMarks& dc_read_marks() { return store.marks; }
