/*
 * A text field that is created hidden, placed and filled by show_at for each entry, and read back
 * through get_text. Enter and Escape only emit signals; hiding the field is left to the receiver.
 */
#include "native_edit.h"

#include <QKeyEvent>
#include <algorithm>
#include <climits>
#include <cstring>

#include "link/utf8_prefix.h"
#include "ui/kit/ui_font.h"

NativeEdit::NativeEdit(QWidget* display) : QLineEdit(display) {
    setFont(ui_font(24));
    setAlignment(Qt::AlignCenter);
    setMaxLength(MAX_CHARS);
    setContextMenuPolicy(Qt::NoContextMenu);
    setGeometry(10, 10, 200, 100);
    hide();
}

void NativeEdit::show_at(int x, int y, int width, int height, const char* text) {
    setGeometry(x, y, width, std::max(height, sizeHint().height()));
    setText(QString::fromUtf8(text));
    show();
    raise();
    selectAll();
    setFocus(Qt::OtherFocusReason);
}

void NativeEdit::get_text(char* buffer, size_t size) const {
    if (size == 0) return;
    const QByteArray utf8 = text().toUtf8();
    // One byte is reserved for the terminator, so size 8 allows 7 bytes of text; the clamp keeps
    // the conversion to int from overflowing.
    const size_t n = size_t(utf8_prefix(utf8.constData(), int(std::min<size_t>(size - 1, INT_MAX))));
    std::memcpy(buffer, utf8.constData(), n);
    buffer[n] = '\0';
}

void NativeEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        // Skipping the base class leaves the event accepted, so Enter does not travel on to the
        // parent widgets as a second key press.
        case Qt::Key_Enter:
            emit committed();
            return;
        case Qt::Key_Escape:
            emit cancelled();
            return;
        default:
            QLineEdit::keyPressEvent(event);
    }
}
