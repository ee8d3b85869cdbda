#pragma once
#include "wdg_label_button.h"

// The raised button: a grey vertical gradient that lights up in its scheme
// colours while pressed or checked. Screens make it a toggle with
// set_checkable. Default size 80 x 40.
class WdgButton : public WdgLabelButton {
    Q_OBJECT
public:
    explicit WdgButton(QWidget* parent);
};

WdgButton* wdg_button_create(QWidget* parent);
// Pressed and checked colours: 1 red, 2 orange, 3 green, 4 bright green,
// 0 and any other value blue.
void wdg_button_set_scheme(WdgButton* button, int scheme);
// 0..100 on a 4-pixel green bar along the bottom edge.
void wdg_button_set_progress(WdgButton* button, int value);
