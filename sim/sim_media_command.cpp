/*
 * Recognises a media command by its payload length, then by fixed marker bytes, and returns it as
 * a SimMediaCommand. It keeps no state; whatever does not match exactly yields a
 * default-constructed command.
 */
#include "sim/sim_media_command.h"

namespace {

constexpr uint8_t SPDIF_INPUTS = 3;

// The three lengths differ, so the length alone selects the parser. Each parser then indexes its
// bytes unchecked and must be called with exactly that length.
constexpr size_t SHORT_LEN = 3;
constexpr size_t NEXT_ITEM_LEN = 6;
constexpr size_t ID_LEN = 9;

SimMediaCommand op_of(SimMediaOp op) {
    SimMediaCommand command;
    command.op = op;
    return command;
}

SimMediaCommand mode_of(uint8_t mode, uint8_t input = 0) {
    SimMediaCommand command = op_of(SimMediaOp::select_mode);
    command.mode = mode;
    command.input = input;
    return command;
}

// Three bytes: 00 00 code, or i+1 00 C3 for the S/PDIF input i.
SimMediaCommand parse_short(const uint8_t* p) {
    if (p[1] != 0) return {};
    // Tested before the check of p[0] below, because this is the one short form whose first byte
    // is not 0. 02 00 C3 selects input 1.
    if (p[2] == 0xC3)
        return p[0] >= 1 && p[0] <= SPDIF_INPUTS ? mode_of(SIM_MEDIA_MODE_SPDIF, uint8_t(p[0] - 1)) : SimMediaCommand{};
    if (p[0] != 0) return {};
    switch (p[2]) {
        case 0xA8:
            return mode_of(SIM_MEDIA_MODE_PLAYER);
        case 0xC8:
            return mode_of(SIM_MEDIA_MODE_RECORDER);
        case 0xC7:
            return mode_of(SIM_MEDIA_MODE_BLUETOOTH);
        case 0xB5:
            return mode_of(SIM_MEDIA_MODE_USB_AUDIO);
        case 0xA0:
            return op_of(SimMediaOp::play);
        case 0xA1:
            return op_of(SimMediaOp::pause);
        case 0xA4:
            return op_of(SimMediaOp::previous);
        case 0xA6:
            return op_of(SimMediaOp::next);
        case 0xA2:
            return op_of(SimMediaOp::bt_play_pause);
        case 0xAA:
            return op_of(SimMediaOp::repeat);
        case 0xE0:
            return op_of(SimMediaOp::record);
        default:
            return {};
    }
}

// x low, x high, D1, 08, 00, D0.
SimMediaCommand parse_next_item(const uint8_t* p) {
    if (p[2] != 0xD1 || p[3] != 0x08 || p[4] != 0x00 || p[5] != 0xD0) return {};
    SimMediaCommand command = op_of(SimMediaOp::next_item);
    // Low byte first: 05 01 gives 0x0105, or 261.
    command.value = uint32_t(p[1]) << 8 | p[0];
    return command;
}

// b2, b3, D1, b0, b1, D2, kind, 00, D0 with kind 01 = play file, 02 = enter folder.
SimMediaCommand parse_id(const uint8_t* p) {
    if (p[2] != 0xD1 || p[5] != 0xD2 || p[7] != 0x00 || p[8] != 0xD0) return {};
    SimMediaCommand command;
    if (p[6] == 0x01)
        command.op = SimMediaOp::play_file;
    else if (p[6] == 0x02)
        command.op = SimMediaOp::enter_folder;
    else
        return {};
    // The high half comes first, each half low byte first: 01 00 D1 02 03 ... gives 0x00010302.
    // Widening before the shift keeps a high byte of 0x80 or more out of the sign bit of an int.
    command.value = uint32_t(p[1]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[4]) << 8 | p[3];
    return command;
}

}  // namespace

SimMediaCommand sim_media_parse_command(const uint8_t* payload, size_t len) {
    // Checked ahead of the length, since the parsers read the payload directly.
    if (payload == nullptr) return {};
    switch (len) {
        case SHORT_LEN:
            return parse_short(payload);
        case NEXT_ITEM_LEN:
            return parse_next_item(payload);
        case ID_LEN:
            return parse_id(payload);
        default:
            return {};
    }
}
