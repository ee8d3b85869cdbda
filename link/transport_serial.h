#pragma once
#include <cstddef>

// True while the serial transport holds an open port (main thread). A port that
// went away is closed by the next link_poll once its received bytes are taken.
bool link_serial_port_open();

// Bytes waiting in the port's send queue (main thread); 0 without a port.
size_t link_serial_send_queued();
