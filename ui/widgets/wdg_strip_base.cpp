/*
 * Turns signals of a strip's children into calls of one callback with a code. The callback is read
 * when a report is made, so it may be set or replaced after the children are wired; without one,
 * reports are dropped.
 */
#include "wdg_strip_base.h"

WdgStripBase::WdgStripBase(QWidget* parent) : KObject(parent) {}

void WdgStripBase::set_callback(wdg_strip_cb fn, void* user_data) {
    fn_ = fn;
    user_data_ = user_data;
}

void WdgStripBase::report(int code) {
    if (fn_) fn_(this, code, user_data_);
}

void WdgStripBase::report_click(KObject* child, int code) {
    // Decided once, at wiring: changing the child's checkable flag later does not change the
    // signal used.
    if (child->is_checkable())
        report_change(child, code);
    else
        connect(child, &KObject::shortClicked, this, [this, code] { report(code); });
}

void WdgStripBase::report_change(KObject* child, int code) {
    connect(child, &KObject::valueChanged, this, [this, code] { report(code); });
}

void wdg_strip_set_callback(WdgStripBase* widget, wdg_strip_cb fn, void* user_data) {
    widget->set_callback(fn, user_data);
}

void wdg_set_lit(KObject* obj, bool on) { obj->set_checked(on); }
