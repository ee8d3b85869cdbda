#pragma once
#include <cstddef>

// The resource disk, made at build time from the pictures and the UI font: a
// 2,621,440-byte FAT12 image behind a master boot record.
extern const unsigned char kelvora_resdisk[];
extern const size_t kelvora_resdisk_size;
