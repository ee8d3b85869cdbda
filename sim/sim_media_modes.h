#pragma once
#include <cstdint>

// Player modes and states as the media status reports them.

constexpr uint8_t SIM_MEDIA_MODE_NONE = 0;
constexpr uint8_t SIM_MEDIA_MODE_PLAYER = 2;  // the USB disk
constexpr uint8_t SIM_MEDIA_MODE_RECORDER = 5;
constexpr uint8_t SIM_MEDIA_MODE_BLUETOOTH = 6;
constexpr uint8_t SIM_MEDIA_MODE_USB_AUDIO = 9;
constexpr uint8_t SIM_MEDIA_MODE_SPDIF = 10;  // the state is then the input, 0..2

constexpr uint8_t SIM_MEDIA_STATE_STOPPED = 1;
constexpr uint8_t SIM_MEDIA_STATE_PLAYING = 2;
constexpr uint8_t SIM_MEDIA_STATE_PAUSED = 3;
constexpr uint8_t SIM_MEDIA_STATE_RECORDING = 5;
