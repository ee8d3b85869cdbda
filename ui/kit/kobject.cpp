/*
 * Keeps the styles, sizes and positions of the UI's objects and turns changes into layout. A
 * change marks the object as pending and posts an event, which runs refresh_style(), ending in
 * relayout(), or relayout() alone. Sizes come from the object's spec, its content and the parent's
 * content length, where -1 stands for a length not known yet because the parent sizes to its
 * content. The parent's kit layout places the visible children that take part in it; place()
 * positions the others. Size changes climb through content-sized parents, style changes go down to
 * the children. kobject_update_layout() does this work at once.
 */
#include "kobject.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "flex_layout.h"
#include "grid_layout.h"
#include "kshadow.h"

namespace {
const QEvent::Type kRefreshEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

KObject* kobject_of(QObject* o) { return qobject_cast<KObject*>(o); }

bool is_left_align(KAlign a) {
    return a == KAlign::Default || a == KAlign::TopLeft || a == KAlign::BottomLeft || a == KAlign::LeftMid;
}
bool is_top_align(KAlign a) {
    return a == KAlign::Default || a == KAlign::TopLeft || a == KAlign::TopMid || a == KAlign::TopRight;
}

// Offset of an aligned box of size w x h inside a content box pw x ph.
QPoint align_offset(KAlign a, int pw, int ph, int w, int h) {
    // Halves are rounded apart: 100 and 51 give 50 - 25 = 25, where halving the difference would
    // give 24. A box larger than its parent gets negative values here.
    const int mid_x = pw / 2 - w / 2, right = pw - w, mid_y = ph / 2 - h / 2, bottom = ph - h;
    switch (a) {
        case KAlign::TopMid:
            return {mid_x, 0};
        case KAlign::TopRight:
            return {right, 0};
        case KAlign::BottomLeft:
            return {0, bottom};
        case KAlign::BottomMid:
            return {mid_x, bottom};
        case KAlign::BottomRight:
            return {right, bottom};
        case KAlign::LeftMid:
            return {0, mid_y};
        case KAlign::RightMid:
            return {right, mid_y};
        case KAlign::Center:
            return {mid_x, mid_y};
        default:
            return {0, 0};
    }
}
}  // namespace

KObject::KObject(QWidget* parent) : QWidget(parent) {
    long_press_.setSingleShot(true);
    long_press_.setInterval(kLongPressMs);
    long_press_.setTimerType(Qt::PreciseTimer);
    connect(&long_press_, &QTimer::timeout, this, &KObject::on_long_press);
    // The base constructor has set the parent before this class's event() could see it, so the
    // watch that ParentChange sets up later has to start here.
    watch_parent();
    // Qt shows children along with their parent; one added to a parent already visible stays
    // hidden until show().
    if (parent && parent->isVisible()) show();
    request_refresh();
}

// The shadow is a child of the parent, not of this object, so it would outlive it. The QPointer is
// null if the parent has deleted it already.
KObject::~KObject() { delete shadow_; }

// --- styles

KStyle& KObject::style(KState state, KPart part) {
    // The generation moves on here, before the caller edits the record. Edit through the reference
    // at once: if it is kept and changed after a style was resolved, the cached record stays in
    // use until the next refresh request.
    request_refresh();
    return styles_[static_cast<int>(part)][static_cast<int>(state)];
}

const KStyle& KObject::local_style(KState state, KPart part) const {
    return styles_[static_cast<int>(part)][static_cast<int>(state)];
}

namespace {

// Moves on at every change that may alter any object's resolved style: a style
// edited, a state or a parent changed (they all ask for a refresh). UI thread only.
uint64_t style_generation = 1;

}  // namespace

void KObject::style_changed() { ++style_generation; }

