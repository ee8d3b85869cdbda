/*
 * Measures, checks and decodes one listing frame, copying its fixed-offset fields and its
 * variable-length name into a ListingItem. The parser looks at neither the start byte nor the
 * checksum, so a caller has to check those first.
 */
#include "media/listing_frame.h"

#include <algorithm>
#include <cstring>

#include "media/utf16.h"

namespace {

constexpr size_t KIND_OFFSET = 3;
constexpr size_t INDEX_OFFSET = 4;
constexpr size_t FLAGS_OFFSET = 6;
constexpr size_t ID_OFFSET = 8;
constexpr size_t NAME_OFFSET = 12;

// Bytes up to a zero byte or the end, at most MEDIA_NAME_MAX of them.
void copy_plain_name(const uint8_t* bytes, size_t len, char* out) {
    const size_t kept = std::min(len, size_t(MEDIA_NAME_MAX));
    const void* zero = std::memchr(bytes, 0, kept);
    const size_t n = zero ? size_t(static_cast<const uint8_t*>(zero) - bytes) : kept;
    std::memcpy(out, bytes, n);
    out[n] = 0;
}

}  // namespace

// Header AA 00 0A gives 10 + 3 = 13 bytes, the shortest frame listing_item_parse accepts.
size_t listing_frame_length(const uint8_t* header) { return (size_t(header[1]) << 8 | header[2]) + LISTING_HEADER; }

bool listing_checksum_ok(const uint8_t* frame, size_t len) {
    uint8_t sum = 0;
    for (size_t i = 0; i + 1 < len; ++i) sum = uint8_t(sum + frame[i]);
    return sum == frame[len - 1];
}

bool listing_item_parse(const uint8_t* frame, size_t len, ListingItem* item) {
    if (len < NAME_OFFSET + 1) return false;
    item->kind = frame[KIND_OFFSET];
    item->index = uint16_t(frame[INDEX_OFFSET] << 8 | frame[INDEX_OFFSET + 1]);
    item->flags = frame[FLAGS_OFFSET];
    std::memcpy(item->id, frame + ID_OFFSET, sizeof item->id);
    const uint8_t* name = frame + NAME_OFFSET;
    // The checksum byte at the end is not part of the name; a 13-byte frame has an empty one.
    const size_t name_len = len - 1 - NAME_OFFSET;
    if (item->flags & LISTING_UTF16)
        utf16le_to_utf8(name, name_len, item->name, MEDIA_NAME_MAX);
    else
        copy_plain_name(name, name_len, item->name);
    return true;
}

uint32_t listing_file_id(const ListingItem& item) {
    return uint32_t(item.id[0]) << 24 | uint32_t(item.id[1]) << 16 | uint32_t(item.id[2]) << 8 | item.id[3];
}
