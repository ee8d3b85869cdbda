/*
 * Shows a scrollable column of text rows and turns mouse input into either a scroll or a
 * selection. A press stops any settle and records the start; moves go through list_drag, and the
 * release becomes a tap if the threshold was never passed, otherwise end_drag starts a spring or
 * throw. Pointer handling, settling and the paging functions share one offset, which painting uses
 * to find the first visible row. The arithmetic lives in the list_ functions; this code supplies
 * the clock, the animation and the repaints.
 */
#include "ui/widgets/wdg_text_list.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <cstring>

#include "link/app_clock.h"
#include "link/utf8_prefix.h"
#include "ui/kit/lv_color.h"
#include "ui/kit/ui_font.h"
#include "ui/kit/wdg_style.h"

namespace {

constexpr uint16_t SEPARATOR_COLOR = 0x9CF3;
constexpr uint8_t SEPARATOR_OPA = 102;
constexpr uint16_t SELECTED_COLOR = 0x5C7C;
constexpr int ICON_LEFT = 4;
constexpr int ICON_TEXT_GAP = 9;

// Copies at most max bytes, never splitting a UTF-8 character.
void copy_text(char* dst, const char* src, size_t max) {
    // dst needs max + 1 bytes for the terminator; a null src gives an empty string.
    const size_t n = src ? size_t(utf8_prefix(src, int(max))) : 0;
    if (n) memcpy(dst, src, n);
    dst[n] = '\0';
}

int count_of(const WdgList* list) { return static_cast<int>(list->items.size()); }

// Walks from the nearer end of the linked list; row < count.
template <typename Items>
auto iter_at(Items& items, int row) {
    int count = static_cast<int>(items.size());
    // Of 10 rows, row 3 is reached by 3 steps from the front and row 8 by 2 steps back from the
    // end.
    if (row < count / 2) return std::next(items.begin(), row);
    return std::prev(items.end(), count - row);
}

}  // namespace

WdgList::WdgList(QWidget* parent) : KObject(parent) {
    wdg_container_look(this);
    set_scrollable(false);
    set_scroll_chain(false);  // the list scrolls itself
    // A press taken away in mid-drag settles the list as a release would, but never selects a row.
    connect(this, &KObject::pressLost, this, &WdgList::end_drag);
    // A starting value from the font at construction; wdg_list_set_row_height replaces it.
    row_height = QFontMetrics(ui_font(resolved_style().text_font)).height();
}

int WdgList::visible_height() const { return contentsRect().height(); }

void WdgList::scroll_to_offset(int new_offset) {
    // Both the animation and the settle state are reset, or a later step could move the offset
    // away again.
    settle_anim_.stop();
    settle_.kind = ListSettle::NONE;
    offset = new_offset;
    update();
}

void WdgList::mousePressEvent(QMouseEvent* e) {
    KObject::mousePressEvent(e);
    if (e->button() != Qt::LeftButton) return;
    scroll_to_offset(offset);  // a finger catches the list
    drag_ = {};
    press_y_ = e->position().toPoint().y();
    offset_at_press_ = offset;
    velocity_.start(app_tick_ms(), press_y_);
}

void WdgList::mouseMoveEvent(QMouseEvent* e) {
    KObject::mouseMoveEvent(e);
    if (!(e->buttons() & Qt::LeftButton) || items.empty()) return;
    const int y = e->position().toPoint().y();
    velocity_.move(app_tick_ms(), y);
    int movement = list_drag(drag_, y - press_y_, kScrollThreshold);
    if (!drag_.dragging) return;
    // Counted from the offset at the press, not from the last move, so moves do not add up twice.
    // No limit applies here: the list may be pulled past either end until end_drag springs it
    // back.
    offset = offset_at_press_ + movement;
    update();
}

void WdgList::mouseReleaseEvent(QMouseEvent* e) {
    KObject::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton) return;
    if (drag_.dragging)
        end_drag();
    else
        tap(e->position().toPoint().y());
}

void WdgList::end_drag() {
    // Makes a second call harmless, and ignores a lost press that never became a drag.
    if (!drag_.dragging) return;
    drag_ = {};
    settle_ =
        list_settle_start(offset, velocity_.at_release(app_tick_ms()), count_of(this), row_height, visible_height());
    if (settle_.kind == ListSettle::NONE) return;
    const int duration = int(settle_.kind == ListSettle::SPRING ? LIST_SPRING_MS : LIST_THROW_MS);
    // Runs from 0 to duration in duration ms on a linear path, so the animated value is simply the
    // elapsed time that settle_step needs.
    settle_anim_.start(0, duration, duration, KAnimPath::Linear, [this](int elapsed) { settle_step(elapsed); });
}

void WdgList::tap(int y) {
    // The event's y is relative to the widget, while list_row_at counts from the content top.
    int row = list_row_at(y - contentsRect().top(), offset, row_height, count_of(this));
    if (row < 0) return;
    selected = row;
    send_value_changed();
    // The item is looked up after the value change was sent, so the function gets null if the row
    // no longer exists by then.
    if (select_fn) select_fn(this, row, wdg_list_item(this, row));
    update();
}

