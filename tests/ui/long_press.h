#pragma once
// Holding a press until the object's long press has fired, however slow the
// machine, instead of for a fixed time.
#include <QObject>

#include "tests/ui/event_loop.h"
#include "ui/kit/kobject.h"

// Only ends a test whose long press never comes.
constexpr int LONG_PRESS_CAP_MS = 30000;

// Runs the event loop until o reports its long press; whether it did.
inline bool wait_long_press(KObject* o) {
    if (!o) return false;
    bool fired = false;
    const QMetaObject::Connection c = QObject::connect(o, &KObject::longPressed, [&fired] { fired = true; });
    run_until([&fired] { return fired; }, LONG_PRESS_CAP_MS);
    QObject::disconnect(c);
    return fired;
}
