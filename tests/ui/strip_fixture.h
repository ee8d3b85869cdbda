#pragma once
// Pointer input and callback recording for the button, tile and strip tests.
#include <vector>

#include "tests/ui/event_loop.h"
#include "tests/ui/long_press.h"
#include "tests/ui/util_pointer.h"
#include "ui/kit/kobject.h"
#include "ui/widgets/wdg_strip_base.h"

namespace strip_test {

// Presses and releases at the widget's centre.
inline void press(QWidget* w) { pointer_press(w, w->rect().center()); }
inline void release(QWidget* w) { pointer_release(w, w->rect().center()); }
inline void click(QWidget* w) { pointer_tap(w, w->rect().center()); }

inline void long_press(KObject* w) {
    press(w);
    EXPECT_TRUE(wait_long_press(w));
    release(w);
}

// Shows the tree at the given size and lays it out, as the event loop would.
inline void lay_out(KObject* root, int w, int h) {
    root->set_size(w, h);
    root->resize(w, h);
    root->show();
    kobject_update_layout(root);
}

// Every report of a strip widget, in order.
struct Reports {
    struct Entry {
        WdgStripBase* widget;
        int code;
    };
    std::vector<Entry> entries;

    static void record(WdgStripBase* widget, int code, void* user) {
        static_cast<Reports*>(user)->entries.push_back({widget, code});
    }
    std::vector<int> codes() const {
        std::vector<int> c;
        for (const Entry& e : entries) c.push_back(e.code);
        return c;
    }
};

}  // namespace strip_test
