#pragma once
#include "ui/kit/kobject.h"

class WdgBar;

// What the raised and the flat button share: a centred label and a progress
// bar along the bottom edge, both created on first use. UI thread only.
class WdgLabelButton : public KObject {
    Q_OBJECT
public:
    explicit WdgLabelButton(QWidget* parent);

    KLabel* label() const { return label_; }   // null until a text was set
    WdgBar* progress() const { return bar_; }  // null until a progress was set

    // See wdg_button_set_text.
    void set_text(const char* text);
    // The label shows a channel name (wdg_name_label.h) and the button never
    // scrolls; before the first text.
    void show_names();
    // The bar on first use: full width, the given height, square corners,
    // bottom middle, outside the layout, range 0..100.
    WdgBar* ensure_progress(int height, uint16_t track, uint8_t track_opa, uint16_t indicator);

private:
    KLabel* label_ = nullptr;
    WdgBar* bar_ = nullptr;
    bool names_ = false;
};

// Either kind of button. An existing label takes the text and is hidden while
// it is empty (keeping its old text); without a label a non-empty text creates
// it (white, centred) and an empty one does nothing.
void wdg_button_set_text(WdgLabelButton* button, const char* text);
// printf form; nothing when the result is empty.
void wdg_button_set_text_fmt(WdgLabelButton* button, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The label's text; empty for a button without a label.
QString wdg_button_get_text(const WdgLabelButton* button);
