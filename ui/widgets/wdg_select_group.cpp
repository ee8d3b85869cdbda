/*
 * Keeps one of several objects checked. attach connects a member's shortClicked to on_tap, which
 * unchecks the old selection, checks the new one and calls the group function;
 * wdg_select_group_select does the same from code without that call. Both send a value change
 * after setting the state, so that listeners can follow.
 */
#include "ui/widgets/wdg_select_group.h"

static void set_checked_notify(KObject* obj, bool on) {
    obj->set_checked(on);
    obj->send_value_changed();
}

// A tap re-checks even the selected member, so it sees two value changes.
static void on_tap(wdg_select_group* group, KObject* obj) {
    if (group->selected) set_checked_notify(group->selected, false);
    set_checked_notify(obj, true);
    // Set after both notices, so their listeners still find the old selection in the group, while
    // fn finds the new one.
    group->selected = obj;
    if (group->fn) group->fn(group, obj);
}

static void attach(wdg_select_group* group, size_t slot, KObject* obj) {
    group->members[slot] = obj;
    // obj as context ends the connection when the object is deleted. The group is captured as a
    // raw pointer, so the handlers must be disconnected before it goes, as
    // wdg_select_group_destroy does.
    group->handlers[slot] = QObject::connect(obj, &KObject::shortClicked, obj, [group, obj] { on_tap(group, obj); });
    ++group->member_count;
}

static void clear_members(wdg_select_group* group) {
    for (size_t i = 0; i < group->members.size(); ++i) {
        QObject::disconnect(group->handlers[i]);
        group->handlers[i] = {};
        group->members[i] = nullptr;
    }
    group->member_count = 0;
}

wdg_select_group* wdg_select_group_create(KObject* const* objs, int n) {
    auto* group = new wdg_select_group;
    group->members.resize(n > 0 ? n : 0);
    group->handlers.resize(group->members.size());
    for (int i = 0; i < n; ++i)
        if (objs && objs[i]) attach(group, i, objs[i]);
    return group;
}

void wdg_select_group_set_members(wdg_select_group* group, KObject* const* objs, int n) {
    if (!objs || n <= 0) {
        clear_members(group);
        return;
    }
    // With 4 slots, 3 members and n = 2, one free slot is too few and the slots grow to 5. Nulls
    // in objs count towards n, so the search below always finds an empty slot.
    size_t free_slots = group->members.size() - group->member_count;
    if (free_slots < static_cast<size_t>(n)) {
        group->members.resize(n + group->member_count);
        group->handlers.resize(group->members.size());
    }
    size_t slot = 0;
    for (int i = 0; i < n; ++i) {
        if (!objs[i]) continue;
        while (group->members[slot]) ++slot;
        attach(group, slot, objs[i]);
    }
}

void wdg_select_group_select(wdg_select_group* group, KObject* obj) {
    // Selecting the present member again sends nothing, unlike a tap on it.
    if (group->selected == obj) return;
    if (group->selected) set_checked_notify(group->selected, false);
    if (obj) set_checked_notify(obj, true);
    group->selected = obj;
}

void wdg_select_group_set_callback(wdg_select_group* group, wdg_select_group_fn fn) { group->fn = fn; }

void wdg_select_group_set_user_data(wdg_select_group* group, void* user_data) { group->user_data = user_data; }

void* wdg_select_group_get_user_data(const wdg_select_group* group) { return group->user_data; }

void wdg_select_group_destroy(wdg_select_group* group) {
    if (!group) return;
    clear_members(group);
    delete group;
}
