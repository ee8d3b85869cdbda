#pragma once
// Pointer input and callback recording for the button, tile and strip tests.
#include <QApplication>
#include <QMouseEvent>
#include <vector>

#include "tests/ui/event_loop.h"
#include "ui/kit/kobject.h"
#include "ui/widgets/wdg_strip_base.h"

namespace strip_test {

inline void mouse(QWidget* w, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void press(QWidget* w) { mouse(w, QEvent::MouseButtonPress, w->rect().center()); }
inline void release(QWidget* w) { mouse(w, QEvent::MouseButtonRelease, w->rect().center()); }
inline void click(QWidget* w) {
    press(w);
    release(w);
}

inline void long_press(QWidget* w) {
    press(w);
    run_for(KObject::kLongPressMs + 100);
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
