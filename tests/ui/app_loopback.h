#pragma once
#include <unistd.h>

#include <string>

// A loopback address of this test process's own (127.x.y.n, x.y from the
// process id), so simulators of tests running side by side, also from other
// build folders, never share an address and port.
inline std::string app_loopback(int n) {
    const unsigned pid = unsigned(getpid());
    return "127." + std::to_string((pid >> 8) & 0xFF) + "." + std::to_string(pid & 0xFF) + "." + std::to_string(2 + n);
}
