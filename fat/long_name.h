#pragma once
#include <cstddef>
#include <cstdint>

// Gathers the VFAT long-name entries that precede a short entry. They come
// last part first: the first carries 0x40 and the count n (1..20), the others
// count down to 1, every one with the checksum of the short entry they belong
// to. Anything out of order spoils the name and the short name is used.

constexpr int LONG_NAME_MAX_PARTS = 20;
constexpr int LONG_NAME_UNITS_PER_PART = 13;

struct LongName {
    uint16_t units[LONG_NAME_MAX_PARTS * LONG_NAME_UNITS_PER_PART] = {};
    uint8_t parts = 0;     // of the sequence being gathered
    uint8_t expected = 0;  // the next part number; 0 once part 1 is in
    uint8_t checksum = 0;
    bool active = false;
};

void long_name_reset(LongName& name);
// Takes one entry with the long-name attribute.
void long_name_take(LongName& name, const uint8_t entry[32]);
// The gathered name of the short entry that follows, in UTF-8 into out; false
// when there is none, it is incomplete, its checksum differs, it holds a
// character that names cannot hold, or it does not fit.
bool long_name_finish(const LongName& name, const uint8_t short_entry[32], char* out, size_t size);
