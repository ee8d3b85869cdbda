#pragma once
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "kanim.h"
#include "kstyle.h"
#include "kvelocity.h"
#include "lv_size.h"

class KFlexLayout;
class KGridLayout;
class KLayout;

// The grid cell of an object: alignment, first track and span per axis
// (alignments as KGRID_START, KGRID_CENTER, KGRID_END, KGRID_STRETCH).
struct KGridCell {
    int col_align = 0, col = 0, col_span = 1;
    int row_align = 0, row = 0, row_span = 1;
};
class QPainter;

// Placement of an object that no flex layout positions: relative to the
// parent's content box, then moved by the (x, y) offset.
enum class KAlign { Default, TopLeft, TopMid, TopRight, BottomLeft, BottomMid, BottomRight, LeftMid, RightMid, Center };

// The base "object" of the UI: a widget with style records per state and
// part, sizes in the toolkit's coordinates, flex layout, click / long-press
// events and drag scrolling. UI thread only. Children are created with the
// object as parent and are shown with it; hide() / show() hide them.
//
// Geometry follows the toolkit: changes of styles and sizes take effect on the
// next pass of the event loop (or at once with kobject_update_layout).
class KObject : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLongPressMs = 400;
    static constexpr int kScrollThreshold = 10;  // drag distance that starts scrolling
    static constexpr int kDefaultSize = 130;

    explicit KObject(QWidget* parent = nullptr);
    ~KObject() override;

    // --- styles
    // The local record of a part in a state; editing it schedules a refresh.
    KStyle& style(KState state = KState::Default, KPart part = KPart::Main);
    const KStyle& local_style(KState state = KState::Default, KPart part = KPart::Main) const;
    // The record in effect now: default, then checked, then pressed (and
    // scrolled for the scrollbar); text fields unset here come from the parents.
    KStyle resolved_style(KPart part = KPart::Main) const;

    // --- size: pixels, LV_PCT(n) of the parent's content box, LV_SIZE_CONTENT;
    // a negative value sets the flex grow weight (-value) and keeps the size.
    void set_width(int w);
    void set_height(int h);
    void set_size(int w, int h);
    // Limits of the resolved size, pixels or LV_PCT(n); the minimum wins over
    // the maximum. They hold for grown flex and grid items too.
    void set_min_width(int w);
    void set_min_height(int h);
    void set_max_width(int w);
    void set_max_height(int h);
    void set_flex_grow(int weight);  // along the parent's main axis; 0 = no grow
    // This item starts a new track of the parent's flex layout.
    void set_flex_in_new_track(bool on);
    int width_spec() const { return w_spec_; }
    int height_spec() const { return h_spec_; }
    int min_width_spec() const { return min_w_; }
    int min_height_spec() const { return min_h_; }
    int max_width_spec() const { return max_w_; }
    int max_height_spec() const { return max_h_; }
    int flex_grow() const { return grow_; }
    bool flex_in_new_track() const { return new_track_; }
    // The width or height limits for a parent content length (-1 = unknown).
    int clamp_width(int w, int parent_content_width) const;
    int clamp_height(int h, int parent_content_height) const;

    // Width and height this object takes in a parent content box of the given
    // size; -1 = the parent sizes to content on that axis (percentages give 0).
    int resolve_width(int parent_content_width) const;
    int resolve_height(int parent_content_height, int width) const;
    // Size to content: own content, children, padding and border.
    int content_width() const;
    int content_height(int width) const;
    QSize sizeHint() const override;
    // Sized by its content on that axis (LV_SIZE_CONTENT and not grown there).
    bool content_sized(Qt::Orientation axis) const;

    // --- position when no flex layout places the object
    void set_pos(int x, int y);
    void set_x(int x);
    void set_y(int y);
    void set_align(KAlign align, int x_ofs = 0, int y_ofs = 0);
    void center() { set_align(KAlign::Center); }
    KAlign align() const { return align_; }
    void set_ignore_layout(bool on);
    bool ignores_layout() const { return ignore_layout_; }
    bool is_layout_positioned() const;  // placed by the parent's flex or grid layout

    // --- flex: flow 0 row, 1 column, 4 row-wrap, 5 column-wrap (+8 reversed);
    // alignments 0 start, 1 end, 2 centre, 3 space evenly, 4 space around,
    // 5 space between; gap >= 0 sets pad_row and pad_column, < 0 keeps them.
    void set_flex(int flow, int main_align, int cross_align, int track_align, int gap = -1);
    KFlexLayout* flex() const;
    KLayout* kit_layout() const;  // the flex or grid layout, if any

    // --- grid: column and row templates ending with KGRID_TEMPLATE_LAST
    // (copied); track alignments KGRID_START, _CENTER, _END, _SPACE_*.
    void set_grid(const int* columns, const int* rows);
    void set_grid_align(int column_align, int row_align);
    KGridLayout* grid() const;
    // Where this object sits in its parent's grid.
    void set_grid_cell(int col_align, int col, int col_span, int row_align, int row, int row_span);
    const KGridCell& grid_cell() const { return cell_; }

    // --- input
    void set_clickable(bool on);  // not clickable: presses go to what lies underneath
    bool is_clickable() const { return clickable_; }
    void set_checkable(bool on);  // a release inside toggles checked and sends valueChanged
    bool is_checkable() const { return checkable_; }
    void set_checked(bool on);  // does not send valueChanged
    bool is_checked() const { return checked_; }
    bool is_pressed() const { return pressed_; }
    // Disabled: the Disabled record applies and touches stop here (they reach
    // neither this object nor what lies underneath); a press in progress is lost.
    void set_disabled(bool on);
    bool is_disabled() const { return disabled_; }
    // Focused: the Focused record applies. One object has the focus; a press
    // on a click-focusable object (all are, by default) moves it there.
    void set_focused(bool on);
    bool is_focused() const { return focused_; }
    void set_click_focusable(bool on) { click_focusable_ = on; }
    void send_value_changed() { emit valueChanged(); }

    // --- scrolling by dragging, when the children overflow the content box
    void set_scrollable(bool on);
    bool is_scrollable() const { return scrollable_; }
    void set_scroll_chain(bool on);  // off: a drag that starts here scrolls no parent
    bool scroll_chains() const { return scroll_chain_; }
    QPoint scroll_offset() const { return scroll_; }
    QPoint scroll_max() const;      // largest offsets the children allow
    void scroll_to(QPoint offset);  // clamped to 0..scroll_max()
    // Elastic: a drag past an end moves at half speed and springs back after
    // the release. Momentum: a release in motion throws on, slowing each step.
    void set_scroll_elastic(bool on) { scroll_elastic_ = on; }
    void set_scroll_momentum(bool on) { scroll_momentum_ = on; }
    bool is_scroll_settling() const;

    // --- drawing
    // Paints the object (not its children) in its current state onto any painter.
    virtual void paint(QPainter& p) const;
    // Shadow, background with its vertical gradient, border and radius of one
    // record for a body rectangle; the shadow reaches outside it.
    static void kobject_paint(QPainter& p, const QRectF& rect, const KStyle& s);
    static void kobject_paint_shadow(QPainter& p, const QRectF& rect, const KStyle& s);
    static void kobject_paint_body(QPainter& p, const QRectF& rect, const KStyle& s);

