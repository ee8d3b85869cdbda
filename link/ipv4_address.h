#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstdint>

// The socket address of an IPv4 address and a port, both given in host byte order.
inline sockaddr_in ipv4_address(uint32_t address, uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(address);
    return a;
}
