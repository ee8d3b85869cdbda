#pragma once
// Page stack: a bare container that shows one of its pages at a time. The
// pages are its children, kept in insertion order. UI thread only.
#include <QPointer>
#include <vector>

#include "ui/kit/kobject.h"

class WdgPageStack : public KObject {
    Q_OBJECT
public:
    explicit WdgPageStack(QWidget* parent);

    std::vector<QPointer<KObject>> pages;  // a deleted page leaves a null slot
};

WdgPageStack* wdg_page_stack_create(QWidget* parent);
// Takes the page in (full size, no background, border or radius); the first
// page is shown, later ones keep their hidden state. Returns its index.
int wdg_page_stack_add(WdgPageStack* stack, KObject* page);
void wdg_page_stack_show(WdgPageStack* stack, KObject* page);
void wdg_page_stack_show_index(WdgPageStack* stack, int i);   // ignored out of range
KObject* wdg_page_stack_visible(const WdgPageStack* stack);   // first page not hidden, or null
int wdg_page_stack_visible_index(const WdgPageStack* stack);  // or -1
