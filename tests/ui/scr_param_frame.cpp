#include "ui/screens/scr_param_frame.h"

#include <gtest/gtest.h>

#include <QObject>
#include <tuple>
#include <vector>

#include "core/dc_hooks.h"
#include "tests/ui/event_loop.h"

namespace {

using Told = std::vector<std::tuple<uint16_t, uint16_t, int>>;
Told told;

void record(uint16_t slot, uint16_t value, int flag) { told.emplace_back(slot, value, flag); }

// A page that writes while it is told something: its write waits for the next frame.
void record_and_write(uint16_t slot, uint16_t value, int flag) {
    record(slot, value, flag);
    if (slot == 1) dc_hooks.page_param_changed(2, 7, 0);
}

class ScrParamFrame : public testing::Test {
protected:
    void SetUp() override { told.clear(); }
    void TearDown() override {
        scr_param_frame_flush();
        dc_hooks = DcHooks{};
    }
    // Runs the loop until the frame delivered something.
    bool next_frame() {
        const size_t before = told.size();
        return run_until([&] { return told.size() > before; }, 1000);
    }
};

// The store's storm reaches the page once per frame, not once per value.
TEST_F(ScrParamFrame, ChangesWaitForTheFrameAndComeOnceWithTheirLastValue) {
    scr_param_frame_install(&record);
    for (uint16_t v = 0; v < 500; ++v) {
        dc_hooks.page_param_changed(40, v, 1);
        dc_hooks.page_param_changed(9, uint16_t(v * 2), 1);
    }
    dc_hooks.page_param_changed(40, 3, 0);
    EXPECT_TRUE(told.empty());
    ASSERT_TRUE(next_frame());
    EXPECT_EQ(told, (Told{{40, 3, 0}, {9, 998, 1}}));
}

TEST_F(ScrParamFrame, WritesMadeWhileBeingToldComeWithTheNextFrame) {
    scr_param_frame_install(&record_and_write);
    dc_hooks.page_param_changed(1, 1, 0);
    scr_param_frame_flush();
    EXPECT_EQ(told, (Told{{1, 1, 0}}));
    ASSERT_TRUE(next_frame());
    EXPECT_EQ(told, (Told{{1, 1, 0}, {2, 7, 0}}));
}

TEST_F(ScrParamFrame, GlobalBarLevelsComeWithTheFrame) {
    static std::vector<std::pair<uint16_t, uint16_t>> levels;
    levels.clear();
    scr_param_frame_install(&record);
    scr_param_frame_follow_levels([](uint16_t slot, uint16_t value) { levels.emplace_back(slot, value); });
    dc_hooks.global_bar_level(100, 1);
    dc_hooks.global_bar_level(100, 2);
    dc_hooks.page_param_changed(100, 2, 0);
    EXPECT_TRUE(levels.empty());
    ASSERT_TRUE(next_frame());
    EXPECT_EQ(levels, (std::vector<std::pair<uint16_t, uint16_t>>{{100, 2}}));
}

// A meter poll's refresh joins a frame that is due, so its repaint is the
// frame's; with none due it runs at once. An owner's later work replaces its
// earlier, and a gone owner's work is dropped.
TEST_F(ScrParamFrame, JoinedWorkRunsWithTheDueFrameElseAtOnce) {
    scr_param_frame_install(&record);
    std::vector<int> ran;
    QObject meters;
    scr_param_frame_join(&meters, [&] { ran.push_back(1); });
    EXPECT_EQ(ran, std::vector<int>{1});

    dc_hooks.page_param_changed(40, 5, 1);
    scr_param_frame_join(&meters, [&] { ran.push_back(2); });
    scr_param_frame_join(&meters, [&] { ran.push_back(3); });
    auto* closed = new QObject;
    scr_param_frame_join(closed, [&] { ran.push_back(4); });
    delete closed;
    EXPECT_EQ(ran, std::vector<int>{1});
    ASSERT_TRUE(next_frame());
    EXPECT_EQ(told, (Told{{40, 5, 1}}));
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

}  // namespace
