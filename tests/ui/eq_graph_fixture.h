#pragma once
#include <QImage>
#include <QPainter>

#include "tests/ui/event_loop.h"
#include "tests/ui/save_picture.h"
#include "ui/kit/kobject.h"
#include "ui/kit/lv_color.h"

// Shared by the graph tests: render a widget's paint routine into an image
// and keep a PNG of it under graph_render/ for a look.

inline QImage graph_render(const KObject& w, const char* name) {
    QImage img(w.size(), QImage::Format_RGB32);
    img.fill(lv_color(0x2104));
    {
        QPainter p(&img);
        w.paint(p);
    }
    save_picture(img, "graph_render", name);
    return img;
}

inline int graph_count_pixels(const QImage& img, QColor c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == c;
    return n;
}
