/*
 * Holds the settings menu's widgets, in arrays that share the index of set_menu_table, and
 * destroys the select group along with the page's state.
 */
#pragma once
#include "scr_pager.h"
#include "set_menu.h"
#include "ui/widgets/wdg_select_group.h"

struct SetMenuState : ScrPageState {
    ~SetMenuState() override { wdg_select_group_destroy(group); }

    KObject* header = nullptr;  // a click leaves the settings
    KObject* rows[SET_MENU_COUNT] = {};
    KLabel* texts[SET_MENU_COUNT] = {};
    KObject* dividers[SET_MENU_COUNT] = {};
    KObject* title_bar = nullptr;
    KLabel* title = nullptr;
    wdg_select_group* group = nullptr;
};