signals:
    void pressed(QPoint pos);
    void pressing(QPoint pos);
    void released(QPoint pos);
    void pressLost();     // the press became a scroll or the object hid; released follows
    void shortClicked();  // released inside, not after a long press
    void longPressed();   // held for kLongPressMs
    void valueChanged();
    void focusChanged(bool focused);

protected:
    // Size of the object's own content for a content-box width (-1 = free),
    // without padding; children are measured apart. Plain objects have none.
    virtual QSize self_size(int content_width) const;
    // After a style refresh: the styles in effect may have changed.
    virtual void on_style_refreshed() {}
    // Whether paint() draws the body and scrollbars alone, as a plain object's
    // does; a class that keeps that paint says so.
    virtual bool paints_only_body() const;
    // The size or placement changed: measure and place again on the next pass.
    void request_relayout();

    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
    void childEvent(QChildEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    friend void kobject_update_layout(QWidget* root);

    void request_refresh();
    static void style_changed();  // a look changed without a refresh (the scrolled state)
    void refresh_style();
    void relayout();
    void place();
    void watch_parent();
    void sync_shadow();
    void on_long_press();
    void place_free_children();
    void apply_clip_corner();
    QRect parent_content_rect() const;
    QSize children_extent(int content_w, int content_h) const;
    void paint_scrollbars(QPainter& p) const;
    bool shows_scrollbar() const;
    bool draws_nothing() const;
    void sync_opaque();
    void set_scrolled_state(bool on);

    void start_press(QMouseEvent* e);
    void end_press(QMouseEvent* e);
    void cancel_press();
    void lose_press();
    void pass_through(QMouseEvent* e);
    void forward(QMouseEvent* e);
    QPoint finger_point(QMouseEvent* e) const;
    bool start_scroll(QPoint drag);
    KObject* scroll_target(Qt::Orientation axis) const;
    void drag_scroll(QMouseEvent* e);
    void end_scroll();
    void set_scroll_raw(QPoint offset);  // unclamped, past the ends while elastic
    void settle_scroll(Qt::Orientation axis, int velocity);
    void catch_scrolls();

    std::array<std::array<KStyle, KSTATE_COUNT>, KPART_COUNT> styles_{};  // [part][state]
    // The main part's resolved record, good while no style, state or parent
    // anywhere changed since (layout and paint ask for it many times).
    mutable KStyle resolved_main_;
    mutable uint64_t resolved_main_at_ = 0;
    int w_spec_ = kDefaultSize, h_spec_ = kDefaultSize;
    int min_w_ = 0, min_h_ = 0;
    int max_w_ = LV_COORD_MAX, max_h_ = LV_COORD_MAX;
    int grow_ = 0;
    bool new_track_ = false;
    KGridCell cell_;
    int x_ = 0, y_ = 0;
    KAlign align_ = KAlign::Default;
    bool ignore_layout_ = false;

    bool clickable_ = true, checkable_ = false, checked_ = false, pressed_ = false;
    bool long_sent_ = false;
    bool lost_ = false;  // the press was lost; released is still owed
    bool disabled_ = false, focused_ = false, click_focusable_ = true;
    bool scrollable_ = true, scroll_chain_ = true;
    bool style_pending_ = false, layout_pending_ = false;
    QTimer long_press_;
    QPoint press_global_;      // the press in finger_point's pixels
    QPoint last_pos_;          // of the pointer in this press, local
    bool forwarding_ = false;  // this press was passed to forward_to_
    QPointer<QWidget> forward_to_;
    QPointer<KObject> scrolling_;  // the object this press scrolls
    Qt::Orientation scroll_axis_ = Qt::Vertical;
    QPoint scroll_anchor_, scroll_start_;
    bool scrolled_state_ = false;  // being scrolled: the scrollbar's Scrolled look
    QPoint scroll_;
    bool scroll_elastic_ = true, scroll_momentum_ = true;
    KVelocity scroll_velocity_;  // of the finger along the scroll axis
    KAnim scroll_anim_;          // throw and spring back after a release
    QPointer<QWidget> shadow_;   // sibling below this object that paints its shadow
};

