#pragma once
// Pieces the settings pages share: boxes, labels, buttons, the white value
// field, the close button and the sub-page header. UI thread only.
#include <QString>
#include <cstdint>

#include "ui/kit/kobject.h"

class WdgButton;

constexpr uint16_t SET_WHITE = 0xFFFF;
constexpr uint16_t SET_PAGE_BG = 0x3186;
constexpr uint16_t SET_DIALOG_BG = 0x2104;

// The screen the pages are built on (the root page's parent), null before it.
QWidget* set_active_screen();

// A bare box, not scrollable.
KObject* set_box(QWidget* parent, int width, int height);
// A flex box sized to its content.
KObject* set_row(QWidget* parent, int gap);
KObject* set_column(QWidget* parent, int gap);
// A label of the translated text (or the text as it is when translate is false).
KLabel* set_label(QWidget* parent, const char* text, int font_px, uint16_t colour = SET_WHITE, bool translate = true);
// A raised button with the translated text.
WdgButton* set_button(QWidget* parent, const char* text, int width, int height);
// The red close button with its white cross, 64 x 64.
KObject* set_close_button(QWidget* parent);
// A full-size layer over parent (opaque in colour), in front, hidden.
KObject* set_layer(QWidget* parent, uint16_t colour);
// The centred dialog box of a layer: half its size, a column 'gap' apart.
KObject* set_dialog_box(KObject* layer, int gap);

// A clickable white box with one line of text (radius 6, 4 pixels of
// padding), grey while disabled. A masked field shows one mask character per
// character of its text instead of the text.
class SetField : public KObject {
    Q_OBJECT
public:
    SetField(QWidget* parent, int width, QChar mask = QChar());

    void set_text(const QString& text);
    const QString& text() const { return text_; }
    KLabel* label() const { return label_; }

private:
    KLabel* label_;
    QString text_;
    QChar mask_;
};
