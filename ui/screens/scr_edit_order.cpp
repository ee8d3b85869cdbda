/*
 * Holds the stepper's order in a table filled at compile time, and steps by finding a position's
 * index.
 */
#include "scr_edit_order.h"

namespace {

struct Order {
    int positions[SCR_STEP_COUNT];
    constexpr Order() : positions{} {
        int n = 0;
        for (int p = 0; p <= 24; ++p) positions[n++] = p;
        for (int p = 26; p <= 35; ++p) positions[n++] = p;
        for (int p = 38; p <= 41; ++p) positions[n++] = p;
        positions[n++] = 36;
        positions[n++] = 37;
    }
};
constexpr Order order;

}  // namespace

int scr_step_position(int position, int step) {
    for (int i = 0; i < SCR_STEP_COUNT; ++i)
        if (order.positions[i] == position) return order.positions[(i + step + SCR_STEP_COUNT) % SCR_STEP_COUNT];
    return 0;
}
