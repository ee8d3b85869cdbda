#pragma once
#include <cstddef>

// Paths on the resource disk. Both functions write one shared buffer and
// return it; the next call overwrites it. UI thread only.

constexpr size_t RES_PATH_SIZE = 256;

// "0:" and the relative path: "res/media/img_usb_music.png" gives
// "0:res/media/img_usb_music.png". "" when the result does not fit the buffer.
const char* res_path(const char* relative);

// The first file of the disk's font folder whose name ends in ".ttf" in any
// case, as "0:font/" and its name; "" when there is none or no disk.
const char* font_path();
