// Kept apart from <termios.h>: the kernel's termios2 definitions clash with it.
#include "link/serial_speed.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

bool serial_speed_set(int fd, int speed) {
    if (speed <= 0) return false;
    termios2 tio{};
    if (ioctl(fd, TCGETS2, &tio) != 0) return false;
    tio.c_cflag &= ~tcflag_t(CBAUD | (CBAUD << IBSHIFT));
    tio.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    tio.c_ispeed = speed_t(speed);
    tio.c_ospeed = speed_t(speed);
    return ioctl(fd, TCSETS2, &tio) == 0;
}
