#pragma once
#include <cstdint>

// Keys as the screens receive them: the toolkit's key codes for navigation and
// editing keys, lower-case letters for A..Z, the character code for other
// printable keys, and 0 for keys that carry no meaning to the screens
// (modifiers, function keys), which are then not delivered.
enum LvKey : uint32_t {
    LV_KEY_NONE = 0,
    LV_KEY_HOME = 2,
    LV_KEY_END = 3,
    LV_KEY_BACKSPACE = 8,
    LV_KEY_NEXT = 9,
    LV_KEY_ENTER = 10,
    LV_KEY_PREV = 11,
    LV_KEY_UP = 17,
    LV_KEY_DOWN = 18,
    LV_KEY_RIGHT = 19,
    LV_KEY_LEFT = 20,
    LV_KEY_ESC = 27,
    LV_KEY_DEL = 127,
};

// qt_key: a Qt::Key value; shift: Shift is held (Shift+Tab goes back).
uint32_t key_map_to_lv(int qt_key, bool shift);
