/*
 * Uses a travel of 0..1000 as the common scale between values and pixels. A drag goes from y to
 * position to value, and a stored value goes back the same way to place the knob. Roundings are
 * chosen so that these round trips settle, and should be changed only in pairs.
 */
#include "fader_law.h"

#include <algorithm>
#include <cstdint>

#include "val_grids.h"

// Positions are whole thousandths of the travel; a value computed from a
// position must map back to it despite single-precision rounding.
static constexpr double POSITION_SLACK = 1e-3;

const std::array<FaderMark, FADER_MARK_COUNT> FADER_SCALE_MARKS = {{
    {-120, "-\u221E"},
    {-50, "-50"},
    {-40, "-40"},
    {-30, "-30"},
    {-20, "-20"},
    {-10, "-10"},
    {-5, "-5"},
    {0, "0"},
    {5, "5"},
    {10, "10"},
}};

// Needs an ascending table of at least two entries. The search stops at the last segment, so
// table[i + 1] always exists.
int fader_table_position(const float* table, int count, float value) {
    const int last = count - 1;
    if (value <= table[0]) return 0;
    if (value >= table[last]) return FADER_TRAVEL;
    int i = 0;
    while (i < last - 1 && value >= table[i + 1]) ++i;
    if (value == table[i]) return i * FADER_TRAVEL / last;
    double within = (double(value) - table[i]) / (double(table[i + 1]) - table[i]);
    // Without the slack, a position of 333 that comes back as 332.9999 would be cut to 332.
    return int(FADER_TRAVEL * (i + within) / last + POSITION_SLACK);
}

float fader_table_value(const float* table, int count, int position) {
    const int last = count - 1;
    const int p = std::clamp(position, 0, FADER_TRAVEL);
    const int i = int(double(last) * p / FADER_TRAVEL);
    // Only full travel gets here; interpolating would read past the table. With five entries,
    // position 300 falls in segment 1, a fifth of the way along.
    if (i >= last) return table[last];
    double segment_start = double(i) * FADER_TRAVEL / last;
    double within = (p - segment_start) * last / FADER_TRAVEL;
    return float(table[i] + (double(table[i + 1]) - table[i]) * within);
}

int fader_linear_position(int value, int min, int max) {
    // Widened before the multiplication, which could overflow an int for large ranges.
    return int(int64_t(value - min) * FADER_TRAVEL / (max - min));
}

int fader_linear_value(int q, int min, int max) {
    // A q below 0 gives min and one above 1000 gives max, so a drag past either end is harmless.
    int64_t offset = std::max<int64_t>(0, int64_t(max - min) * q / FADER_TRAVEL);
    return int(std::min<int64_t>(min + offset, max));
}

// Rounded up, so that the knob lands on the row a finger put it on (for travels under 1000 pixels).
int fader_y_of_position(int travel_top, int travel_bottom, int position) {
    // For a travel from 20 to 320, y 220 is position 333, or 99.9 pixels up; rounding up gives 100
    // and y 220 again, where truncation would give 221.
    return travel_bottom - ((travel_bottom - travel_top) * position + FADER_TRAVEL - 1) / FADER_TRAVEL;
}

int fader_position_of_y(int travel_top, int travel_bottom, int y) {
    return (travel_bottom - y) * FADER_TRAVEL / (travel_bottom - travel_top);
}

// An automatic tick gap puts the ticks about the knob's edges, never nearer the track than this.
static constexpr int MIN_AUTO_TICK_GAP = 5;
static constexpr int NARROW_KNOB_TICK_GAP = 4;

static int effective_tick_gap(const FaderBox& b) {
    // Zero is a valid explicit gap; only negative values ask for the automatic one.
    if (b.tick_gap >= 0) return b.tick_gap;
    // A 40-pixel knob with 8-pixel ticks gives a gap of 14; a 16-pixel knob gives 2, which is
    // replaced by 4.
    int gap = (b.knob_width - b.tick_len - FADER_TRACK_WIDTH) / 2;
    return gap < MIN_AUTO_TICK_GAP ? NARROW_KNOB_TICK_GAP : gap;
}

FaderLayout fader_layout(const FaderBox& b) {
    // Without center_track the track is centred in the room right of the labels: width 100,
    // reserve 30 and gap 4 give 67.
    int centre = (b.center_track ? b.width / 2 : (b.label_reserve + b.width + b.label_gap) / 2) + b.x_offset;
    FaderLayout l{};
    l.track_x1 = centre - FADER_TRACK_WIDTH / 2;
    l.track_x2 = l.track_x1 + FADER_TRACK_WIDTH - 1;
    l.track_y1 = b.pad_top;
    l.track_y2 = b.height - b.pad_bottom - 1;
    l.tick_gap = effective_tick_gap(b);
    // The ends are inset by half a knob, so the knob stays inside the padding at both extremes.
    l.travel_top = b.pad_top + b.knob_height / 2;
    l.travel_bottom = b.height - b.pad_bottom - b.knob_height / 2;
    return l;
}

std::array<int, FADER_MARK_COUNT> fader_mark_positions() {
    std::array<int, FADER_MARK_COUNT> positions{};
    for (int m = 0; m < FADER_MARK_COUNT; ++m)
        positions[m] = fader_table_position(VAL_FADER_GRID.data(), VAL_FADER_GRID_COUNT, FADER_SCALE_MARKS[m].db);
    return positions;
}
