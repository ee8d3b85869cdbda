/*
 * Opens a serial device and readies it for raw traffic, closing the descriptor again if a step
 * fails.
 */
#include "link/serial_port.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>

#include "link/serial_speed.h"

namespace {

// Unix98 pseudo-terminal slaves have majors 136..143.
bool is_pty(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return false;
    const unsigned major_number = major(st.st_rdev);
    return S_ISCHR(st.st_mode) && major_number >= 136 && major_number <= 143;
}

bool set_raw_8n1(int fd) {
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) return false;
    cfmakeraw(&tio);
    // cfmakeraw leaves the stop bits and hardware flow control as they were, so an earlier user's
    // settings are cleared here.
    tio.c_cflag &= ~tcflag_t(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY);
    return tcsetattr(fd, TCSANOW, &tio) == 0;
}

}  // namespace

int serial_port_open(const char* path, int speed) {
    if (std::strncmp(path, "/dev/", 5) != 0) return -1;
    const int fd = open(path, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    // is_pty() is asked only after the speed was refused; for any other device that refusal fails
    // the open.
    const bool ok = ioctl(fd, TIOCEXCL) == 0 && set_raw_8n1(fd) && (serial_speed_set(fd, speed) || is_pty(fd));
    if (!ok) {
        close(fd);
        return -1;
    }
    // Discards bytes received before the settings above took effect.
    tcflush(fd, TCIOFLUSH);
    return fd;
}
