#pragma once
#include <cstdint>

#include "pending_set.h"

// The program's copy of the device's data center: 3413 16-bit slots, the
// built-in defaults, pending reads and writes, and the scene and channel names.
// UI thread only; the store holds no lock.

constexpr uint16_t DC_SLOT_COUNT = 3413;
constexpr int DC_SCENE_COUNT = 16;
constexpr int DC_NAME_COUNT = 60;  // channel names, by position number
constexpr int DC_NAME_MAX = 31;    // bytes of a scene or channel name
constexpr int DC_NAME_SIZE = DC_NAME_MAX + 1;

using SlotPending = PendingSet<DC_SLOT_COUNT>;
using ScenePending = PendingSet<DC_SCENE_COUNT>;  // item n-1 = scene n
using NamePending = PendingSet<DC_NAME_COUNT>;

uint16_t dc_get(uint16_t slot);      // 0 for an index above 3412
uint16_t dc_default(uint16_t slot);  // 0 for an index above 3412

// A write with the coupling rules; announcements only when notify is set.
void dc_set(uint16_t slot, uint16_t value, bool notify);
inline void dc_set_quiet(uint16_t slot, uint16_t value) { dc_set(slot, value, false); }
inline void dc_set_notify(uint16_t slot, uint16_t value) { dc_set(slot, value, true); }

void dc_put(uint16_t slot, uint16_t value);        // one slot, marked for writing
void dc_store_raw(uint16_t slot, uint16_t value);  // one slot, no pending write
void dc_announce(uint16_t slot);                   // tell the visible page
// Tells the visible page (and the global bar, for fader slots) a value; flag 0 =
// local or read, 1 = changed on the device.
void dc_tell_page(uint16_t slot, uint16_t value, int flag);

void dc_request(uint16_t slot);
void dc_request_range(uint16_t first, uint16_t last);
// Pending writes dropped here are reported through core_ui_hooks.changes_dropped.
void dc_resync();  // drop writes, read every slot and name
void dc_resync_without_channel_names();
void dc_resync_slots();  // drop writes, clear the read marks, read every slot; no names
// Read every slot and name again, keeping pending writes and the read marks.
void dc_reread_all();
void dc_forget_pending();

const char* dc_scene_name(int n);  // n = 1..16; "" otherwise
void dc_set_scene_name(int n, const char* text);
void dc_store_scene_name(int n, const char* text, int len);  // received name, not sent back
const char* dc_channel_name(int position);                   // 0..59; "" otherwise
void dc_set_channel_name(int position, const char* text);
void dc_store_channel_name(int position, const char* text, int len);
// A name from at most len bytes of text, ending at a zero or after DC_NAME_MAX
// bytes; dst holds DC_NAME_SIZE bytes and is always terminated.
void dc_copy_name(char* dst, const char* text, int len);
// The bytes of a name before its zero, at most DC_NAME_MAX.
int dc_name_len(const char* name);

// Start-up: defaults into the defaults copy and the store, scenes named "Scene%d".
void dc_load_defaults();

// Pending state, for the synchronisation service.
SlotPending& dc_pending_writes();
SlotPending& dc_pending_reads();
ScenePending& dc_scene_name_reads();
ScenePending& dc_scene_name_writes();
NamePending& dc_channel_name_reads();
NamePending& dc_channel_name_writes();

// Marks of a whole-store read: cleared by dc_resync.
struct DcReadMarks {
    bool slot_3412_seen = false;
    bool read_finished_announced = false;
    bool channel_names_asked = false;  // this read asks for the channel names already
};
DcReadMarks& dc_read_marks();
