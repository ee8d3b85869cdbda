#pragma once
// Text list: a self-drawn, finger-scrolled list of one-line rows with an
// optional icon and one selected row. Rows live in a linked list and only the
// visible ones are drawn, so it holds long file lists. A drag scrolls with a
// kinetic throw and springs back at the ends. UI thread only.
#include <QPixmap>
#include <list>

#include "ui/kit/kanim.h"
#include "ui/kit/kobject.h"
#include "ui/kit/kvelocity.h"
#include "ui/widgets/wdg_text_list_scroll.h"

inline constexpr int WDG_LIST_TEXT_MAX = 63;  // bytes of an item's text
inline constexpr int WDG_LIST_SUFFIX_MAX = 15;

struct WdgListItem {
    char text[WDG_LIST_TEXT_MAX + 1];
    void* user;
    char suffix[WDG_LIST_SUFFIX_MAX + 1];  // drawn after the text; empty at insertion
};

class WdgList;
using wdg_list_select_fn = void (*)(WdgList* list, int row, WdgListItem* item);

class WdgList : public KObject {
    Q_OBJECT
public:
    explicit WdgList(QWidget* parent);

    void paint(QPainter& p) const override;

    wdg_list_select_fn select_fn = nullptr;
    std::list<WdgListItem> items;
    int row_height = 0;
    int selected = -1;
    int offset = 0;  // 0 at the top, negative scrolled down, positive pulled past the top
    QPixmap icon;

    int visible_height() const;
    // Moves to an offset, ending any settle in progress.
    void scroll_to_offset(int new_offset);
    // The settle after a drag is a kit animation of the time since the
    // release; each of its steps places the offset for that time.
    bool settling() const { return settle_anim_.running(); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void tap(int y);
    void end_drag();  // settles the offset
    void settle_step(int elapsed);

    int press_y_ = 0;
    int offset_at_press_ = 0;
    KVelocity velocity_;  // of the finger, for the throw
    ListDrag drag_;
    ListSettle settle_;
    KAnim settle_anim_;
};

WdgList* wdg_list_create(QWidget* parent);
void wdg_list_set_select_cb(WdgList* list, wdg_list_select_fn fn);
void wdg_list_set_icon(WdgList* list, const QPixmap& icon);
// Inserts before row (appends for -1 or past the end); text cut to 63 bytes.
// Returns the new item's row.
int wdg_list_insert(WdgList* list, int row, const char* text, void* user);
WdgListItem* wdg_list_item(WdgList* list, int row);  // null out of range
void wdg_list_set_row_height(WdgList* list, int px);
void wdg_list_clear(WdgList* list);
// Selects without calling the select function; ignored out of range.
void wdg_list_select(WdgList* list, int row);
// Scrolls the row to the top (no further than the end) unless fully in view.
void wdg_list_show_row(WdgList* list, int row);
void wdg_list_page_up(WdgList* list);
void wdg_list_page_down(WdgList* list);
int wdg_list_count(const WdgList* list);
int wdg_list_selected(const WdgList* list);

// Rows of the list at its offset in the content rectangle.
void wdg_list_paint_rows(QPainter& p, const WdgList& list, const QRect& content);
