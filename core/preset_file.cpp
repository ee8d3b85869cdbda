/*
 * Builds one checksummed record of the default values, compares it with each record of the file on
 * disk and rewrites the whole file on any difference. The comparison comes first, so a matching
 * file is only read.
 */
#include "preset_file.h"

#include <sys/stat.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dc_store.h"
#include "defaults.h"
#include "link/frame.h"

namespace {

// The size test comes first because the loop reads just 16 records and would not notice extra
// bytes after them.
bool file_matches(const char* path, const unsigned char* record) {
    struct stat st;
    if (stat(path, &st) != 0 || st.st_size != PRESET_RECORD_SIZE * PRESET_RECORD_COUNT) return false;
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    unsigned char read_back[PRESET_RECORD_SIZE];
    bool same = true;
    for (int r = 0; r < PRESET_RECORD_COUNT && same; ++r)
        same = std::fread(read_back, 1, sizeof read_back, f) == sizeof read_back &&
               std::memcmp(read_back, record, sizeof read_back) == 0;
    std::fclose(f);
    return same;
}

bool write_records(const char* path, const unsigned char* record) {
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    bool ok = true;
    for (int r = 0; r < PRESET_RECORD_COUNT && ok; ++r)
        ok = std::fwrite(record, 1, PRESET_RECORD_SIZE, f) == PRESET_RECORD_SIZE;
    // fclose comes first in the condition so that the file is closed after a failed write too; it
    // also reports errors from flushing buffered data.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

std::string preset_file_path() {
    const char* dir = std::getenv("TMPDIR");
    std::string path = dir && *dir ? dir : "/tmp";
    if (path.back() != '/') path += '/';
    return path + "preset.bin";
}

void preset_build_record(unsigned char* record) {
    uint16_t defaults[DC_SLOT_COUNT];
    dc_build_defaults(defaults, DC_SLOT_COUNT);
    // Bytes between the last slot and the checksum stay zero, which keeps the record identical
    // from run to run.
    std::memset(record, 0, PRESET_RECORD_SIZE);
    for (int s = 0; s < DC_SLOT_COUNT; ++s) {
        record[2 * s] = uint8_t(defaults[s]);
        record[2 * s + 1] = uint8_t(defaults[s] >> 8);
    }
    // Covers everything but its own two bytes at the end, stored low byte first.
    uint16_t crc = link_crc16(record, PRESET_RECORD_SIZE - 2);
    record[PRESET_RECORD_SIZE - 2] = uint8_t(crc);
    record[PRESET_RECORD_SIZE - 1] = uint8_t(crc >> 8);
}

PresetResult preset_check_and_write() {
    unsigned char record[PRESET_RECORD_SIZE];
    preset_build_record(record);
    std::string path = preset_file_path();
    if (file_matches(path.c_str(), record)) return PresetResult::unchanged;
    return write_records(path.c_str(), record) ? PresetResult::written : PresetResult::failed;
}
