/*
 * Draws a vertical slider and turns finger movement on its knob into values. Both modes meet on
 * one position scale: position() maps the value onto it and fader_y_of_position gives the pixel
 * row, while drag_to takes the way back. value_ and int_value_ hold the same value as a float and
 * as a rounded integer, so whatever writes one must write the other. Painting, hit testing and
 * dragging share the geometry cached in layout_. dragging_ decides whether a value set from
 * outside shows at once or waits in held_value_ until end_drag.
 */
#include "wdg_fader.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "ui/kit/lv_color.h"
#include "ui/kit/ui_font.h"
#include "values/val_grids.h"

namespace {

constexpr const char* DEFAULT_KNOB = "0:res/common/img_slider_normal.png";

constexpr uint16_t TRACK = 0x0000;
constexpr uint16_t FILL = 0x57EF;
constexpr uint16_t TICK = 0xB5B6;
constexpr uint16_t PLAIN_KNOB = 0x4D6A;
constexpr int PLAIN_KNOB_RADIUS = 4;
// The plain knob (no picture) takes the default picture's size.
constexpr QSize PLAIN_KNOB_SIZE(40, 60);

// The scale's positions on the fader law, shared by every fader.
const std::array<int, FADER_MARK_COUNT>& mark_positions() {
    // Computed once, at the first call; the constructor makes that call, so painting finds the
    // positions ready.
    static const std::array<int, FADER_MARK_COUNT> positions = fader_mark_positions();
    return positions;
}

void own_style(KStyle& s) {
    s.set_radius(8)
        .set_bg_opa(255)
        .set_bg_color(0xFFFF)
        .set_border_color(0xE71C)
        .set_border_width(2)
        .set_text_color(0x2104)
        .set_pad_all(16)
        .set_pad_row(10)
        .set_pad_column(2)
        .set_line_color(0x9CF3)
        .set_line_width(1);
}

// A bar with round ends, as tall as it is wide or taller: a plain body and
// two small antialiased caps, far cheaper than one antialiased rounded rectangle.
void fill_bar(QPainter& p, const QRect& r, uint16_t colour) {
    const QColor c = lv_color(colour);
    // The caps are d high and the body leaves out d / 2 rows at each end: a bar 8 wide and 100
    // tall has a body of 92 rows between two 8-row caps. The pen and brush stay changed, so the
    // caller has to save the painter.
    const int d = std::min(r.width(), r.height());
    p.fillRect(r.adjusted(0, d / 2, 0, -(d / 2)), c);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRect(r.left(), r.top(), r.width(), d));
    p.drawEllipse(QRect(r.left(), r.bottom() - d + 1, r.width(), d));
}

}  // namespace

WdgFader::WdgFader(QWidget* parent) : KObject(parent), table_(VAL_FADER_GRID.data()), count_(VAL_FADER_GRID_COUNT) {
    own_style(style());
    wdg_fader_set_knob(this, DEFAULT_KNOB);
    mark_positions();
    // A lost press brings no release here; without this connection dragging_ would stay set and
    // later values would go on waiting.
    connect(this, &KObject::pressLost, this, &WdgFader::end_drag);
}

// The table is compared by address, so a caller's own table gets ticks but no labels, even if its
// numbers equal the default law.
bool WdgFader::labelled() const { return mode_ == TABLE && show_labels && table_ == VAL_FADER_GRID.data(); }

QSize WdgFader::knob_size() const { return knob_.isNull() ? PLAIN_KNOB_SIZE : knob_.size(); }

void WdgFader::relayout() const {
    // Recorded so that layout() can tell when the size has changed. It starts as an invalid size,
    // which makes the first layout() call compute the geometry.
    layout_size_ = size();
    const KStyle s = resolved_style();
    const QSize knob = knob_size();
    FaderBox box{};
    box.width = width();
    box.height = height();
    box.pad_top = s.pad_top;
    box.pad_bottom = s.pad_bottom;
    box.knob_width = knob.width();
    box.knob_height = knob.height();
    // Room for the labels is reserved only when they are drawn, so a change of mode or table needs
    // a new layout.
    box.label_reserve = labelled() ? QFontMetrics(ui_font(s.text_font)).horizontalAdvance("-00") : 0;
    box.tick_len = tick_len;
    box.tick_gap = tick_gap;
    box.label_gap = label_gap;
    box.x_offset = x_offset;
    box.center_track = center_track;
    layout_ = fader_layout(box);
}

