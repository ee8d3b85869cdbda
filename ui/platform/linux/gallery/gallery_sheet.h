#pragma once
// The gallery's sheets: dark panels the widgets of one kind are placed on,
// rendered to one PNG each.
#include <QPoint>
#include <QSize>
#include <functional>
#include <vector>

class QWidget;

struct Sheet {
    const char* name;
    QSize size;
    std::function<void(QWidget* sheet)> fill;
};

std::vector<Sheet> gallery_widget_sheets();  // the custom widgets
std::vector<Sheet> gallery_kit_sheets();     // the toolkit's layouts, states and widgets

// Places a widget on its sheet.
template <typename W>
W* at(W* widget, int x, int y) {
    widget->set_pos(x, y);
    return widget;
}

// Holds a finger down on the widget (no release follows): its pressed look.
void gallery_press(QWidget* w, QPoint local);
void gallery_press(QWidget* w);               // at its centre
void gallery_move(QWidget* w, QPoint local);  // the held finger moves
