#pragma once
// Running the Qt event loop in tests: until a condition holds, for a time, or
// until a signal comes.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

// Runs the event loop until done() or ms have passed; done()'s last answer.
template <typename Done>
bool run_until(Done done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}
inline void run_for(int ms) {
    run_until([] { return false; }, ms);
}

// Runs the event loop until the sender emits the signal, at most ms.
template <typename Sender, typename Signal>
void run_until_signal(Sender* sender, Signal signal, int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QObject::connect(sender, signal, &loop, &QEventLoop::quit);
    loop.exec();
}
