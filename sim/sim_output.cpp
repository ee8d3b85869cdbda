/*
 * Builds payloads and queues them as finished frames in a SimOutput. Both gatherers collect until
 * a frame is full, then hand it to sim_send; their destructors send the rest. The SimOutput must
 * therefore outlive them.
 */
#include "sim/sim_output.h"

#include <algorithm>

#include "link/frame.h"

namespace {

constexpr size_t MAX_ENTRIES = 60;
constexpr size_t ENTRY_SIZE = 4;
constexpr size_t MAX_PAYLOAD = FRAME_MAX_PAYLOAD;

}  // namespace

void sim_put16(SimPayload& payload, uint16_t value) {
    payload.push_back(uint8_t(value >> 8));
    payload.push_back(uint8_t(value));
}

void sim_put_text(SimPayload& payload, const std::string& text, size_t max) {
    // Stays 0 when the payload is already past the limit, where the unsigned subtraction would
    // wrap to a huge number.
    const size_t room = payload.size() < MAX_PAYLOAD ? MAX_PAYLOAD - payload.size() : 0;
    const size_t n = std::min({text.size(), max, room});
    payload.insert(payload.end(), text.begin(), text.begin() + long(n));
}

void sim_send(SimOutput& out, SimTarget target, uint8_t type, const SimPayload& payload) {
    const int len = int(std::min(payload.size(), MAX_PAYLOAD));
    // The frame takes 5 bytes besides its payload.
    std::vector<uint8_t> bytes(size_t(len) + 5);
    link_frame_build(bytes.data(), int(bytes.size()), type, payload.data(), len);
    out.frames.push_back({target, std::move(bytes)});
}

void SimEntryFrames::add(uint16_t id, uint16_t value) {
    sim_put16(payload_, id);
    sim_put16(payload_, value);
    // The 60th entry makes 60 * 4 = 240 bytes and sends them at once.
    if (payload_.size() == MAX_ENTRIES * ENTRY_SIZE) flush();
}

void SimEntryFrames::flush() {
    if (payload_.empty()) return;
    sim_send(out_, target_, type_, payload_);
    payload_.clear();
}

void SimTextFrames::line(const std::string& key, const std::string& value) {
    std::string text = key + "=" + value;
    // The 1 is the joining line feed. A line too long for any frame goes alone, and sim_send cuts
    // it.
    if (!text_.empty() && text_.size() + 1 + text.size() > MAX_PAYLOAD) flush();
    if (!text_.empty()) text_ += '\n';
    text_ += text;
}

void SimTextFrames::flush() {
    if (text_.empty()) return;
    sim_send(out_, target_, type_, SimPayload(text_.begin(), text_.end()));
    text_.clear();
}
