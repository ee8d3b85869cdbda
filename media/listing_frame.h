#pragma once
#include <cstddef>
#include <cstdint>

#include "media/media.h"

// Listing frames of the media stream: 0xAA, L (high byte first), L bytes; the
// last byte is the 8-bit sum of all bytes before it.

constexpr uint8_t LISTING_START = 0xAA;
constexpr size_t LISTING_HEADER = 3;  // start byte and length
constexpr size_t LISTING_FRAME_MAX = 256;

enum ListingKind : uint8_t {
    LISTING_PLAYING_FILE = 0,
    LISTING_EMPTY_FOLDER = 2,
};

constexpr uint8_t LISTING_IS_FILE = 0x01;
constexpr uint8_t LISTING_LAST = 0x40;  // last item of its folder
constexpr uint8_t LISTING_UTF16 = 0x80;

struct ListingItem {
    uint8_t kind;
    uint8_t flags;
    uint16_t index;
    uint8_t id[4];
    char name[MEDIA_NAME_MAX + 1];
};

// Total length of the frame whose 3 header bytes are given.
size_t listing_frame_length(const uint8_t* header);
// True when the last of the len bytes (len >= 1) is the sum of the others.
bool listing_checksum_ok(const uint8_t* frame, size_t len);
// Reads the fields of a whole frame with a good checksum; false when it is too
// short to hold them.
bool listing_item_parse(const uint8_t* frame, size_t len, ListingItem* item);
// The item id read high byte first.
uint32_t listing_file_id(const ListingItem& item);