KStyle KObject::resolved_style(KPart part) const {
    const bool cached = part == KPart::Main;
    // The generation starts at 1 and resolved_main_at_ at 0, so the first call resolves. Other
    // parts are resolved anew on each call and inherit nothing from the parents.
    if (cached && resolved_main_at_ == style_generation) return resolved_main_;
    auto own = [part](const KObject* o) {
        const auto& st = o->styles_[static_cast<int>(part)];
        // The entries must stand in the order of KState, as the loop index also picks the record.
        const bool active[KSTATE_COUNT] = {true,        o->checked_,        o->focused_,
                                           o->pressed_, o->scrolled_state_, o->disabled_};
        KStyle r;
        for (int i = 0; i < KSTATE_COUNT; ++i) {
            if (active[i]) r.merge(st[i]);
        }
        return r;
    };
    KStyle r = own(this);
    if (part != KPart::Main) return r;
    for (const QWidget* w = parentWidget(); w && !r.has(KStyle::kTextProps); w = w->parentWidget()) {
        // The mask leaves out text fields that are set already, so the nearest ancestor wins.
        // Widgets that are not objects are passed over, and an object adds its record for its own
        // current states.
        if (const auto* k = qobject_cast<const KObject*>(w)) r.merge(own(k), KStyle::kTextProps & ~r.set);
    }
    resolved_main_ = r;
    resolved_main_at_ = style_generation;
    return r;
}

void KObject::request_refresh() {
    style_changed();
    // An event may already be queued for a relayout; this flag makes it do the full refresh
    // instead.
    style_pending_ = true;
    request_relayout();
}

void KObject::request_relayout() {
    // Several changes share one event. If kobject_update_layout() comes first, it clears the flags
    // and the event finds nothing to do.
    if (layout_pending_) return;
    layout_pending_ = true;
    QCoreApplication::postEvent(this, new QEvent(kRefreshEvent));
}

void KObject::refresh_style() {
    style_pending_ = false;
    const KStyle s = resolved_style();
    const int b = s.border_width;
    // The border counts with the padding: a border of 2 and a padding of 10 give a margin of 12,
    // so contentsRect() lies inside both.
    const QMargins m(s.pad_left + b, s.pad_top + b, s.pad_right + b, s.pad_bottom + b);
    if (contentsMargins() != m) setContentsMargins(m);
    if (KLayout* l = kit_layout()) l->set_gaps(s.pad_row, s.pad_column);
    apply_clip_corner();
    sync_shadow();
    sync_opaque();
    on_style_refreshed();
    // Text styles are inherited: the children look again too.
    for (QObject* c : children()) {
        if (KObject* k = kobject_of(c)) k->request_refresh();
    }
    relayout();
}

void KObject::relayout() {
    // Cleared before the work, so that a request made during it queues another pass.
    layout_pending_ = false;
    if (is_layout_positioned()) {
        parentWidget()->layout()->invalidate();
    } else {
        place();
    }
    if (KLayout* l = kit_layout()) l->invalidate();
    place_free_children();
    KObject* p = kobject_of(parentWidget());
    // The parent's size depends on this one. Its own relayout() asks the next parent, so the
    // change climbs until a parent does not size to its content.
    if (p && (p->content_sized(Qt::Horizontal) || p->content_sized(Qt::Vertical))) p->request_relayout();
    update();
}

bool KObject::event(QEvent* e) {
    if (e->type() == kRefreshEvent) {
        // refresh_style() ends in relayout(), so one of the two is enough.
        if (style_pending_) {
            refresh_style();
        } else if (layout_pending_) {
            relayout();
        }
        return true;
    }
    if (e->type() == QEvent::ParentAboutToChange) {
        // parentWidget() is still the old parent here; after the change it would no longer lead to
        // the widget that holds the filter.
        if (parentWidget() && !kobject_of(parentWidget())) parentWidget()->removeEventFilter(this);
    } else if (e->type() == QEvent::ParentChange) {
        watch_parent();
        // The shadow is a sibling, so it has to move along to the new parent.
        if (shadow_) shadow_->setParent(parentWidget());
        request_refresh();
    } else if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) {
        request_relayout();  // the parent's layout and content size change
    } else if (e->type() == QEvent::ZOrderChange || e->type() == QEvent::Move || e->type() == QEvent::Show) {
        sync_shadow();
    } else if (e->type() == QEvent::Hide) {
        sync_shadow();
        cancel_press();  // a hidden object loses its press
    }
    return QWidget::event(e);
}

void KObject::childEvent(QChildEvent* e) {
    QWidget::childEvent(e);
    if (e->added() || e->removed()) request_relayout();
}

void KObject::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    place_free_children();
    apply_clip_corner();
    sync_shadow();
    // A new size may lower the largest offset, so the current one is clamped again. A settling
    // scroll may lie past the ends and springs back by itself.
    if (!is_scroll_settling()) scroll_to(scroll_);
}