void WdgList::settle_step(int elapsed) {
    offset = list_settle_step(settle_, offset, uint32_t(elapsed));
    // A throw that reaches an end is over before its animation time is up, so the animation is
    // stopped here.
    if (settle_.kind == ListSettle::NONE) settle_anim_.stop();
    update();
}

void WdgList::paint(QPainter& p) const {
    KObject::paint(p);
    wdg_list_paint_rows(p, *this, contentsRect());
}

static void paint_row(QPainter& p, const WdgList& list, const WdgListItem& item, int row, const QRect& r) {
    // The separator takes the row's bottom pixel line; the last row has none.
    if (row != count_of(&list) - 1)
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), lv_color_opa(SEPARATOR_COLOR, SEPARATOR_OPA));
    if (row == list.selected) {
        // The fill leaves the separator line free, and in row 0 the top line too. With 30-pixel
        // rows, row 0 is filled from y 1 to 28 and other rows from 0 to 28.
        int top = row == 0 ? 1 : 0;
        p.fillRect(QRect(r.left(), r.top() + top, r.width(), r.height() - 1 - top), lv_color(SELECTED_COLOR));
    }
    int text_x = r.left() + ICON_LEFT;
    if (!list.icon.isNull()) {
        // The size in logical pixels, so that a high-density pixmap is centred and spaced
        // correctly.
        QSize s = list.icon.deviceIndependentSize().toSize();
        p.drawPixmap(text_x, r.top() + (r.height() - s.height()) / 2, list.icon);
        text_x += s.width() + ICON_TEXT_GAP;
    }
    // QRect::right() is left + width - 1, hence the + 1 to reach the edge.
    QRect text_rect(text_x, r.top(), r.right() - text_x + 1, r.height());
    p.drawText(text_rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QString::fromUtf8(item.text) + QString::fromUtf8(item.suffix));
}

void wdg_list_paint_rows(QPainter& p, const WdgList& list, const QRect& content) {
    if (list.items.empty() || list.row_height <= 0) return;
    ListWindow w = list_window(list.offset, list.row_height);
    // iter_at needs a row below the count, and the offset may lie beyond the last row.
    if (w.first >= count_of(&list)) return;
    KStyle s = list.resolved_style();
    p.save();
    // The first and last visible rows may stick out of the content area.
    p.setClipRect(content);
    p.setFont(ui_font(s.text_font));
    p.setPen(lv_color_opa(s.text_color, s.text_opa));
    int y = content.top() + w.phase;
    int row = w.first;
    // Ends at the first row that starts below the content, so rows further down cost nothing.
    for (auto it = iter_at(list.items, row); it != list.items.end() && y <= content.bottom(); ++it, ++row) {
        paint_row(p, list, *it, row, QRect(content.left(), y, content.width(), list.row_height));
        y += list.row_height;
    }
    p.restore();
}

WdgList* wdg_list_create(QWidget* parent) { return new WdgList(parent); }

void wdg_list_set_select_cb(WdgList* list, wdg_list_select_fn fn) { list->select_fn = fn; }

void wdg_list_set_icon(WdgList* list, const QPixmap& icon) {
    list->icon = icon;
    list->update();
}

int wdg_list_insert(WdgList* list, int row, const char* text, void* user) {
    int count = count_of(list);
    if (row < 0 || row > count) row = count;
    // Appending must bypass iter_at, which takes existing rows only. Linked-list nodes do not
    // move, so item pointers handed out earlier stay valid after an insertion.
    auto it = list->items.emplace(row == count ? list->items.cend() : iter_at(list->items, row));
    copy_text(it->text, text, WDG_LIST_TEXT_MAX);
    it->user = user;
    it->suffix[0] = '\0';
    list->update();
    return row;
}

WdgListItem* wdg_list_item(WdgList* list, int row) {
    if (row < 0 || row >= count_of(list)) return nullptr;
    return &*iter_at(list->items, row);
}

void wdg_list_set_row_height(WdgList* list, int px) {
    list->row_height = px;
    list->update();
}

void wdg_list_clear(WdgList* list) {
    // Ends the life of the items, so pointers from wdg_list_item become invalid. What their user
    // pointers refer to is not freed.
    list->items.clear();
    list->selected = -1;
    list->scroll_to_offset(0);
    list->send_value_changed();
}

void wdg_list_select(WdgList* list, int row) {
    if (row < 0 || row >= count_of(list)) return;
    list->selected = row;
    list->send_value_changed();
    list->update();
}

void wdg_list_show_row(WdgList* list, int row) {
    if (row < 0 || row >= count_of(list)) return;
    int to = list_show_row(list->offset, row, count_of(list), list->row_height, list->visible_height());
    // Skipped when nothing changes, because scroll_to_offset would also stop a settle in progress.
    if (to != list->offset) list->scroll_to_offset(to);
}

void wdg_list_page_up(WdgList* list) { list->scroll_to_offset(list_page_up(list->offset, list->visible_height())); }

void wdg_list_page_down(WdgList* list) {
    list->scroll_to_offset(list_page_down(list->offset, count_of(list), list->row_height, list->visible_height()));
}

int wdg_list_count(const WdgList* list) { return count_of(list); }

int wdg_list_selected(const WdgList* list) { return list->selected; }
