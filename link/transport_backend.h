#pragma once
#include <cstddef>
#include <cstdint>

// What each transport supplies to the dispatch in transport.cpp. All entries
// run on the main thread.
struct TransportOps {
    void (*open)();
    void (*close)();
    void (*send)(const uint8_t* bytes, size_t n);
    // Whether send would hand bytes on now (open, with somewhere to send).
    bool (*can_send)();
    // Takes up to max received bytes into out; 0 when none (or not open).
    // Sets *more when received bytes are (or may be) left behind.
    size_t (*receive)(uint8_t* out, size_t max, bool* more);
    // Most bytes handed to rx_queue() per link_poll.
    size_t chunk;
};

extern const TransportOps serial_transport;
extern const TransportOps udp_transport;
extern const TransportOps tcp_transport;