const FaderLayout& WdgFader::layout() const {
    // Only the size is compared here. A change to a public field such as tick_len or x_offset does
    // not trigger a new layout by itself.
    if (layout_size_ != size()) relayout();
    return layout_;
}

int WdgFader::position() const {
    return mode_ == LINEAR ? fader_linear_position(int_value_, min_, max_)
                           : fader_table_position(table_, count_, value_);
}

QRect WdgFader::knob_rect() const {
    const FaderLayout& l = layout();
    const QSize knob = knob_size();
    const int cy = fader_y_of_position(l.travel_top, l.travel_bottom, position());
    // Centres the knob on the track, whose two end columns are both included: a track from 46 to
    // 53 has its middle at 50, so a knob 40 wide starts at 30.
    const int left = (l.track_x1 + l.track_x2 + 1) / 2 - knob.width() / 2;
    return QRect(QPoint(left, cy - knob.height() / 2), knob);
}

void WdgFader::paint_scale(QPainter& p) const {
    const FaderLayout& l = layout();
    const KStyle s = resolved_style();
    const QFont font = ui_font(s.text_font);
    const int line_height = QFontMetrics(font).height();
    // The gap is read from the layout because the member may be negative, meaning automatic. With
    // a track from 46 to 53, a gap of 10 and ticks 10 long, the left ticks cover 26 to 35 and the
    // right ones 64 to 73, leaving ten free columns on each side.
    const int left_end = l.track_x1 - l.tick_gap;
    const int right_start = l.track_x2 + l.tick_gap + 1;
    p.setFont(font);
    p.setPen(lv_color(TICK));
    for (int m = 0; m < FADER_MARK_COUNT; ++m) {
        const int y = fader_y_of_position(l.travel_top, l.travel_bottom, mark_positions()[m]);
        p.fillRect(QRect(left_end - tick_len, y, tick_len, 1), lv_color(TICK));
        p.fillRect(QRect(right_start, y, tick_len, 1), lv_color(TICK));
        if (!labelled()) continue;
        const QRect box(0, y - line_height / 2, left_end - tick_len - label_gap, line_height);
        p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8(FADER_SCALE_MARKS[m].label));
    }
}

void WdgFader::paint(QPainter& p) const {
    const FaderLayout& l = layout();
    KObject::paint(p);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    fill_bar(p, QRect(QPoint(l.track_x1, l.track_y1), QPoint(l.track_x2, l.track_y2)), TRACK);
    paint_scale(p);

    const QRect knob = knob_rect();
    // Undoes the subtraction in knob_rect and gives the row of the knob's centre. The fill runs
    // from there to the track's end and is drawn before the knob, which goes over its top end.
    const int cy = knob.top() + knob.height() / 2;
    fill_bar(p, QRect(QPoint(l.track_x1, cy), QPoint(l.track_x2, l.track_y2)), FILL);
    if (knob_.isNull()) {
        p.setPen(Qt::NoPen);
        p.setBrush(lv_color(PLAIN_KNOB));
        p.drawRoundedRect(knob, PLAIN_KNOB_RADIUS, PLAIN_KNOB_RADIUS);
    } else {
        p.drawImage(knob.topLeft(), knob_);
    }
    p.restore();
}

void WdgFader::mousePressEvent(QMouseEvent* e) {
    // No point inside the fader equals this one, so the first move there is not dropped as a
    // repeat.
    last_point_ = QPoint(-1, -1);
    // Only a press on the knob starts a drag. Scrolling is switched off before the base class sees
    // the press, and end_drag switches it on again.
    if (knob_rect().contains(e->position().toPoint())) {
        dragging_ = true;
        set_scrollable(false);
        set_scroll_chain(false);
        update();
    }
    KObject::mousePressEvent(e);
}

void WdgFader::mouseMoveEvent(QMouseEvent* e) {
    KObject::mouseMoveEvent(e);
    // Tested after the base class has run, so a press lost during that call ends the move here.
    if (!dragging_) return;
    const QPoint point = e->position().toPoint();
    if (point == last_point_) return;
    last_point_ = point;
    // Taken before drag_to changes the value, because update_travel needs the old place of the
    // knob.
    const QRect was = knob_rect();
    if (!drag_to(point.y())) return;
    send_value_changed();
    update_travel(was);
}

void WdgFader::mouseReleaseEvent(QMouseEvent* e) {
    KObject::mouseReleaseEvent(e);
    end_drag();
}

