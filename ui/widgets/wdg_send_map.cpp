#include "wdg_send_map.h"

#include <algorithm>

#include "core/channel_links.h"
#include "core/slot_info.h"
#include "values/val_types.h"

namespace {
constexpr int kKindInput = 1;
constexpr int kKindFx = 2;

WdgSendBar bar_of_code(int kind, int code) {
    if (kind == kKindFx) {
        if (code >= 173 && code <= 180) return {WDG_SEND_AUX, code - 173};
        if (code == 181 || code == 182) return {WDG_SEND_MAIN, code - 181};
    } else if (kind == kKindInput) {
        if (code >= 13 && code <= 20) return {WDG_SEND_AUX, code - 13};
        if (code == 21 || code == 22) return {WDG_SEND_MAIN, code - 21};
        if (code == 25 || code == 26) return {WDG_SEND_FX, code - 25};
    }
    return {-1, 0};
}
}  // namespace

WdgSendBar wdg_send_bar_of_slot(int kind, int channel, uint16_t slot) {
    const SlotInfo info = slot_info(slot);
    if (info.kind != kind || info.type != VAL_TYPE_SEND) return {-1, 0};
    const bool own = info.channel == channel || (info.channel == channel + 1 && is_digi_pair(kind, channel));
    if (!own) return {-1, 0};
    return bar_of_code(kind, info.code);
}

namespace {
// Height left once every box and row has its minimum: the boxes, their rows,
// the panel's two gaps of 8 and each box's gap of 2 under its title.
int spare_height(int height, int overhead, int row) {
    int rows = 0;
    for (int n : WDG_SEND_BARS) rows += n * row;
    return height - WDG_SEND_GROUPS * overhead - rows - 22;
}
}  // namespace

bool wdg_send_rows_fit(int height, int overhead, int row) { return spare_height(height, overhead, row) >= 0; }

int wdg_send_box_height(int height, int overhead, int row, int rows_in_box) {
    const int gaps = WDG_SEND_BARS[0] - 1 + WDG_SEND_BARS[1] - 1 + WDG_SEND_BARS[2] - 1;
    // A panel too low for its rows gets no extra space rather than boxes that cut them.
    const int m = std::max(0, spare_height(height, overhead, row) / gaps);
    return overhead + rows_in_box * row + m + 2;
}