// Applies pending style refreshes and lays out the tree under root at once
// (parents before children), as the toolkit does before it reads geometry.
void kobject_update_layout(QWidget* root);

// Long modes of a label whose text does not fit its box.
enum class KLongMode { Wrap, Dot, Clip };

// A text object: the text style of the object (inherited from the parents
// where unset), wrapped at the content width. Sizes to its text by default;
// not clickable by default.
class KLabel : public KObject {
    Q_OBJECT
public:
    explicit KLabel(QWidget* parent = nullptr, const QString& text = {});

    void set_text(const QString& text);
    const QString& text() const { return text_; }
    void set_long_mode(KLongMode mode);
    KLongMode long_mode() const { return mode_; }

    void paint(QPainter& p) const override;

protected:
    QSize self_size(int content_width) const override;

private:
    struct Line {
        int start, length;
        int width;
    };
    // Last line breaking: layouts ask for the same size many times, and
    // painting breaks at the width they measured.
    struct Measure {
        int font_px = 0, font_generation = 0;  // which ui_font (its key is costly to build)
        int width = 0;
        int line_space = 0;
        std::vector<Line> lines;
        QSize size;
    };
    // The text broken into lines at newlines and, for width >= 0, wrapped at it.
    static std::vector<Line> break_lines(const QString& text, const QFont& font, int width);
    const Measure& measure(const QFont& font, int width, int line_space) const;
    // The size the text asks of the layout; empty when the label's size is fixed.
    QSize content_size() const;

    QString text_;
    KLongMode mode_ = KLongMode::Wrap;
    mutable std::optional<Measure> measure_;
};
