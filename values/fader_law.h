#pragma once
#include <array>

// The fader's maths: values to travel positions (0..1000) and back, for table
// faders (a value table at equally spaced positions, the fader law by default)
// and linear faders (an integer range), and positions to knob y and back.

constexpr int FADER_TRAVEL = 1000;

// 0 at or below table[0], 1000 at or above table[count - 1], linear in between.
int fader_table_position(const float* table, int count, float value);
// The value whose position is `position` (clamped into 0..1000).
float fader_table_value(const float* table, int count, int position);

// min < max.
int fader_linear_position(int value, int min, int max);
// The integer at an unclamped position q, kept within min..max.
int fader_linear_value(int q, int min, int max);

// y of the knob centre: travel_bottom at 0, travel_top at 1000; position 0..1000.
int fader_y_of_position(int travel_top, int travel_bottom, int position);
// The unclamped position of a knob centre at y; travel_top < travel_bottom.
// For travels under 1000 pixels, y of the position of y is y again.
int fader_position_of_y(int travel_top, int travel_bottom, int y);

// Where a fader's parts sit, in object coordinates.
constexpr int FADER_TRACK_WIDTH = 4;

struct FaderBox {
    int width, height;
    int pad_top, pad_bottom;
    int knob_width, knob_height;
    int label_reserve;  // room kept left of the scale for its labels
    int tick_len, tick_gap, label_gap, x_offset;  // tick_gap < 0: automatic
    bool center_track;
};

struct FaderLayout {
    int track_x1, track_y1, track_x2, track_y2;  // all included
    int tick_gap;                                // between the track and each tick
    int travel_top, travel_bottom;               // knob centre at the ends
};

FaderLayout fader_layout(const FaderBox& box);

struct FaderMark {
    float db;
    const char* label;
};
constexpr int FADER_MARK_COUNT = 10;
extern const std::array<FaderMark, FADER_MARK_COUNT> FADER_SCALE_MARKS;
// Positions of the scale marks on the fader law.
std::array<int, FADER_MARK_COUNT> fader_mark_positions();
