#include <QMouseEvent>
#include <algorithm>
#include <cstdlib>

#include "klayout.h"
#include "kobject.h"
#include "link/app_clock.h"

namespace {
constexpr int kElasticSlowness = 4;     // content moves a quarter of the finger's way past an end
constexpr int kThrowDecayPct = 10;      // a throw loses this much speed per step
constexpr int kSpringSpeed = 1280 / 2;  // px per second: half the screen width
constexpr uint32_t kSpringMinMs = 200, kSpringMaxMs = 400;

int axis_of(QPoint p, Qt::Orientation axis) { return axis == Qt::Horizontal ? p.x() : p.y(); }

QPoint with_axis(QPoint p, Qt::Orientation axis, int v) {
    return axis == Qt::Horizontal ? QPoint(v, p.y()) : QPoint(p.x(), v);
}

// The offset a drag to raw shows: past an end, elastic content lags the finger.
int drag_offset(int raw, int max, bool elastic) {
    if (!elastic) return std::clamp(raw, 0, max);
    if (raw < 0) return raw / kElasticSlowness;
    if (raw > max) return max + (raw - max) / kElasticSlowness;
    return raw;
}

// Distance and steps of a throw whose speed falls by kThrowDecayPct each step.
std::pair<int, int> throw_run(int velocity) {
    int distance = 0, steps = 0;
    for (int v = velocity; v != 0; v = v * (100 - kThrowDecayPct) / 100, ++steps) distance += v;
    return {distance, steps};
}

uint32_t spring_time(int distance) {
    return std::clamp<uint32_t>(uint32_t(std::abs(distance)) * 1000 / kSpringSpeed, kSpringMinMs, kSpringMaxMs);
}
}  // namespace

QPoint KObject::scroll_max() const {
    int right = 0, bottom = 0;
    bool any = false;
    for (QObject* c : children()) {
        const auto* k = qobject_cast<const KObject*>(c);
        if (!k || k->isHidden()) continue;
        const QRect g = k->geometry().translated(scroll_);
        right = any ? std::max(right, g.right() + 1) : g.right() + 1;
        bottom = any ? std::max(bottom, g.bottom() + 1) : g.bottom() + 1;
        any = true;
    }
    if (!any) return {0, 0};
    const QMargins m = contentsMargins();
    return {std::max(0, right + m.right() - width()), std::max(0, bottom + m.bottom() - height())};
}

void KObject::scroll_to(QPoint offset) {
    scroll_anim_.stop();
    const QPoint m = scroll_max();
    set_scroll_raw({std::clamp(offset.x(), 0, m.x()), std::clamp(offset.y(), 0, m.y())});
}

void KObject::set_scroll_raw(QPoint offset) {
    if (offset == scroll_) return;
    scroll_ = offset;
    if (KLayout* l = kit_layout()) l->setGeometry(contentsRect());
    place_free_children();
    update();
}

bool KObject::is_scroll_settling() const { return scroll_anim_.running(); }

void KObject::set_scrollable(bool on) {
    scrollable_ = on;
    update();
}

void KObject::set_scroll_chain(bool on) { scroll_chain_ = on; }

// A finger on this object or inside it catches any scroll still settling.
void KObject::catch_scrolls() {
    for (KObject* o = this; o; o = qobject_cast<KObject*>(o->parentWidget())) o->scroll_anim_.stop();
}

// The scrolled look on or off: its style in effect, and whether it is still
// opaque, follow without a full refresh.
void KObject::set_scrolled_state(bool on) {
    scrolled_state_ = on;
    style_changed();
    sync_opaque();
    update();
}

// A drag past the threshold scrolls the nearest object (this one or a parent
// reached through scroll chaining) whose children overflow along the drag.
bool KObject::start_scroll(QPoint drag) {
    if (std::abs(drag.x()) <= kScrollThreshold && std::abs(drag.y()) <= kScrollThreshold) return false;
    const Qt::Orientation axis = std::abs(drag.x()) > std::abs(drag.y()) ? Qt::Horizontal : Qt::Vertical;
    KObject* target = scroll_target(axis);
    if (!target) return false;
    scrolling_ = target;
    scroll_axis_ = axis;
    scroll_anchor_ = press_global_ + drag;
    scroll_start_ = target->scroll_;
    scroll_velocity_.start(app_tick_ms(), axis_of(scroll_anchor_, axis));
    target->set_scrolled_state(true);
    lose_press();
    return true;
}

KObject* KObject::scroll_target(Qt::Orientation axis) const {
    for (const KObject* o = this; o; o = qobject_cast<const KObject*>(o->parentWidget())) {
        const QPoint m = o->scroll_max();
        if (o->scrollable_ && (axis == Qt::Horizontal ? m.x() : m.y()) > 0) return const_cast<KObject*>(o);
        if (!o->scroll_chain_) return nullptr;
    }
    return nullptr;
}

void KObject::drag_scroll(QMouseEvent* e) {
    const int finger = axis_of(finger_point(e), scroll_axis_);
    scroll_velocity_.move(app_tick_ms(), finger);
    KObject* t = scrolling_;
    const int raw = axis_of(scroll_start_, scroll_axis_) - (finger - axis_of(scroll_anchor_, scroll_axis_));
    const int shown = drag_offset(raw, axis_of(t->scroll_max(), scroll_axis_), t->scroll_elastic_);
    t->set_scroll_raw(with_axis(t->scroll_, scroll_axis_, shown));
}

void KObject::end_scroll() {
    KObject* t = scrolling_;
    scrolling_ = nullptr;
    t->set_scrolled_state(false);
    const int velocity = t->scroll_momentum_ ? -scroll_velocity_.at_release(app_tick_ms()) : 0;
    t->settle_scroll(scroll_axis_, velocity);
}

// After a release: a throw on along the axis (elastic content may run a
// little past an end), then a spring back to the end it passed.
void KObject::settle_scroll(Qt::Orientation axis, int velocity) {
    const int at = axis_of(scroll_, axis), max = axis_of(scroll_max(), axis);
    const auto [distance, steps] = throw_run(at < 0 || at > max ? 0 : velocity);
    if (distance == 0) {
        const int end = std::clamp(at, 0, max);
        if (end == at) return;
        scroll_anim_.start(at, end, spring_time(end - at), KAnimPath::EaseOut,
                           [this, axis](int v) { set_scroll_raw(with_axis(scroll_, axis, v)); });
        return;
    }
    const int target = drag_offset(at + distance, max, scroll_elastic_);
    scroll_anim_.start(
        at, target, uint32_t(steps) * KANIM_PERIOD_MS, KAnimPath::EaseOut,
        [this, axis](int v) { set_scroll_raw(with_axis(scroll_, axis, v)); }, [this, axis] { settle_scroll(axis, 0); });
}
