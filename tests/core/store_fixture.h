/*
 * Puts the global store, flags and hooks into one known state before each test and collects page
 * announcements in a static list that tests read back. A derived fixture runs this SetUp before
 * its own steps and this TearDown after them.
 */
#pragma once
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/app_flags.h"
#include "core/dc_hooks.h"
#include "core/dc_store.h"

// A store with the built-in defaults, nothing pending, default flags and a
// page hook that records every announcement.
class StoreTest : public ::testing::Test {
protected:
    static inline std::vector<std::pair<uint16_t, uint16_t>> announced;

    void SetUp() override {
        app_flags = AppFlags{};
        dc_hooks = DcHooks{};
        // The list is static, so the hook reaches it without a capture.
        dc_hooks.page_param_changed = [](uint16_t slot, uint16_t value, int) { announced.emplace_back(slot, value); };
        dc_load_defaults();
        dc_forget_pending();
        // Cleared last, so that nothing announced while the defaults load is left for the test.
        announced.clear();
    }
    void TearDown() override { dc_hooks = DcHooks{}; }

    static std::vector<uint16_t> announced_slots() {
        std::vector<uint16_t> s;
        for (auto& a : announced) s.push_back(a.first);
        return s;
    }
    static bool write_pending(uint16_t slot) { return dc_pending_writes().pending(slot); }
    static bool read_pending(uint16_t slot) { return dc_pending_reads().pending(slot); }
};
