#pragma once
#include <cstdint>

// The device's media player: status, commands and the USB library scanner.
// Main thread only.

void media_init();
void media_on_status(const uint8_t* frame, int len);  // every received type-113 frame
void media_service();                                 // once per service round

const char* media_mode_name(int mode);
