#pragma once
// Selection group: keeps exactly one of several objects checked (tabs, mode
// buttons, parameter tiles). A tap on a member selects it and then calls the
// group function. Owned by the screen that made it; UI thread only.
#include <QMetaObject>
#include <QPointer>
#include <vector>

#include "ui/kit/kobject.h"

struct wdg_select_group;
using wdg_select_group_fn = void (*)(wdg_select_group* group, KObject* member);

struct wdg_select_group {
    std::vector<QPointer<KObject>> members;         // slots; empty ones are null
    std::vector<QMetaObject::Connection> handlers;  // tap handler of each slot
    int member_count = 0;
    QPointer<KObject> selected;
    wdg_select_group_fn fn = nullptr;
    void* user_data = nullptr;
};

// n slots, nulls allowed; nothing selected.
wdg_select_group* wdg_select_group_create(KObject* const* objs, int n);
// With objects: fills the empty slots with the non-null ones (growing the
// slots when too few are free). With none or n = 0: removes every member
// (the selection is kept).
void wdg_select_group_set_members(wdg_select_group* group, KObject* const* objs, int n);
// Makes obj (or none) the checked one without calling the group function.
void wdg_select_group_select(wdg_select_group* group, KObject* obj);
void wdg_select_group_set_callback(wdg_select_group* group, wdg_select_group_fn fn);
void wdg_select_group_set_user_data(wdg_select_group* group, void* user_data);
void* wdg_select_group_get_user_data(const wdg_select_group* group);
void wdg_select_group_destroy(wdg_select_group* group);
