#pragma once
#include "ui/kit/kobject.h"

class WdgStripBase;

// Reports a user action of a strip widget: code per widget (see each header).
using wdg_strip_cb = void (*)(WdgStripBase* widget, int code, void* user_data);

// What every strip widget shares: one callback with its user data, the
// wiring of children to codes and the lit state of its buttons. UI thread only.
class WdgStripBase : public KObject {
    Q_OBJECT
public:
    explicit WdgStripBase(QWidget* parent);

    void set_callback(wdg_strip_cb fn, void* user_data);

protected:
    void report(int code);
    // Calls report(code) when the user taps the child: on its short click, or
    // for a checkable child on its toggle, so that a long press, which toggles
    // it without a click, is reported too.
    void report_click(KObject* child, int code);
    // Calls report(code) on the child's value change (a fader drag).
    void report_change(KObject* child, int code);

private:
    wdg_strip_cb fn_ = nullptr;
    void* user_data_ = nullptr;
};

// Any strip widget.
void wdg_strip_set_callback(WdgStripBase* widget, wdg_strip_cb fn, void* user_data);

// Checked state of a button, lamp or strip, changed only when it differs.
void wdg_set_lit(KObject* obj, bool on);
