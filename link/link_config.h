#pragma once
#include <atomic>
#include <cstdint>
#include <string>

// How the program reaches the device. Written at start-up (and by the device
// list and the product check); read by the transports.

enum LinkType : int {
    LINK_SERIAL = 1,
    LINK_UDP = 2,
    LINK_TCP = 3,
    LINK_NONE = 4,
    LINK_REFUSED = 5,  // a device of another product answered: nothing is sent or received
};

constexpr uint16_t DEVICE_UDP_PORT = 8086;
constexpr uint16_t DEVICE_TCP_PORT = 8087;

struct LinkConfig {
    int type = LINK_UDP;
    bool trace_tx = false;  // "S: " lines
    bool trace_rx = false;  // "R: " lines
    std::string serial_port = "/dev/ttyUSB0";
    int serial_speed = 128000;
    uint32_t tcp_address = 0x7F000001;  // 127.0.0.1, host byte order
    uint16_t tcp_port = DEVICE_TCP_PORT;
    uint16_t udp_port = DEVICE_UDP_PORT;
    // The device's IPv4 address for UDP, host byte order; 0 = none. Read by the receive thread.
    std::atomic<uint32_t> peer_address{0};
};

extern LinkConfig link_config;