bool KObject::eventFilter(QObject* watched, QEvent* e) {
    if (watched == parentWidget() && (e->type() == QEvent::Resize || e->type() == QEvent::ContentsRectChange)) place();
    return QWidget::eventFilter(watched, e);
}

// A parent that is not an object does not place its children: watch it.
void KObject::watch_parent() {
    if (parentWidget() && !kobject_of(parentWidget())) parentWidget()->installEventFilter(this);
}

void KObject::apply_clip_corner() {
    const KStyle s = resolved_style();
    // The radius is held to half the shorter side: 20 on a 100 x 30 object becomes 15. It depends
    // on the size, so resizeEvent() builds the mask again.
    const int r = std::min({s.radius, width() / 2, height() / 2});
    if (!s.clip_corner || r <= 0) {
        clearMask();
        return;
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), r, r);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void KObject::sync_shadow() {
    const KStyle s = resolved_style();
    const bool wanted = s.shadow_width > 0 && s.shadow_opa > 0 && parentWidget() && !isHidden();
    if (!wanted) {
        // Hidden rather than deleted, so that it can be used again when a shadow is wanted.
        if (shadow_) shadow_->hide();
        return;
    }
    if (!shadow_) shadow_ = new KShadow(parentWidget());
    static_cast<KShadow*>(shadow_.data())->follow(this, s);
}

void KObject::on_long_press() {
    if (!pressed_) return;
    long_sent_ = true;
    emit longPressed();
}

// --- sizes

void KObject::set_width(int w) {
    if (w < 0) {
        set_flex_grow(-w);
    } else if (w != w_spec_) {
        w_spec_ = w;
        request_relayout();
    }
}

void KObject::set_height(int h) {
    if (h < 0) {
        set_flex_grow(-h);
    } else if (h != h_spec_) {
        h_spec_ = h;
        request_relayout();
    }
}

void KObject::set_size(int w, int h) {
    // Both axes share one grow weight: set_size(-1, 50) sets weight 1, keeps the width spec and
    // sets the height. With two negative values the height's weight stays.
    set_width(w);
    set_height(h);
}

void KObject::set_min_width(int w) {
    min_w_ = w;
    request_relayout();
}

void KObject::set_min_height(int h) {
    min_h_ = h;
    request_relayout();
}

void KObject::set_max_width(int w) {
    max_w_ = w;
    request_relayout();
}

void KObject::set_max_height(int h) {
    max_h_ = h;
    request_relayout();
}

void KObject::set_flex_in_new_track(bool on) {
    new_track_ = on;
    request_relayout();
}

// Percentages of an unknown parent length give no maximum and a 0 minimum.
static int clamp_size(int v, int min_spec, int max_spec, int parent) {
    const int max = lv_is_pct(max_spec) && parent < 0 ? LV_COORD_MAX : lv_resolve_pct(max_spec, parent);
    // The maximum is applied first, so the minimum wins: a value of 50 with minimum 80 and maximum
    // 60 gives 80.
    return std::max(lv_resolve_pct(min_spec, std::max(parent, 0)), std::min(v, max));
}

int KObject::clamp_width(int w, int pw) const { return clamp_size(w, min_w_, max_w_, pw); }
int KObject::clamp_height(int h, int ph) const { return clamp_size(h, min_h_, max_h_, ph); }

void KObject::set_flex_grow(int weight) {
    grow_ = std::max(0, weight);
    request_relayout();
}

// Sized by its content on that axis, unless the parent's flex grows it there.
bool KObject::content_sized(Qt::Orientation axis) const {
    const int spec = axis == Qt::Horizontal ? w_spec_ : h_spec_;
    if (spec != LV_SIZE_CONTENT) return false;
    if (!grow_ || !is_layout_positioned()) return true;
    // The cast holds because is_layout_positioned() has checked that the parent's layout is a
    // KLayout.
    return !static_cast<KLayout*>(parentWidget()->layout())->grows_along(axis);
}

