#pragma once

// Opens a serial device (a path under /dev/) for exclusive use in raw mode:
// 8 data bits, no parity, one stop bit, no flow control, non-blocking reads.
// Returns the descriptor, or -1 on failure. A pseudo-terminal that does not
// take the speed is still opened.
int serial_port_open(const char* path, int speed);
