// Delayed call: runs once, after its delay, with both arguments.
#include <gtest/gtest.h>

#include "tests/ui/event_loop.h"
#include "ui/widgets/wdg_call_later.h"

namespace {

void add(void* counter, void* amount) { *static_cast<int*>(counter) += *static_cast<int*>(amount); }

TEST(CallLater, ZeroDelayRunsOnTheNextPassOnce) {
    int counter = 0, amount = 5;
    // The call gets raw pointers to these locals, so the loop must run it before the test returns.
    wdg_call_later(&add, &counter, &amount, 0);
    EXPECT_EQ(counter, 0);  // not synchronously
    run_for(30);
    EXPECT_EQ(counter, 5);
}

TEST(CallLater, WaitsForItsDelay) {
    int counter = 0, amount = 1;
    wdg_call_later(&add, &counter, &amount, 60);
    run_for(20);
    EXPECT_EQ(counter, 0);
    run_until([&] { return counter != 0; }, 500);
    // Runs on past the first call: a repeating timer would raise the counter to 2.
    run_for(80);
    EXPECT_EQ(counter, 1);
}

}  // namespace
