#include "core/param_marks.h"

#include <gtest/gtest.h>

namespace {

using Changes = std::vector<std::pair<uint16_t, uint16_t>>;

Changes taken(ParamMarks& marks) {
    Changes c;
    for (const ParamMarks::Change& x : marks.take()) c.emplace_back(x.slot, x.value);
    return c;
}

// A storm of changes comes out as each slot once, its last value, in the order
// the slots first changed; slots past the store are dropped.
TEST(ParamMarks, RepeatedChangesOfASlotKeepItsFirstPlaceAndLastValue) {
    ParamMarks marks;
    for (uint16_t v = 0; v < 1000; ++v) {
        marks.mark(700, v, 1);
        marks.mark(12, uint16_t(v + 1), 1);
        marks.mark(DC_SLOT_COUNT, v, 1);
    }
    marks.mark(3, 9, 0);
    EXPECT_EQ(taken(marks), (Changes{{700, 999}, {12, 1000}, {3, 9}}));
    EXPECT_TRUE(marks.empty());
    marks.mark(12, 5, 0);  // a new frame starts from nothing
    EXPECT_EQ(taken(marks), (Changes{{12, 5}}));
}

}  // namespace
