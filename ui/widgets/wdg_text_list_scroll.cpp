/*
 * Converts between rows and pixels, limits paging, and works out drags and settles. The caller
 * owns the offset and passes it in; ListDrag and ListSettle hold what must last between calls.
 * After a drag, list_settle_start chooses spring, throw or nothing once, then list_settle_step is
 * called with the growing elapsed time until kind is NONE.
 */
#include "ui/widgets/wdg_text_list_scroll.h"

#include <algorithm>

#include "ui/kit/kanim.h"

int list_end_offset(int count, int row_height, int visible_height) {
    // Ten rows of 30 in a view of 120 give -180.
    return std::min(0, visible_height - count * row_height);
}

ListWindow list_window(int offset, int row_height) {
    if (offset >= 0 || row_height <= 0) return {0, offset};
    // Offset -70 with rows of 30 gives first 2 and phase -10: row 2 starts 10 pixels above the
    // view.
    int first = -offset / row_height;
    return {first, offset + first * row_height};
}

int list_row_at(int y, int offset, int row_height, int count) {
    int rel = y - offset;
    // Tested before dividing, since -5 / 30 rounds to 0 and would hit the first row.
    if (rel < 0 || row_height <= 0) return -1;
    int row = rel / row_height;
    return row < count ? row : -1;
}

int list_page_up(int offset, int visible_height) { return std::min(0, offset + visible_height); }

int list_page_down(int offset, int count, int row_height, int visible_height) {
    return std::max(offset - visible_height, list_end_offset(count, row_height, visible_height));
}

int list_show_row(int offset, int row, int count, int row_height, int visible_height) {
    int top = offset + row * row_height;
    if (top >= 0 && top + row_height <= visible_height) return offset;
    // In that ten-row list, row 8 would go to -240 but stops at -180.
    return std::max(-row * row_height, list_end_offset(count, row_height, visible_height));
}

int list_drag(ListDrag& d, int sum, int threshold) {
    if (!d.dragging) {
        if (sum <= threshold && sum >= -threshold) return 0;
        d.dragging = true;
        d.bias = sum > 0 ? threshold : -threshold;
    }
    // With a threshold of 10, a sum of 12 scrolls by 2. The bias stays fixed, so moving back to 5
    // gives -5.
    return sum - d.bias;
}

ListSettle list_settle_start(int offset, int velocity, int count, int row_height, int visible_height) {
    ListSettle s;
    s.end = list_end_offset(count, row_height, visible_height);
    s.from = offset;
    // An end of 0 means the rows fit, so the velocity is ignored and the list returns to the top.
    if (offset > 0 || s.end == 0) {
        s.kind = ListSettle::SPRING;
        s.to = 0;
    } else if (offset < s.end) {
        s.kind = ListSettle::SPRING;
        s.to = s.end;
    } else {
        s.kind = velocity != 0 ? ListSettle::THROW : ListSettle::NONE;
        s.velocity = velocity;
    }
    return s;
}

static int spring_step(ListSettle& s, uint32_t elapsed) {
    if (elapsed >= LIST_SPRING_MS) {
        s.kind = ListSettle::NONE;
        return s.to;
    }
    // Computed from the start position and the time, so uneven steps do not shift the spring.
    return kanim_value(s.from, s.to, LIST_SPRING_MS, elapsed, KAnimPath::Linear);
}

// A throw stops at either end so it never leaves the list pulled past one.
static int throw_step(ListSettle& s, int offset, uint32_t elapsed) {
    uint32_t t = std::min(elapsed, LIST_THROW_MS);
    int value = kanim_value(s.velocity, 0, LIST_THROW_MS, t, KAnimPath::Linear);
    // The velocity is added per step, so the distance depends on the number of steps: a start of
    // 20 adds 10 at 500 ms. The clamp needs end <= 0, which list_end_offset ensures.
    int next = std::clamp(offset + value, s.end, 0);
    if (t >= LIST_THROW_MS || next == s.end || next == 0) s.kind = ListSettle::NONE;
    return next;
}

int list_settle_step(ListSettle& s, int offset, uint32_t elapsed) {
    switch (s.kind) {
        case ListSettle::SPRING:
            return spring_step(s, elapsed);
        case ListSettle::THROW:
            return throw_step(s, offset, elapsed);
        case ListSettle::NONE:
            break;
    }
    return offset;
}
