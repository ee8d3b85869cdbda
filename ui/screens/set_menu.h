#pragma once
#include "scr_page.h"

// The settings area (`setting`): the menu on the left and a pager of the
// settings pages on the right.
constexpr int SET_MENU_COUNT = 7;

struct SetMenuEntry {
    int page_id;
    const char* text;   // translation key
    const char* title;  // translation key; null hides the title bar
};
extern const SetMenuEntry set_menu_table[SET_MENU_COUNT];

extern const scr_page_desc set_menu_desc;