// At the release, or when the press is lost (the fader hid under the finger):
// the value that waited shows.
void WdgFader::end_drag() {
    // Makes a second call harmless, so settled is emitted once per drag even if a lost press and a
    // release both arrive.
    if (!dragging_) return;
    dragging_ = false;
    set_scrollable(true);
    set_scroll_chain(true);
    // The held value is emptied as it is taken, so it cannot reappear after the next drag. It
    // replaces the dragged value without a valueChanged; settled comes last, when the getters
    // already return the final value.
    if (held_value_) show_value(*std::exchange(held_value_, std::nullopt));
    update();
    emit settled();
}

// Moves the knob centre to y; false when the value stays.
bool WdgFader::drag_to(int y) {
    const FaderLayout& l = layout();
    // With no travel there is no position to work out from y, so the value stays.
    if (l.travel_bottom <= l.travel_top) return false;
    const int q = fader_position_of_y(l.travel_top, l.travel_bottom, y);
    if (mode_ == LINEAR) {
        const int v = fader_linear_value(q, min_, max_);
        // Neighbouring finger rows can give the same value; returning false then keeps
        // mouseMoveEvent from sending an event.
        if (v == int_value_) return false;
        int_value_ = v;
        value_ = float(v);
        return true;
    }
    const float v = fader_table_value(table_, count_, q);
    if (v == value_) return false;
    value_ = v;
    int_value_ = int(std::lround(v));
    return true;
}

void WdgFader::show_value(float value) {
    const QRect was = knob_rect();
    value_ = value;
    int_value_ = int(std::lround(value));
    // Linear mode rounds first and then clamps: in 0 to 100, 100.6 becomes 101 and then 100. Table
    // mode keeps the float as given.
    if (mode_ == LINEAR) {
        int_value_ = std::clamp(int_value_, min_, max_);
        value_ = float(int_value_);
    }
    update_travel(was);
}

// A move changes only the band the knob crosses: both knob places and the
// fill's top end between them.
void WdgFader::update_travel(const QRect& was) {
    const QRect now = knob_rect();
    if (now == was) return;
    // A knob 60 high that moves from row 100 to row 110 repaints rows 100 to 169, over the full
    // width.
    const QRect crossed = was | now;
    update(QRect(0, crossed.top(), width(), crossed.height()));
}

WdgFader* wdg_fader_create(QWidget* parent) { return new WdgFader(parent); }

void wdg_fader_set_knob(WdgFader* fader, const QString& path) {
    // The new picture's size counts in knob_rect at once, while the travel keeps the old knob size
    // until the next layout.
    fader->knob_ = kit_picture(path);
    fader->update();
}

void wdg_fader_set_table(WdgFader* fader, const float* table, int count) {
    fader->mode_ = WdgFader::TABLE;
    // Only the pointer is kept, so the caller's table must outlive its use by the fader. The value
    // is unchanged and is looked up in the new table.
    fader->table_ = table ? table : VAL_FADER_GRID.data();
    fader->count_ = table ? count : VAL_FADER_GRID_COUNT;
    fader->relayout();
    fader->update();
}

void wdg_fader_set_range(WdgFader* fader, int min, int max) {
    if (min >= max) return;
    fader->min_ = min;
    fader->max_ = max;
    // The current value is pulled into the new range without an event: 80 becomes 50 when the
    // range shrinks to 0 to 50. A waiting value is clamped later, in show_value.
    fader->int_value_ = std::clamp(fader->int_value_, min, max);
    fader->value_ = float(fader->int_value_);
    fader->mode_ = WdgFader::LINEAR;
    fader->table_ = VAL_FADER_GRID.data();
    fader->count_ = VAL_FADER_GRID_COUNT;
    fader->relayout();
    fader->update();
}

void wdg_fader_set_value(WdgFader* fader, float value) {
    if (fader->dragging_)
        fader->held_value_ = value;
    else
        fader->show_value(value);
}

int wdg_fader_get_mode(const WdgFader* fader) { return fader->mode_; }

float wdg_fader_get_value(const WdgFader* fader) {
    return fader->mode_ == WdgFader::LINEAR ? float(fader->int_value_) : fader->value_;
}

int wdg_fader_get_int(const WdgFader* fader) {
    // Halves round away from zero: -7.5 gives -8.
    return fader->mode_ == WdgFader::LINEAR ? fader->int_value_ : int(std::lround(fader->value_));
}
