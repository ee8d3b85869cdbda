#pragma once
#include <cstdint>

// Slots of channel parameters, position numbers and channel banks.

uint16_t slot_of(int kind, int channel, int code);

constexpr int POSITION_COUNT = 42;  // inputs 0..25, FX 26..27, AUX/main 28..37, DCA 38..41
int position_of(int kind, int channel);
bool position_channel(int position, int* kind, int* channel);
int position_bank(int position);  // 0..5, or -1

struct ChannelRef {
    uint8_t kind;
    uint8_t channel;
};
struct ChannelBank {
    const char* name;
    const ChannelRef* channels;
    int count;
};
constexpr int BANK_COUNT = 6;
constexpr int BANK_MAX_CHANNELS = 8;
extern const ChannelBank scr_bank_table[BANK_COUNT];

int eq_band_of_code(int code);  // -1 when the code is no EQ band code