int KObject::resolve_width(int pw) const {
    const KStyle s = resolved_style();
    int w = w_spec_;
    if (w_spec_ == LV_SIZE_CONTENT) {
        w = content_width();
    } else if (lv_is_pct(w_spec_)) {
        // The parent's width is still being worked out from its children when pw is -1, so a
        // percentage counts as padding and border alone. Otherwise the result is rounded down: 33%
        // of 200 is 66.
        w = pw < 0 ? s.pad_left + s.pad_right + 2 * s.border_width : lv_pct_value(w_spec_) * pw / 100;
    }
    return clamp_width(w, pw);
}

int KObject::resolve_height(int ph, int width) const {
    const KStyle s = resolved_style();
    int h = h_spec_;
    if (h_spec_ == LV_SIZE_CONTENT) {
        h = content_height(width);
    } else if (lv_is_pct(h_spec_)) {
        h = ph < 0 ? s.pad_top + s.pad_bottom + 2 * s.border_width : lv_pct_value(h_spec_) * ph / 100;
    }
    return clamp_height(h, ph);
}

int KObject::content_width() const {
    const KStyle s = resolved_style();
    const int inner = std::max(self_size(-1).width(), children_extent(-1, -1).width());
    return inner + s.pad_left + s.pad_right + 2 * s.border_width;
}

int KObject::content_height(int width) const {
    const KStyle s = resolved_style();
    // Content that also sets the width is measured unwrapped, as KLabel::paint() does. Otherwise
    // padding and border come off: a width of 120 with padding 10 and border 2 on both sides
    // leaves 96.
    const int cw =
        content_sized(Qt::Horizontal) ? -1 : std::max(0, width - s.pad_left - s.pad_right - 2 * s.border_width);
    const int inner = std::max(self_size(cw).height(), children_extent(cw, -1).height());
    return inner + s.pad_top + s.pad_bottom + 2 * s.border_width;
}

QSize KObject::self_size(int) const { return QSize(0, 0); }

QSize KObject::sizeHint() const {
    const int w = resolve_width(-1);
    return QSize(w, resolve_height(-1, w));
}

// Box of the children for a content box (-1 = sized to content on that axis).
QSize KObject::children_extent(int cw, int ch) const {
    QSize ext = kit_layout() ? kit_layout()->content_size(cw, ch) : QSize(0, 0);
    for (QObject* c : children()) {
        const KObject* k = kobject_of(c);
        if (!k || k->isHidden() || k->is_layout_positioned()) continue;
        // The width comes first, as the height of wrapped content depends on it.
        const int w = k->resolve_width(cw), h = k->resolve_height(ch, w);
        const int x = lv_resolve_pct(k->x_, std::max(cw, 0)), y = lv_resolve_pct(k->y_, std::max(ch, 0));
        // A child at the left edge needs its offset too: x 10 and width 50 ask for 60. Other
        // alignments count by their width alone, and with an offset they add nothing.
        if (is_left_align(k->align_)) {
            ext.setWidth(std::max(ext.width(), x + w));
        } else if (x == 0) {
            ext.setWidth(std::max(ext.width(), w));
        }
        if (is_top_align(k->align_)) {
            ext.setHeight(std::max(ext.height(), y + h));
        } else if (y == 0) {
            ext.setHeight(std::max(ext.height(), h));
        }
    }
    return ext;
}

// --- placement

KFlexLayout* KObject::flex() const { return qobject_cast<KFlexLayout*>(layout()); }
KLayout* KObject::kit_layout() const { return qobject_cast<KLayout*>(layout()); }

bool KObject::is_layout_positioned() const {
    // These conditions must match those of klayout_items(), or an object would be placed both by
    // the layout and by place(), or by neither.
    return parentWidget() && qobject_cast<KLayout*>(parentWidget()->layout()) && !ignore_layout_ && !isHidden();
}

void KObject::set_pos(int x, int y) {
    x_ = x;
    y_ = y;
    request_relayout();
}

void KObject::set_x(int x) { set_pos(x, y_); }
void KObject::set_y(int y) { set_pos(x_, y); }

void KObject::set_align(KAlign align, int x_ofs, int y_ofs) {
    align_ = align;
    set_pos(x_ofs, y_ofs);
}

void KObject::set_ignore_layout(bool on) {
    ignore_layout_ = on;
    // An object that has just left the layout no longer invalidates it in its own relayout(), so
    // this is done here.
    if (parentWidget() && parentWidget()->layout()) parentWidget()->layout()->invalidate();
    request_relayout();
}

QRect KObject::parent_content_rect() const { return parentWidget() ? parentWidget()->contentsRect() : QRect(); }

