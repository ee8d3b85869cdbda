#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

// Scene files hold their JSON text XORed byte by byte with a fixed key: byte i
// with key byte i mod 128. No terminator is stored. The key is part of the file
// format: files written by any release must stay readable.

constexpr size_t SCENE_FILE_KEY_SIZE = 128;
extern const uint8_t SCENE_FILE_KEY[SCENE_FILE_KEY_SIZE];

// Scrambles in place; applying it twice gives the original bytes back.
void scene_file_xor(std::span<char> bytes);
