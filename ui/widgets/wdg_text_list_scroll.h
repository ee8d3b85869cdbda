#pragma once
// Scroll arithmetic of the text list, free of Qt so it can be tested alone.
// The settle's values follow the kit's linear animation path.
// Offsets are in pixels: 0 at the top, negative when scrolled down, positive
// while pulled past the top.
#include <cstdint>

// Most negative offset: the last row ends at the bottom of the view; 0 when
// the rows fit.
int list_end_offset(int count, int row_height, int visible_height);

struct ListWindow {
    int first;  // index of the first row drawn
    int phase;  // y of that row relative to the content top
};
ListWindow list_window(int offset, int row_height);

// Row under y (relative to the content top), or -1 above the first row or
// below the last.
int list_row_at(int y, int offset, int row_height, int count);

int list_page_up(int offset, int visible_height);
int list_page_down(int offset, int count, int row_height, int visible_height);
// Offset that brings the row into view, or the offset unchanged when the row
// is already fully inside.
int list_show_row(int offset, int row, int count, int row_height, int visible_height);

// Finger drag: it starts once the movement of the press passes the threshold
// in either direction; the threshold, signed as that first movement, is then
// taken off so the list does not jump.
struct ListDrag {
    bool dragging = false;
    int bias = 0;
};
// Updates the drag for the movement sum of the press; returns the movement
// that scrolls the list (0 until dragging).
int list_drag(ListDrag& d, int sum, int threshold);

// Settling after a drag: a 200 ms linear spring back to an end, or a 1000 ms
// throw whose velocity falls linearly to 0 and is added on every step.
inline constexpr uint32_t LIST_SPRING_MS = 200;
inline constexpr uint32_t LIST_THROW_MS = 1000;
inline constexpr uint32_t LIST_STEP_MS = 30;  // the kit's animation period

struct ListSettle {
    enum Kind : uint8_t { NONE, SPRING, THROW } kind = NONE;
    int from = 0;      // spring start
    int to = 0;        // spring target
    int velocity = 0;  // throw start, pixels per step
    int end = 0;       // end offset of the list
};
ListSettle list_settle_start(int offset, int velocity, int count, int row_height, int visible_height);
// One animation step at elapsed ms since the start; returns the new offset and
// sets kind to NONE when the settle is over.
int list_settle_step(ListSettle& s, int offset, uint32_t elapsed);
