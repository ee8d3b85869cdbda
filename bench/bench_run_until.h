#pragma once
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <functional>

// The event loop, sleeping between events, until done() (looked at every 5 ms) or ms pass.
inline bool bench_run_until(const std::function<bool()>& done, int ms) {
    if (done()) return true;
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    look.start(5);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}