void KObject::place() {
    if (is_layout_positioned()) return;
    QWidget* pw = parentWidget();
    const KObject* pk = kobject_of(pw);
    if (!pw) {
        const int w = resolve_width(-1);
        resize(w, resolve_height(-1, w));
        return;
    }
    const QRect c = parent_content_rect();
    // The size is resolved against -1 where the parent sizes to content, while the position below
    // uses the parent's actual content box.
    const int cw = pk && pk->content_sized(Qt::Horizontal) ? -1 : c.width();
    const int ch = pk && pk->content_sized(Qt::Vertical) ? -1 : c.height();
    const int w = resolve_width(cw), h = resolve_height(ch, w);
    QPoint at(lv_resolve_pct(x_, c.width()), lv_resolve_pct(y_, c.height()));
    // A 50 x 20 child centred in a 200 x 100 content box at (12, 12) gets (75, 40); with the
    // parent scrolled by (0, 30) it ends up at (87, 22).
    at += align_offset(align_, c.width(), c.height(), w, h);
    if (pk) at -= pk->scroll_;
    setGeometry(QRect(c.topLeft() + at, QSize(w, h)));
}

void KObject::place_free_children() {
    for (QObject* c : children()) {
        if (KObject* k = kobject_of(c); k && !k->is_layout_positioned()) k->place();
    }
}

void KObject::set_flex(int flow, int main_align, int cross_align, int track_align, int gap) {
    KFlexLayout* f = flex();
    if (!f) {
        // A widget holds one layout, and Qt does not install a second while the first exists.
        delete layout();  // a grid gives way
        f = new KFlexLayout(this);
    }
    f->set_flow(flow);
    f->set_align(main_align, cross_align, track_align);
    if (gap >= 0) style().set_pad_gap(gap);
    // The refresh also hands pad_row and pad_column to the layout, whose gaps start at 0 when it
    // is new.
    request_refresh();
}

void KObject::set_grid(const int* columns, const int* rows) {
    KGridLayout* g = grid();
    if (!g) {
        delete layout();
        g = new KGridLayout(this);
    }
    g->set_template(columns, rows);
    request_refresh();
}

void KObject::set_grid_align(int column_align, int row_align) {
    // Without a grid the alignment is not kept, so set_grid() has to come first.
    if (KGridLayout* g = grid()) g->set_track_align(column_align, row_align);
    request_relayout();
}

KGridLayout* KObject::grid() const { return qobject_cast<KGridLayout*>(layout()); }

void KObject::set_grid_cell(int col_align, int col, int col_span, int row_align, int row, int row_span) {
    cell_ = {col_align, col, col_span, row_align, row, row_span};
    if (parentWidget() && parentWidget()->layout()) parentWidget()->layout()->invalidate();
    request_relayout();
}

// --- tree pass

void kobject_update_layout(QWidget* root) {
    // Pending refreshes first; a refresh may ask its parents to measure again.
    for (bool again = true; again;) {
        again = false;
        // Collected again in each round, as a refresh marks the children and may mark the parents.
        // The loop ends after a round that finds nothing pending.
        QList<KObject*> all = root->findChildren<KObject*>();
        if (KObject* k = kobject_of(root)) all.prepend(k);
        for (KObject* k : all) {
            if (k->style_pending_ || k->layout_pending_) {
                k->style_pending_ ? k->refresh_style() : k->relayout();
                again = true;
            }
        }
    }
    auto place_tree = [](auto& self, QWidget* w) -> void {
        // Set directly instead of waiting for Qt's layout request. The children of w get their
        // geometry before the descent, so their own children are measured against final boxes.
        if (auto* l = qobject_cast<KLayout*>(w->layout())) l->setGeometry(w->contentsRect());
        for (QObject* c : w->children()) {
            if (KObject* k = kobject_of(c); k && !k->is_layout_positioned()) k->place();
        }
        for (QObject* c : w->children()) {
            // Plain widgets are entered too, as there may be objects below them.
            if (c->isWidgetType()) self(self, static_cast<QWidget*>(c));
        }
    };
    // place_tree() places the children of a widget but not the widget itself, so the root goes
    // first.
    if (KObject* k = kobject_of(root)) k->place();
    place_tree(place_tree, root);
}
