/*
 * Turns a channel kind, channel and parameter code into a slot number, and channels into position
 * numbers and back. slot_of() first sends the code through own_code(), so callers can use the
 * generic fader, on and solo codes for the four kinds that have them. position_bank() answers from
 * a table that is built once by running scr_bank_table through position_of(), so the bank lists
 * are the one place that decides which bank a channel is in.
 */
#include "slot_address.h"

#include <array>

#include "slot_info.h"
#include "slots.h"

namespace {

// The kind's own code for a generic fader, on or solo code.
int own_code(int kind, int code) {
    // Rows go by kind, with row 0 as filler, and columns by distance from CODE_FADER, so the three
    // generic codes must stay consecutive. Kind 3 with code 235 reads codes[3][1], which is
    // CODE_AUX_ON.
    static constexpr uint8_t codes[5][3] = {
        {0, 0, 0},
        {CODE_IN_FADER, CODE_IN_ON, CODE_IN_SOLO},
        {CODE_FX_FADER, CODE_FX_ON, CODE_FX_SOLO},
        {CODE_AUX_FADER, CODE_AUX_ON, CODE_AUX_SOLO},
        {CODE_DCA_FADER, CODE_DCA_ON, CODE_DCA_SOLO},
    };
    if (kind >= 1 && kind <= 4 && code >= CODE_FADER && code <= CODE_SOLO) return codes[kind][code - CODE_FADER];
    return code;
}

constexpr ChannelRef bank_inputs_1[] = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}};
constexpr ChannelRef bank_inputs_2[] = {{1, 8}, {1, 9}, {1, 10}, {1, 11}, {1, 12}, {1, 13}, {1, 14}, {1, 15}};
constexpr ChannelRef bank_inputs_3[] = {{1, 16}, {1, 17}, {1, 18}, {1, 19}, {1, 20}, {1, 21}, {1, 22}, {1, 23}};
constexpr ChannelRef bank_digi_fx[] = {{1, 24}, {2, 0}, {2, 1}};
constexpr ChannelRef bank_aux[] = {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}};
constexpr ChannelRef bank_dca[] = {{4, 0}, {4, 1}, {4, 2}, {4, 3}};

std::array<int8_t, POSITION_COUNT> build_position_banks() {
    std::array<int8_t, POSITION_COUNT> banks;
    // Positions that no bank lists keep -1: 25 (DIGI's right half), 36 and 37 (main L and R).
    banks.fill(-1);
    for (int b = 0; b < BANK_COUNT; ++b) {
        const ChannelBank& bank = scr_bank_table[b];
        for (int i = 0; i < bank.count; ++i) {
            int q = position_of(bank.channels[i].kind, bank.channels[i].channel);
            if (q >= 0 && q < POSITION_COUNT) banks[q] = int8_t(b);
        }
    }
    return banks;
}

}  // namespace

const ChannelBank scr_bank_table[BANK_COUNT] = {
    {"CH1-8", bank_inputs_1, 8},  {"CH9-16", bank_inputs_2, 8}, {"CH17-24", bank_inputs_3, 8},
    {"DIGI-FX", bank_digi_fx, 3}, {"AUX1-8", bank_aux, 8},      {"DCA1-4", bank_dca, 4},
};

uint16_t slot_of(int kind, int channel, int code) {
    int p = own_code(kind, code);
    switch (kind) {
        case KIND_INPUT:
            return uint16_t(64 + 62 * channel + p);
        case KIND_FX:
            if (p >= 171 && p <= 215) return uint16_t(2692 + 45 * channel + p);
            // The preset slots lie outside the FX block, so this code has its own base.
            if (p == CODE_FX_PRESET) return uint16_t(SLOT_FX_PRESET + channel);
            return SLOT_FALLBACK;
        case KIND_AUX:
            return uint16_t(1614 + 109 * channel + p);
        case KIND_DCA:
            return uint16_t(2766 + 9 * channel + p);
        case KIND_MUTE_GROUP:
            return uint16_t(2795 + 5 * channel + p);
        case KIND_PHANTOM_GROUP:
            return uint16_t(2811 + 3 * channel + p);
        default:
            return SLOT_FALLBACK;
    }
}

int position_of(int kind, int channel) {
    switch (kind) {
        case KIND_INPUT:
            return channel;
        case KIND_FX:
            return 26 + channel;
        case KIND_AUX:
            return 28 + channel;
        case KIND_DCA:
            return 38 + channel;
        default:
            // Kinds without a position share 0 with the first input; the result alone does not
            // tell them apart.
            return 0;
    }
}

bool position_channel(int position, int* kind, int* channel) {
    static constexpr struct {
        int first, kind;
    } ranges[] = {{38, KIND_DCA}, {28, KIND_AUX}, {26, KIND_FX}, {0, KIND_INPUT}};
    if (position < 0 || position >= POSITION_COUNT) return false;
    // The ranges run from the highest start down, so the first match is the right one: position 30
    // is below 38 but not below 28, giving AUX channel 2.
    for (const auto& r : ranges) {
        if (position >= r.first) {
            *kind = r.kind;
            *channel = position - r.first;
            return true;
        }
    }
    return false;
}

int position_bank(int position) {
    static const std::array<int8_t, POSITION_COUNT> banks = build_position_banks();
    if (position < 0 || position >= POSITION_COUNT) return -1;
    return banks[position];
}

int eq_band_of_code(int code) {
    // Four consecutive codes make up one band: code 50 gives (50 - 42) / 4 = 2.
    if (code >= 42 && code <= 64) return (code - 42) / 4;
    if (code >= 83 && code <= 113) return (code - 83) / 4;
    if (code >= 191 && code <= 213) return (code - 191) / 4;
    return -1;
}
