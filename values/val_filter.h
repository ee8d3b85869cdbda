#pragma once
#include <cstdint>

// Filter shape codes of the high-pass (row 0) and low-pass (row 1) filters:
// a kind (BUTTERWORTH, BESSEL, LINKWITZ-RILEY) and a slope (12 .. 48 dB/octave).

constexpr int VAL_FILTER_KINDS = 3;
constexpr int VAL_FILTER_SLOPES = 7;

struct ValFilterSlope {
    bool selectable;  // reachable by stepping
    uint8_t codes[VAL_FILTER_KINDS];
};

extern const ValFilterSlope VAL_FILTER_CODES[2][VAL_FILTER_SLOPES];

// True when the code is in the row; kind 0..2 and slope 0..6 are then written.
bool val_decode_filter(int code, int row, int* kind, int* slope);

// One step of a shape code of type 17 or 18: mode 0 changes the kind by delta,
// mode 1 moves to the next selectable slope in delta's direction, other modes keep it.
// An unknown code steps to BUTTERWORTH 12dB.
uint16_t val_step_filter(int type, uint16_t code, int delta, int mode);
