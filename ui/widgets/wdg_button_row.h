#pragma once
#include <initializer_list>

class KObject;
class WdgButton;

// A row of toggle buttons that share its width: full row height, grow 1,
// checkable, 2 apart, centred, 12-pixel text.
struct WdgRowButton {
    const char* text;
    int scheme;
};

// Creates the row (full width, the given height) under parent and its
// buttons, written to out in order.
KObject* wdg_button_row_create(KObject* parent, int height, std::initializer_list<WdgRowButton> buttons,
                               WdgButton** out);
