/*
 * Packs the player commands into payloads for media_command, so each one sent also starts the
 * hold-off anew.
 */
#include <cstdint>

#include "media/media.h"

namespace {

// The one-byte commands travel as 00 00 code.
enum MediaKey : uint8_t {
    KEY_PLAY = 0xA0,
    KEY_PAUSE = 0xA1,
    KEY_BT_PLAY_PAUSE = 0xA2,
    KEY_PREVIOUS = 0xA4,
    KEY_NEXT = 0xA6,
    KEY_PLAYER = 0xA8,
    KEY_REPEAT = 0xAA,
    KEY_USB_AUDIO = 0xB5,
    KEY_BLUETOOTH = 0xC7,
    KEY_RECORDER = 0xC8,
    KEY_RECORD = 0xE0,
};

constexpr uint8_t KEY_SPDIF = 0xC3;
constexpr int SPDIF_INPUTS = 3;

void key(uint8_t code, uint8_t argument = 0) {
    const uint8_t payload[] = {argument, 0x00, code};
    media_command(payload, sizeof payload);
}

}  // namespace

void media_select_player() { key(KEY_PLAYER); }
void media_select_recorder() { key(KEY_RECORDER); }
void media_select_bluetooth() { key(KEY_BLUETOOTH); }
void media_select_usb_audio() { key(KEY_USB_AUDIO); }

void media_select_spdif(int input) {
    // Inputs 0 to 2 travel as 1 to 3 in the argument byte; any other number sends nothing and
    // starts no hold-off.
    if (input >= 0 && input < SPDIF_INPUTS) key(KEY_SPDIF, uint8_t(input + 1));
}

void media_play() { key(KEY_PLAY); }
void media_pause() { key(KEY_PAUSE); }
void media_previous() { key(KEY_PREVIOUS); }
void media_next() { key(KEY_NEXT); }
void media_bt_play_pause() { key(KEY_BT_PLAY_PAUSE); }
void media_repeat() { key(KEY_REPEAT); }
void media_record() { key(KEY_RECORD); }

void media_play_file(uint32_t file_id) {
    const uint8_t b0 = uint8_t(file_id), b1 = uint8_t(file_id >> 8), b2 = uint8_t(file_id >> 16),
                  b3 = uint8_t(file_id >> 24);
    // The id goes out as two 16-bit halves, the high half first and each half low byte first:
    // 0x11223344 gives 22 11 D1 44 33 D2.
    const uint8_t payload[] = {b2, b3, 0xD1, b0, b1, 0xD2, 0x01, 0x00, 0xD0};
    media_command(payload, sizeof payload);
}
