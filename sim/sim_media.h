#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The simulated mixer's media player: answers type-114 media commands and
// produces type-113 frames (regular status, time information, and listings of
// the USB disk, a real directory, carried in 0x82 stream frames).
class SimMedia {
public:
    SimMedia();
    ~SimMedia();
    SimMedia(const SimMedia&) = delete;
    SimMedia& operator=(const SimMedia&) = delete;

    void plug(const std::string& directory);  // the USB disk appears
    void pull();                              // and goes away
    bool plugged() const;
    // A phone connects to or leaves the Bluetooth input (connected at first).
    void connect_phone(bool on);

    // One received type-114 payload.
    void on_command(const uint8_t* payload, size_t len, uint32_t now_ms);
    // Appends the complete type-113 frames due by now (status about every 500 ms,
    // pending listing data as soon as asked for).
    void poll(uint32_t now_ms, std::vector<std::vector<uint8_t>>& frames);
    // Appends the listing data waiting now, as the answer to a command.
    void answer(std::vector<std::vector<uint8_t>>& frames);

private:
    struct State;
    State* state_;
};
