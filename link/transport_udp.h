#pragma once
#include <netinet/in.h>

// The local address and port of the UDP transport's socket (main thread);
// all zero while no socket is open or before it is connected to a device.
sockaddr_in link_udp_local_address();
