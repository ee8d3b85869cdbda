#pragma once
#include <cstdint>

// Value types: what a stored 16-bit value means, its limits and step,
// and the conversion between stored and display values.

constexpr int VAL_TYPE_RAW = 0;
constexpr int VAL_TYPE_SWITCH = 1;
constexpr int VAL_TYPE_PAN = 2;
constexpr int VAL_TYPE_INT60 = 3;
constexpr int VAL_TYPE_IN_DELAY = 4;
constexpr int VAL_TYPE_GATE_THRESHOLD = 5;
constexpr int VAL_TYPE_GATE_ATTACK = 6;
constexpr int VAL_TYPE_GATE_HOLD = 7;
constexpr int VAL_TYPE_GATE_DECAY = 8;
constexpr int VAL_TYPE_COMP_THRESHOLD = 10;
constexpr int VAL_TYPE_COMP_ATTACK = 11;
constexpr int VAL_TYPE_COMP_RATIO = 12;
constexpr int VAL_TYPE_COMP_RELEASE = 13;
constexpr int VAL_TYPE_COMP_GAIN = 14;
constexpr int VAL_TYPE_FADER = 15;
constexpr int VAL_TYPE_SEND = 16;
constexpr int VAL_TYPE_HPF_SHAPE = 17;
constexpr int VAL_TYPE_LPF_SHAPE = 18;
constexpr int VAL_TYPE_HPF_FREQ = 19;
constexpr int VAL_TYPE_LPF_FREQ = 20;
constexpr int VAL_TYPE_EQ_FREQ = 21;
constexpr int VAL_TYPE_EQ_GAIN = 22;
constexpr int VAL_TYPE_EQ_Q = 23;
constexpr int VAL_TYPE_FX_TYPE = 24;
constexpr int VAL_TYPE_FX_PARAM1 = 25;
constexpr int VAL_TYPE_FX_PARAM2 = 26;
constexpr int VAL_TYPE_INDEX32 = 29;
constexpr int VAL_TYPE_OUT_DELAY = 35;
constexpr int VAL_TYPE_POLARITY = 36;

constexpr int VAL_TYPE_COUNT = 41;

// Positions are display values times scale; min, max and step are positions.
struct ValTypeDesc {
    int32_t scale;  // 0 marks an empty entry
    int32_t step;
    int32_t min;
    int32_t max;
    int32_t decimals;
    const char* unit;  // null = no unit
};

extern const ValTypeDesc val_type_desc[VAL_TYPE_COUNT];

// Entry 0 for a type outside 0..40 or an empty entry.
const ValTypeDesc& val_desc_of_type(int type);
const ValTypeDesc& val_desc_of_slot(uint16_t slot);

double val_to_display(int type, uint16_t stored);
// Never fails; the caller stores the low 16 bits.
int val_from_display(int type, double display);

double val_slot_display(uint16_t slot);

// round(x) with halves away from zero, saturated to +-2^30; NaN gives 0.
int val_round(double x);
