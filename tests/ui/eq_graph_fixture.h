#pragma once
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdlib>

#include "tests/ui/event_loop.h"
#include "ui/kit/kobject.h"
#include "ui/kit/lv_color.h"

// Shared by the graph tests: render a widget's paint routine into an image
// and keep a PNG of it in the test folder for a look.

inline QImage graph_render(const KObject& w, const char* name) {
    QImage img(w.size(), QImage::Format_RGB32);
    img.fill(lv_color(0x2104));
    {
        QPainter p(&img);
        w.paint(p);
    }
    const char* dir = std::getenv("TMPDIR");
    img.save(QString("%1/%2.png").arg(dir ? dir : "/tmp", name));
    return img;
}

inline int graph_count_pixels(const QImage& img, QColor c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == c;
    return n;
}
