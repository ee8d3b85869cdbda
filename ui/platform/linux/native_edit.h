#pragma once
#include <QLineEdit>
#include <cstddef>

// The desktop's own text field, laid over a screen's entry field so that the
// keyboard layouts and input methods of the desktop work. Hidden while no
// entry is open. UI thread only.
class NativeEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int MAX_CHARS = 31;  // typing and pasting stop here

    explicit NativeEdit(QWidget* display);

    // Places the field at (x, y) of the display, at least as high as its font
    // needs, shows the UTF-8 text selected and takes the keyboard focus.
    void show_at(int x, int y, int width, int height, const char* text);

    // The text in UTF-8, cut to at most size − 1 bytes without splitting a
    // character, and terminated. Nothing is written when size is 0.
    void get_text(char* buffer, size_t size) const;

signals:
    void committed();  // Enter
    void cancelled();  // Escape

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
