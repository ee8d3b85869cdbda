#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "core/dc_store.h"
#include "link/rx_queue.h"

// Another control client of the simulator over UDP, as a second program on the
// same mixer: it keeps its own copy of the data center, writes slots and sends
// each write again every 120 ms until the device echoes its value, and takes and
// echoes the change frames. A pending write keeps its value in the copy: the
// device applies it when it next arrives. Driven by pump(); nothing blocks
// longer than the wait it is given.
class SecondClient {
public:
    SecondClient(const char* address, unsigned port);
    ~SecondClient();
    SecondClient(const SecondClient&) = delete;
    SecondClient& operator=(const SecondClient&) = delete;

    bool open() const { return fd_ >= 0; }

    // Sends a request and handles what arrives until a frame of reply_type
    // comes, or timeout_ms pass (false).
    bool exchange(uint8_t type, const uint8_t* payload, int len, uint8_t reply_type, int timeout_ms);
    // Reads every slot into the copy, 60 a request, one request at a time,
    // asking again after 250 ms without an answer; pump() carries it on.
    void start_read();
    bool reading() const { return read_first_ < DC_SLOT_COUNT; }
    // start_read, then pump until the read is over; false when timeout_ms pass first.
    bool read_all(int timeout_ms);

    void write(uint16_t slot, uint16_t value);
    // Handles what has arrived (waiting up to wait_ms for it) and sends the writes that are due.
    void pump(int wait_ms = 0);
    bool writes_pending() const { return !pending_.empty(); }

    const std::vector<uint16_t>& values() const { return values_; }

private:
    struct Pending {
        uint16_t value;
        uint32_t next_send;
    };
    void send_frame(uint8_t type, const uint8_t* payload, int len);
    void send_write(uint16_t slot, uint16_t value);
    void send_read();
    // Takes the datagrams that came, waiting up to wait_ms for the first; the types of their frames.
    std::vector<uint8_t> receive(int wait_ms);
    void handle(const uint8_t* frame, int len);

    int fd_ = -1;
    RxQueue rx_;
    std::vector<uint16_t> values_;
    std::map<uint16_t, Pending> pending_;
    int read_first_ = DC_SLOT_COUNT;  // first slot of the read request awaiting its reply
    uint32_t read_sent_ = 0;
};
