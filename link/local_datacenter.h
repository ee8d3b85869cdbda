#pragma once
#include <cstdint>

// A data center on this machine answers read requests on loopback port 8086;
// we ask it from loopback port 1080.
struct LocalEndpoint {
    uint16_t own_port = 1080;
    uint16_t device_port = 8086;
};

// Up to three tries of 100 ms; false when nothing answered or the bind failed.
bool local_datacenter_test(const LocalEndpoint& ep = LocalEndpoint{});
// Waits until three valid answers have arrived; false at once when the bind fails.
bool local_datacenter_wait(const LocalEndpoint& ep = LocalEndpoint{});
