/*
 * Holds pages of full size in one parent and switches between them by visibility. An entry may be
 * null; the loops skip it, so the indexes of the other pages do not shift.
 */
#include "ui/widgets/wdg_page_stack.h"

WdgPageStack::WdgPageStack(QWidget* parent) : KObject(parent) {
    style().set_pad_all(0).set_border_width(0).set_bg_opa(0).set_radius(0);
    set_scrollable(false);
}

WdgPageStack* wdg_page_stack_create(QWidget* parent) { return new WdgPageStack(parent); }

static bool explicitly_hidden(const QWidget* w) {
    // isHidden is also true for a widget that was never shown; the attribute tells a deliberate
    // hide from that.
    return w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

int wdg_page_stack_add(WdgPageStack* stack, KObject* page) {
    // Read before setParent, because Qt hides a widget that changes its parent.
    bool hidden = explicitly_hidden(page);
    stack->pages.emplace_back(page);
    if (page->parentWidget() != stack) page->setParent(stack);
    page->style().set_border_width(0).set_bg_opa(0).set_radius(0);
    page->set_size(LV_PCT(100), LV_PCT(100));
    // The first page is shown even if it was hidden; a later one keeps its caller's choice.
    page->setVisible(stack->pages.size() == 1 || !hidden);
    return static_cast<int>(stack->pages.size()) - 1;
}

void wdg_page_stack_show(WdgPageStack* stack, KObject* page) {
    // Null or a page outside the stack hides them all.
    for (KObject* p : stack->pages)
        if (p) p->setVisible(p == page);
}

void wdg_page_stack_show_index(WdgPageStack* stack, int i) {
    if (i < 0 || i >= static_cast<int>(stack->pages.size())) return;
    wdg_page_stack_show(stack, stack->pages[i]);
}

int wdg_page_stack_visible_index(const WdgPageStack* stack) {
    for (size_t i = 0; i < stack->pages.size(); ++i)
        if (stack->pages[i] && !explicitly_hidden(stack->pages[i])) return static_cast<int>(i);
    return -1;
}

KObject* wdg_page_stack_visible(const WdgPageStack* stack) {
    int i = wdg_page_stack_visible_index(stack);
    return i < 0 ? nullptr : stack->pages[i].data();
}
