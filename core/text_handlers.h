#pragma once
#include <cstddef>

// Received key=value texts; text holds len bytes and need not be terminated.
void text_values_handler(const char* text, size_t len);   // type 57: answers to queries
void text_results_handler(const char* text, size_t len);  // type 58: command results

// The name a device calling itself "unnamed" is given.
constexpr const char* DEFAULT_DEVICE_NAME = "KELVORA";
