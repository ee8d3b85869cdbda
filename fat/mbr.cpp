/*
 * Goes through the four partition entries in order and copies out the first usable one; out stays
 * untouched when none fits.
 */
#include "fat/mbr.h"

#include "fat/le_bytes.h"

namespace {

constexpr int TABLE_OFFSET = 446;
constexpr int ENTRY_SIZE = 16;

bool is_fat_type(uint8_t type) { return type == 0x01 || type == 0x04 || type == 0x06 || type == 0x0E; }

}  // namespace

bool mbr_fat_partition(const uint8_t sector[512], MbrPartition& out) {
    if (sector[510] != 0x55 || sector[511] != 0xAA) return false;
    for (int i = 0; i < 4; ++i) {
        const uint8_t* entry = sector + TABLE_OFFSET + i * ENTRY_SIZE;
        MbrPartition found{le32(entry + 8), le32(entry + 12)};
        // A start of 0 would point back at this very sector.
        if (is_fat_type(entry[4]) && found.start > 0 && found.count > 0) {
            out = found;
            return true;
        }
    }
    return false;
}
