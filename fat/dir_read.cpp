/*
 * Builds listing entries from raw directory entries. Long name pieces stand before the short entry
 * they belong to, so they are gathered on the way and joined to the next usable entry; whatever
 * else comes between discards them.
 */
#include "fat/dir_read.h"

#include <cstring>

#include "fat/le_bytes.h"
#include "fat/long_name.h"
#include "fat/short_name.h"

namespace {

constexpr uint8_t END_OF_DIRECTORY = 0x00;
constexpr uint8_t DELETED = 0xE5;
constexpr uint8_t LONG_NAME_ATTRIBUTES = 0x0F;

void fill_entry(const uint8_t* raw, const LongName& long_name, FatEntry& out) {
    // Without a valid long name the 8.3 name is shown, which dir_read_entry has already put into
    // short_name.
    if (!long_name_finish(long_name, raw, out.name, sizeof out.name)) std::strcpy(out.name, out.short_name);
    out.attributes = raw[11];
    out.first_cluster = le16(raw + 26);
    out.size = le32(raw + 28);
}

}  // namespace

FatResult dir_read_entry(FatVolume& volume, DirCursor& cursor, FatEntry& out, bool& end) {
    LongName long_name;
    uint8_t raw[DIR_ENTRY_SIZE];
    for (;;) {
        FatResult result = dir_cursor_next(volume, cursor, raw, end);
        if (result != FatResult::ok || end) return result;
        if (raw[0] == END_OF_DIRECTORY) {
            // A zero first byte means that nothing after it is in use, so the cursor is finished
            // even if its chain goes on.
            cursor.finished = true;
            end = true;
            return FatResult::ok;
        }
        if (raw[0] == DELETED) {
            // A long name must not carry over a deleted entry to the next file.
            long_name_reset(long_name);
        } else if ((raw[11] & 0x3F) == LONG_NAME_ATTRIBUTES) {
            // Tested before the volume label, because the long name attributes include the volume
            // bit.
            long_name_take(long_name, raw);
        } else if ((raw[11] & FAT_ATTR_VOLUME) != 0 || !short_name_format(raw, out.short_name)) {
            long_name_reset(long_name);
        } else {
            fill_entry(raw, long_name, out);
            return FatResult::ok;
        }
    }
}
