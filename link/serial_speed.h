#pragma once

// Sets input and output speed of a terminal to any bit rate (128000 included)
// through the kernel's arbitrary-speed interface. False when the device refuses.
bool serial_speed_set(int fd, int speed);
