#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Frames the simulated device sends in answer to one event, each with the
// clients it goes to. The server routes them; the device logic never sees a socket.

enum class SimTarget : uint8_t {
    SENDER,         // the client whose frame is being handled
    OTHERS,         // every client but the sender
    ALL,            // every client
    METER_CLIENTS,  // clients that asked for a meter slot a short while ago
};

struct SimFrame {
    SimTarget target;
    std::vector<uint8_t> bytes;
};

struct SimOutput {
    std::vector<SimFrame> frames;
    bool meters_asked = false;  // the handled read request named a meter slot
};

// The device's own value changes; the program echoes each one back.
constexpr uint8_t SIM_TYPE_CHANGED = 37;

using SimPayload = std::vector<uint8_t>;

void sim_put16(SimPayload& payload, uint16_t value);  // big-endian
// Appends up to max bytes of text (less when the payload would pass a frame's limit).
void sim_put_text(SimPayload& payload, const std::string& text, size_t max);

// Builds one frame; payloads beyond a frame's limit are cut.
void sim_send(SimOutput& out, SimTarget target, uint8_t type, const SimPayload& payload);

// Gathers (id, value) entries into frames of at most 60 entries; what is left
// goes out when the gatherer ends.
class SimEntryFrames {
public:
    SimEntryFrames(SimOutput& out, SimTarget target, uint8_t type) : out_(out), target_(target), type_(type) {}
    ~SimEntryFrames() { flush(); }
    SimEntryFrames(const SimEntryFrames&) = delete;
    SimEntryFrames& operator=(const SimEntryFrames&) = delete;

    void add(uint16_t id, uint16_t value);
    void flush();  // sends the entries gathered so far

private:
    SimOutput& out_;
    SimTarget target_;
    uint8_t type_;
    SimPayload payload_;
};

// Gathers key=value lines into texts of type 57 or 58, joined by line feeds;
// a line that would pass a frame's limit starts the next frame.
class SimTextFrames {
public:
    SimTextFrames(SimOutput& out, SimTarget target, uint8_t type) : out_(out), target_(target), type_(type) {}
    ~SimTextFrames() { flush(); }
    SimTextFrames(const SimTextFrames&) = delete;
    SimTextFrames& operator=(const SimTextFrames&) = delete;

    void line(const std::string& key, const std::string& value);
    void flush();  // sends the lines gathered so far

private:
    SimOutput& out_;
    SimTarget target_;
    uint8_t type_;
    std::string text_;
};
