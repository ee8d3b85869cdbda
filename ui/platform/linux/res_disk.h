#pragma once
#include <QByteArray>
#include <cstddef>

#include "fat/fat_volume.h"

// The resource disk as drive "0:": a copy of the image in a RAM disk, mounted
// at start-up. Without it the program runs on with no pictures and the
// default font. UI thread only.

// Mounts the image carried in the program; false when it cannot be mounted.
bool res_disk_mount();
// Mounts a copy of another image in its place (a damaged one, say).
bool res_disk_mount_image(const unsigned char* image, size_t size);
// The mounted volume; null when the last mount failed.
FatVolume* res_disk_volume();
// The whole file at a disk path ("0:font/x.ttf"); empty when it is missing,
// empty, or cannot be read to its end.
QByteArray res_disk_read(const char* path);
