// Whether the media player is free for this client, from slots 3076-3084.
#include <gtest/gtest.h>

#include <array>

#include "core/dc_store.h"
#include "ui/screens/scr_player.h"

namespace {

struct FreeCase {
    const char* what;
    // Words 0 to 3 name the owner, 4 to 7 this client, and 8 is the in-use flag. Bit 15 of word 0
    // marks the owner as set and is left out of the comparison: 0x8000 against 0x0000 counts as
    // equal.
    std::array<uint16_t, 9> slots;  // 3076..3084
    bool free;
};

const FreeCase cases[] = {
    {"nobody owns it", {0x0001, 2, 3, 4, 0x0009, 8, 7, 6, 1}, true},
    {"the in-use flag is clear", {0x8001, 2, 3, 4, 0x0009, 8, 7, 6, 0}, true},
    {"this client owns it", {0x8000, 2, 3, 4, 0x0000, 2, 3, 4, 1}, true},
    {"owner and client equal on the low 15 bits", {0x8005, 2, 3, 4, 0x8005, 2, 3, 4, 1}, true},
    {"owner word 2 differs", {0x8000, 2, 3, 4, 0x0000, 2, 9, 4, 1}, false},
    {"owner word 0 differs", {0x8001, 2, 3, 4, 0x0002, 2, 3, 4, 1}, false},
    {"owner word 3 differs", {0x8000, 2, 3, 4, 0x0000, 2, 3, 5, 1}, false},
};

TEST(PlayerFree, FollowsTheOwnerAndTheInUseFlag) {
    for (const FreeCase& c : cases) {
        for (size_t i = 0; i < c.slots.size(); ++i) dc_store_raw(uint16_t(SLOT_MEDIA_OWNER + i), c.slots[i]);
        EXPECT_EQ(media_player_free(), c.free) << c.what;
    }
    // The store outlives the test, so the slots go back to zero, which means no owner.
    for (size_t i = 0; i < 9; ++i) dc_store_raw(uint16_t(SLOT_MEDIA_OWNER + i), 0);
}

}  // namespace
