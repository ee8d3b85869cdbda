#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "link/link_config.h"

// The device search: identify requests to a list of IPv4 addresses, and the
// mixers of this product that answer. Addresses are in host byte order.

constexpr size_t DISCOVER_MAX_DEVICES = 256;
constexpr size_t DEVICE_NAME_MAX = 31;

struct FoundDevice {
    uint32_t address;
    char name[DEVICE_NAME_MAX + 1];
};

struct AdapterAddress {
    std::string name;
    uint32_t address;
};

// The broadcast address of every adapter, from its first IPv4 address with the
// last part made 255; adapters named like "VMware" and 0.0.0.0 are left out.
std::vector<uint32_t> discover_broadcasts(const std::vector<AdapterAddress>& adapters);

// The IPv4 addresses of a comma-separated list; entries that are not one are skipped.
std::vector<uint32_t> discover_parse_list(const char* list);

// The machine's adapters that are up, without loopback.
std::vector<AdapterAddress> discover_adapters();

// Where to ask: the list in the environment variable KELVORA_DISCOVER when it is
// set, else the list of the DISCOVER setting when not empty, else the adapters'
// broadcast addresses.
std::vector<uint32_t> discover_targets(const char* setting);

// Sends the identify request to every target and lists the answering mixers in
// the order their first answer came. Blocks for 200 ms, then on until 200 ms
// pass without a datagram, never longer than 3 s; each datagram is read as it
// arrives, so no amount of junk hides an answer within that time.
void discover_search(const std::vector<uint32_t>& targets, std::vector<FoundDevice>& devices,
                     uint16_t port = DEVICE_UDP_PORT);
