/*
 * Lets a test hand one frame to a simulated device and look at the answers as plain values. The
 * byte helpers build payloads, send() wraps one in a frame, and send_frame() gives it to the
 * device and passes the output to take(), which splits each frame into target, type and payload.
 * reply() is for requests that must have a single answer. The device lives as long as the test, so
 * earlier frames affect later ones.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "link/frame.h"
#include "link/frame_bytes.h"
#include "sim/sim_device.h"

using Entries = std::vector<std::pair<uint16_t, uint16_t>>;

inline Bytes text_bytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Leading number bytes, then a text: how names, lines and titles travel.
inline Bytes numbered(Bytes head, const std::string& text) {
    head.insert(head.end(), text.begin(), text.end());
    return head;
}

inline Bytes words(std::initializer_list<uint16_t> values) {
    // The high byte goes first: 900 is 0x0384 and becomes 03 84.
    Bytes b;
    for (uint16_t v : values) {
        b.push_back(uint8_t(v >> 8));
        b.push_back(uint8_t(v));
    }
    return b;
}

// One frame the device sent, taken apart.
struct Sent {
    SimTarget target;
    uint8_t type;
    Bytes payload;

    std::string text() const { return std::string(payload.begin(), payload.end()); }
    Entries entries() const {
        Entries e;
        // Adding 3 to i, not subtracting it from the unsigned size, keeps an empty payload from
        // wrapping around. Left-over bytes that make no whole entry are skipped.
        for (size_t i = 0; i + 3 < payload.size(); i += 4)
            e.emplace_back(uint16_t(payload[i] << 8 | payload[i + 1]), uint16_t(payload[i + 2] << 8 | payload[i + 3]));
        return e;
    }
};

// A device and the frames it sends for each frame given to it.
class DeviceTest : public ::testing::Test {
protected:
    explicit DeviceTest(const SimIdentity& identity = SimIdentity{}) : device(identity) {}

    std::vector<Sent> take(const SimOutput& out) {
        std::vector<Sent> sent;
        for (const SimFrame& f : out.frames) {
            EXPECT_TRUE(link_frame_exact(f.bytes.data(), f.bytes.size()));
            // The payload lies between three leading bytes (start, length, type) and two checksum
            // bytes.
            sent.push_back({f.target, f.bytes[2], Bytes(f.bytes.begin() + 3, f.bytes.end() - 2)});
        }
        return sent;
    }
    std::vector<Sent> send_frame(const Bytes& frame) {
        SimOutput out;
        device.handle(frame.data(), int(frame.size()), out);
        // This holds for the latest frame only; the next one overwrites it.
        meters_asked = out.meters_asked;
        return take(out);
    }
    std::vector<Sent> send(uint8_t type, const Bytes& payload) { return send_frame(frame_of(type, payload)); }
    std::vector<Sent> send_text(uint8_t type, const std::string& text) { return send(type, text_bytes(text)); }
    // The one frame a request was answered with.
    Sent reply(uint8_t type, const Bytes& payload) {
        std::vector<Sent> sent = send(type, payload);
        EXPECT_EQ(sent.size(), 1u);
        // The failed check above doesn't stop the test, so an empty list must not be indexed.
        return sent.empty() ? Sent{} : sent[0];
    }
    Sent reply_text(uint8_t type, const std::string& text) { return reply(type, text_bytes(text)); }

    SimDevice device;
    bool meters_asked = false;
};
