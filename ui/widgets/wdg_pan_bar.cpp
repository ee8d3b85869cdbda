/*
 * Draws a horizontal pan indicator from two images of one track, lit and dimmed, that the pan bars
 * share. wdg_pan_bar_set_value stores a clamped value and asks for a repaint; paint then lays down
 * the dim track, copies the lit part over it and sets the cursor at its edge. The lit part and the
 * cursor both take their place from lit_width.
 */
#include "wdg_pan_bar.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "ui/kit/lv_color.h"
#include "ui/kit/pictures.h"
#include "ui/kit/wdg_style.h"

namespace {

constexpr int DEFAULT_WIDTH = 88;
constexpr int DEFAULT_HEIGHT = 48;
constexpr int TRACK_WIDTH = 60;
constexpr int TRACK_HEIGHT = 26;

constexpr uint16_t LIT = 0xF93F;
constexpr uint16_t LIT_TOP = 0xFBDF;
constexpr uint16_t DIM = 0x606C;  // LIT darkened to 13/32
constexpr uint16_t CURSOR_BORDER = 0x0000;
constexpr uint8_t CURSOR_BORDER_OPA = 51;

// The track: thin bars rising from the centre to both ends, lit in its own colours.
QImage draw_track() {
    QImage img(TRACK_WIDTH, TRACK_HEIGHT, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, TRACK_HEIGHT);
    g.setColorAt(0, lv_color(LIT_TOP));
    g.setColorAt(1, lv_color(LIT));
    constexpr int BAR = 2, STEP = 3, MIN_BAR_HEIGHT = 6;
    const int half = TRACK_WIDTH / 2;
    for (int x = 0; x + BAR <= TRACK_WIDTH; x += STEP) {
        // With half = 30, the bar at x = 0 is 29 from the centre and gets 6 + 20 * 29 / 30 = 25
        // pixels; the one at x = 30 gets 6.
        int from_centre = std::abs(x + BAR / 2 - half);
        int h = MIN_BAR_HEIGHT + (TRACK_HEIGHT - MIN_BAR_HEIGHT) * from_centre / half;
        p.fillRect(QRect(x, TRACK_HEIGHT - h, BAR, h), g);
    }
    return img;
}

struct Track {
    // dim is made from lit, so lit must stay declared first: members are initialised in this
    // order.
    QImage lit = draw_track();
    QImage dim = kit_recolor(lit, DIM);
};

// Shared by every pan bar, made at the first creation.
const Track& track() {
    static const Track t;
    return t;
}

}  // namespace

WdgPanBar::WdgPanBar(QWidget* parent) : KObject(parent) {
    wdg_container_look(this);
    set_size(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    style().set_clip_corner(true);
    track();
}

QSize WdgPanBar::self_size(int) const { return QSize(TRACK_WIDTH + cursor_width_, TRACK_HEIGHT); }

QRect WdgPanBar::content_box() const {
    KStyle s = resolved_style();
    int border = s.border_opa > 0 ? s.border_width : 0;
    return rect().adjusted(s.pad_left + border, s.pad_top + border, -(s.pad_right + border), -(s.pad_bottom + border));
}

// Pixels lit right (positive) or left (negative) of the track's centre.
int WdgPanBar::lit_width(int half) const {
    // With -100..100 and half = 30, a value of 50 gives 15 and -50 gives -15. The division drops
    // the fraction, so -3 to 3 light nothing.
    const int mid = (min_ + max_) / 2;
    if (value_ > mid) return (value_ - mid) * half / (max_ - mid);
    if (value_ < mid) return (value_ - mid) * half / (mid - min_);
    return 0;
}

void WdgPanBar::paint(QPainter& p) const {
    KObject::paint(p);
    const Track& t = track();
    const QRect box = content_box();
    const QPoint at(box.x() + (box.width() - TRACK_WIDTH) / 2, box.y() + (box.height() - TRACK_HEIGHT) / 2);
    p.drawImage(at, t.dim);

    const int half = TRACK_WIDTH / 2;
    const int g = lit_width(half);
    const QRect lit = g > 0 ? QRect(half, 0, g, TRACK_HEIGHT) : QRect(half + g, 0, -g, TRACK_HEIGHT);
    // Source and target are the same part of the track, so the lit bars fall exactly on the dim
    // ones.
    if (g != 0) p.drawImage(at + lit.topLeft(), t.lit, lit);

    if (cursor_width_ <= 0) return;
    // Half-pixel offsets and sizes one less keep the one-pixel outline on whole pixels.
    const QRectF cursor(at.x() + half + g - cursor_width_ / 2 + 0.5, at.y() + 0.5, cursor_width_ - 1, TRACK_HEIGHT - 1);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(lv_color_opa(CURSOR_BORDER, CURSOR_BORDER_OPA), 1));
    p.setBrush(lv_color(LIT));
    const qreal r = cursor_width_ / 2.0;
    p.drawRoundedRect(cursor, r, r);
    p.restore();
}

WdgPanBar* wdg_pan_bar_create(QWidget* parent) { return new WdgPanBar(parent); }

void wdg_pan_bar_set_value(WdgPanBar* bar, int value) {
    bar->value_ = std::clamp(value, bar->min_, bar->max_);
    bar->update();
}
