/*
 * Works out at compile time what each slot holds and answers lookups from the finished table.
 * build_table() first gives every slot a system entry, then lays the channel blocks over it,
 * asking each block's type function for the value type of a code. The single-field lookups all go
 * through slot_info(), which also handles slots past the end.
 */
#include "slot_info.h"

#include <array>

#include "dc_store.h"

namespace {

// Exists only between the type functions and build_table(), which turns it into an all-zero entry;
// it never reaches the table.
constexpr uint8_t UNREGISTERED = 0xFF;

constexpr uint8_t input_type(int p) {
    switch (p) {
        case 4:
        case 34:
            return UNREGISTERED;
        case 2:
        case 27:
        case 29:
        case 36:
        case 37:
            return 1;
        case 3:
            return 5;
        case 5:
            return 6;
        case 6:
            return 8;
        case 7:
            return 7;
        case 8:
            return 3;
        case 11:
            return 2;
        case 12:
            return 15;
        case 28:
            return 4;
        case 30:
            return 12;
        case 31:
            return 11;
        case 32:
            return 13;
        case 33:
            return 10;
        case 35:
            return 14;
        case 38:
            return 17;
        case 39:
            return 19;
        case 40:
            return 18;
        case 41:
            return 20;
        default:
            break;
    }
    if (p >= 13 && p <= 26) return 16;
    if (p >= 42 && p <= 57) {
        constexpr uint8_t band[4] = {0, 21, 22, 23};
        // The four codes of a band repeat the same types: code 47 gives (47 - 42) % 4 = 1, so type
        // 21.
        return band[(p - 42) % 4];
    }
    return p <= 57 ? 0 : UNREGISTERED;
}

constexpr uint8_t aux_type(int p) {
    switch (p) {
        case 62:
            return 15;
        case 63:
            return 36;
        case 64:
        case 66:
            return 0;
        case 65:
            return 37;
        case 67:
            return 35;
        case 68:
        case 77:
        case 78:
            return 1;
        case 69:
            return 12;
        case 70:
            return 11;
        case 71:
            return 13;
        case 72:
            return 10;
        case 73:
            return 14;
        case 74:
        case 75:
            return 16;
        case 79:
            return 17;
        case 80:
            return 19;
        case 81:
            return 18;
        case 82:
            return 20;
        default:
            break;
    }
    if (p >= 83 && p <= 110) {
        constexpr uint8_t band[4] = {0, 21, 22, 23};
        // Seven bands of four codes: code 90 gives (90 - 83) % 4 = 3, so type 23.
        return band[(p - 83) % 4];
    }
    return UNREGISTERED;  // 76 and 111..170
}

// CODE_FX_PRESET (216) lies past this block; its slots 3061 and 3062 get type 29 from
// system_type().
constexpr uint8_t fx_type(int p) {
    if (p == 171) return 15;
    if (p == 172) return 0;
    if (p >= 173 && p <= 184) return 16;
    if (p == 185 || p == 186) return 1;
    switch (p) {
        case 187:
            return 17;
        case 188:
            return 19;
        case 189:
            return 18;
        case 190:
            return 20;
        case 211:
            return 24;
        case 212:
            return 25;
        case 213:
            return 26;
        case 214:
            return 27;
        case 215:
            return 28;
        default:
            return UNREGISTERED;  // 191..210
    }
}

constexpr uint8_t dca_type(int p) {
    if (p == 217 || p == 219) return 1;
    // Type 15 is shared by the fader codes of inputs, AUX, FX and DCA; surface_fader_index()
    // relies on it to pick out fader slots.
    if (p == 218) return 15;
    if (p == 220) return 16;
    return 0;
}

// Called for every slot, but the result lasts only for slots that no channel block covers.
constexpr uint8_t system_type(int slot) {
    switch (slot) {
        case 2767:
            return 16;
        case 2769:
            return 1;
        case 2771:
            return 21;
        case 2772:
            return 15;
        case 2781:
        case 2782:
            return 16;
        case 3061:
        case 3062:
            return 29;
        default:
            return slot >= 2773 && slot <= 2778 ? 16 : 0;
    }
}

// One run of slots for a channel kind. In each row the stride equals the number of codes,
// last_code - first_code + 1, so the channels follow one another without gaps or overlap.
struct Block {
    uint8_t kind;
    int channels;
    int base;  // slot = base + stride * channel + code
    int stride;
    int first_code;
    int last_code;
    uint8_t (*type_of)(int code);
};

constexpr uint8_t mute_group_type(int p) { return p == 226 ? 1 : 0; }
constexpr uint8_t phantom_group_type(int p) { return p == 231 ? 1 : 0; }

// Bases and strides are the same numbers as in slot_of(); change both together, or lookups and
// addresses no longer agree. A base is not the first slot: AUX starts at 1614 + 62 = 1676, right
// after the last input slot, 1675.
constexpr Block blocks[] = {
    {KIND_INPUT, 26, 64, 62, 0, 61, input_type},
    {KIND_AUX, 10, 1614, 109, 62, 170, aux_type},
    {KIND_FX, 2, 2692, 45, 171, 215, fx_type},
    {KIND_DCA, 4, 2766, 9, 217, 225, dca_type},
    {KIND_MUTE_GROUP, 4, 2795, 5, 226, 230, mute_group_type},
    {KIND_PHANTOM_GROUP, 4, 2811, 3, 231, 233, phantom_group_type},
};

constexpr std::array<SlotInfo, DC_SLOT_COUNT> build_table() {
    std::array<SlotInfo, DC_SLOT_COUNT> t{};
    // Has to come before the blocks, which overwrite their own slots.
    for (int s = 0; s < DC_SLOT_COUNT; ++s) t[s] = {0, KIND_SYSTEM, 0, system_type(s)};
    for (const Block& b : blocks) {
        for (int c = 0; c < b.channels; ++c) {
            for (int p = b.first_code; p <= b.last_code; ++p) {
                // Main L is AUX channel 8, so its fader code 62 lands on 1614 + 109 * 8 + 62 =
                // 2548, SLOT_MAIN_L_FADER.
                int slot = b.base + b.stride * c + p;
                uint8_t type = b.type_of(p);
                t[slot] = type == UNREGISTERED ? SlotInfo{0, KIND_SYSTEM, 0, 0}
                                               : SlotInfo{uint8_t(c), b.kind, uint8_t(p), type};
            }
        }
    }
    return t;
}

// Evaluated by the compiler, so a block row reaching past DC_SLOT_COUNT stops the build instead of
// writing outside the array.
constexpr std::array<SlotInfo, DC_SLOT_COUNT> table = build_table();

}  // namespace

// A slot past the end gives the same zeros as an unregistered code, so callers need no range check
// of their own but cannot tell the two apart.
SlotInfo slot_info(uint16_t slot) { return slot < DC_SLOT_COUNT ? table[slot] : SlotInfo{0, 0, 0, 0}; }
uint8_t slot_channel(uint16_t slot) { return slot_info(slot).channel; }
uint8_t slot_kind(uint16_t slot) { return slot_info(slot).kind; }
uint8_t slot_code(uint16_t slot) { return slot_info(slot).code; }
uint8_t slot_type(uint16_t slot) { return slot_info(slot).type; }
