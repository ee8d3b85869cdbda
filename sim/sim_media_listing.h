#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Listing frames of the media stream: 0xAA, L (high byte first), kind, item
// index (high first), flags, one unused byte, the 4-byte id (high first), the
// name, and the 8-bit sum of every byte before it; L + 3 bytes in all.

constexpr uint8_t SIM_LISTING_NOTICE = 0;  // the file now playing
constexpr uint8_t SIM_LISTING_ITEM = 1;
constexpr uint8_t SIM_LISTING_EMPTY = 2;  // the folder entered has no items

constexpr uint8_t SIM_LISTING_FILE = 0x01;
constexpr uint8_t SIM_LISTING_LAST = 0x40;
constexpr uint8_t SIM_LISTING_UTF16 = 0x80;  // set by the builder for non-ASCII names

constexpr size_t SIM_LISTING_MAX = 256;  // longer names are cut to keep frames within this

std::vector<uint8_t> sim_media_listing_frame(uint8_t kind, uint16_t index, uint8_t flags, uint32_t id,
                                             const std::string& name);
