#pragma once
#include <cstdint>

// Which bar of a channel's send overview a slot moves. Qt-free.
enum WdgSendGroup : int { WDG_SEND_AUX = 0, WDG_SEND_FX, WDG_SEND_MAIN, WDG_SEND_GROUPS };
inline constexpr int WDG_SEND_BARS[WDG_SEND_GROUPS] = {8, 2, 2};

struct WdgSendBar {
    int group;  // WdgSendGroup, or -1: the slot moves no bar
    int index;
};

// The bar of a send-level slot for a panel showing (kind, channel): the slot
// must be a send level (value type 16) of that kind and of that channel, or of
// the next one when the two are the DIGI pair.
WdgSendBar wdg_send_bar_of_slot(int kind, int channel, uint16_t slot);

// Height of the FX and MAIN boxes that gives the same space between bar rows
// in all three boxes: height = the panel's content height, overhead = one
// box's border, vertical padding and title line, row = one bar row's height.
int wdg_send_box_height(int height, int overhead, int row, int rows_in_box);
// Whether the three boxes with rows of that height fit the content height.
bool wdg_send_rows_fit(int height, int overhead, int row);
