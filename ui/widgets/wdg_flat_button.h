#pragma once
#include "wdg_label_button.h"

// The flat button: one grey colour, a coloured background and border while
// pressed or checked. Default size 80 x 40.
class WdgFlatButton : public WdgLabelButton {
    Q_OBJECT
public:
    explicit WdgFlatButton(QWidget* parent);
};

WdgFlatButton* wdg_flat_button_create(QWidget* parent);
// Pressed and checked colours: 1 red, 2 orange, 3 green, 4 bright green with
// the cyan border; 5 green, 6 purple, 7 yellow with borders of their own;
// 0 and any other value blue with the cyan border.
void wdg_flat_button_set_scheme(WdgFlatButton* button, int scheme);
// 0..100 on an 8-pixel bright green bar along the bottom edge.
void wdg_flat_button_set_progress(WdgFlatButton* button, int value);
