/*
 * Builds one listing frame: the name field is encoded first because its size fixes the length,
 * then the head, name and checksum are appended in order.
 */
#include "sim/sim_media_listing.h"

#include "sim/sim_media_name.h"

namespace {

constexpr uint8_t LISTING_START = 0xAA;
constexpr size_t LISTING_HEAD = 12;  // start, length, kind, index, flags, unused, id
constexpr size_t LISTING_LENGTH_FIELD_END = 3;

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

}  // namespace

std::vector<uint8_t> sim_media_listing_frame(uint8_t kind, uint16_t index, uint8_t flags, uint32_t id,
                                             const std::string& name) {
    // Leaves 256 - 12 - 1 = 243 bytes for the name, the last 1 being the checksum.
    const SimMediaName field = sim_media_name_field(name, SIM_LISTING_MAX - LISTING_HEAD - 1);
    const size_t total = LISTING_HEAD + field.bytes.size() + 1;
    std::vector<uint8_t> frame;
    frame.reserve(total);
    frame.push_back(LISTING_START);
    // The length leaves out the start byte and itself: "a.mp3" makes 12 + 5 + 1 = 18 bytes in all,
    // so 15 is sent.
    put16(frame, static_cast<uint32_t>(total - LISTING_LENGTH_FIELD_END));
    frame.push_back(kind);
    put16(frame, index);
    frame.push_back(field.utf16 ? uint8_t(flags | SIM_LISTING_UTF16) : flags);
    frame.push_back(0);
    put16(frame, id >> 16);
    put16(frame, id);
    frame.insert(frame.end(), field.bytes.begin(), field.bytes.end());
    uint8_t sum = 0;
    for (const uint8_t b : frame) sum = static_cast<uint8_t>(sum + b);
    frame.push_back(sum);
    return frame;
}
