#pragma once
#include <cstdint>

// Level words of faders, sends and solo pairs: bits 0-13 level, bit 14 off, bit 15 PRE.
constexpr uint16_t LEVEL_MASK = 0x3FFF;
constexpr uint16_t LEVEL_OFF_BIT = 0x4000;
constexpr uint16_t LEVEL_PRE_BIT = 0x8000;
constexpr uint16_t LEVEL_FLAGS = 0xC000;
constexpr uint16_t LEVEL_UNITY = 1200;  // 0 dB

constexpr uint16_t send_on(uint16_t v) { return uint16_t((v & LEVEL_FLAGS) | LEVEL_UNITY); }
constexpr uint16_t send_off(uint16_t v) { return uint16_t(v & LEVEL_FLAGS); }
constexpr bool send_active(uint16_t v) { return !(v & LEVEL_OFF_BIT) && (v & LEVEL_MASK) != 0; }
constexpr uint16_t bit15_set(uint16_t v) { return uint16_t(v | LEVEL_PRE_BIT); }
constexpr uint16_t bit15_clear(uint16_t v) { return uint16_t(v & ~LEVEL_PRE_BIT); }
constexpr bool bit15_test(uint16_t v) { return (v & LEVEL_PRE_BIT) != 0; }
