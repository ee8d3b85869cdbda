/*
 * Builds the screens with scr_init, then puts five recording descriptors into the page table, so a
 * test can tap buttons or fire hooks and read which page callbacks ran and with what values. The
 * records, the page table and scr_hooks are global: SetUp clears the records and puts in its own
 * pages and hook, and TearDown takes the pages and hook out again.
 */
#pragma once
// The whole screen tree on an offscreen 1280 x 800 display, with recording
// pages in place of the overview and the input and output editors.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "core/surface.h"
#include "core/ui_hooks.h"
#include "tests/ui/util_pointer.h"
#include "ui/kit/kobject.h"
#include "ui/platform/linux/host_resources.h"
#include "ui/screens/scr_empty_pages.h"
#include "ui/screens/scr_hooks.h"
#include "ui/screens/scr_init.h"
#include "ui/screens/scr_nav.h"
#include "ui/screens/scr_page.h"
#include "ui/screens/scr_pager.h"

struct ScrRecord {
    std::vector<std::string> calls;
    std::vector<int> params;
};

class ScrScreen : public ::testing::Test {
protected:
    // Static because the page callbacks are plain functions without access to the fixture; id must
    // be below SCR_PAGE_TABLE_SIZE.
    static ScrRecord& record(int id) {
        static ScrRecord records[SCR_PAGE_TABLE_SIZE];
        return records[id];
    }
    template <int ID>
    static void note(const std::string& what) {
        record(ID).calls.push_back(what);
    }
    // Lambdas without captures convert to function pointers, so the page id comes in as a template
    // argument. Calls are noted as text, such as slot3076 or name4; param also keeps the value.
    template <int ID>
    static scr_page_desc recorder(const char* name) {
        return {ID,
                name,
                [](KObject*, int) {},
                [](KObject*) { note<ID>("leave"); },
                [](KObject*) { note<ID>("show"); },
                [](KObject*, int p) {
                    note<ID>("param");
                    record(ID).params.push_back(p);
                },
                nullptr,
                nullptr,
                [](KObject*, uint16_t slot, uint16_t, uint8_t) { note<ID>("slot" + std::to_string(slot)); },
                [](KObject*, uint8_t position, const char*) { note<ID>("name" + std::to_string(position)); },
                [](KObject*, uint8_t n, const char*) { note<ID>("scene" + std::to_string(n)); }};
    }

    static void SetUpTestSuite() { ASSERT_TRUE(host_resources_init()); }

    void SetUp() override {
        scr_current_bank = 0;
        for (int id = 0; id < SCR_PAGE_TABLE_SIZE; ++id) record(id) = {};
        device_list_opened = 0;
        scr_hooks.open_device_list = [] { ++device_list_opened; };
        display.set_size(1280, 800);
        display.resize(1280, 800);
        // Comes before the table is changed, so nothing scr_init registers can replace the
        // recorders.
        root = scr_init(&display);
        for (const scr_page_desc* d : {&brief_channel, &brief_fader, &edit_input, &edit_output, &player})
            scr_page_table[d->id] = d;
        display.show();
        kobject_update_layout(&display);
    }
    void TearDown() override {
        // The table points at descriptors that are members of this fixture and end with it.
        scr_register_empty_pages();
        scr_hooks = {};
    }

    void tap(KObject* obj) {
        // The tap aims at the centre of the rectangle, so the layout has to be current.
        kobject_update_layout(&display);
        pointer_tap(obj, obj->rect().center());
    }
    static const char* current_name(KObject* host) {
        ScrCurrentPage c = scr_current_page(host, 0);
        return c.desc ? c.desc->name : "";
    }
    KObject* frame() { return scr_current_page(scr_home(), 0).page; }

    scr_page_desc brief_channel = recorder<SCR_PAGE_BRIEF_CHANNEL>("brief_channel");
    scr_page_desc brief_fader = recorder<SCR_PAGE_BRIEF_FADER>("brief_fader");
    scr_page_desc edit_input = recorder<SCR_PAGE_EDIT_INPUT>("edit_input");
    scr_page_desc edit_output = recorder<SCR_PAGE_EDIT_OUTPUT>("edit_output");
    scr_page_desc player = recorder<SCR_PAGE_PLAYER>("player");
    // Declared after the descriptors, so it is destroyed before them.
    KObject display;
    KObject* root = nullptr;
    static inline int device_list_opened = 0;
};
