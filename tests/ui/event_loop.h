#pragma once
// Running the Qt event loop in tests: until a condition holds, for a time,
// until a signal comes, or until no posted event is left.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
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

// Delivers posted events, round after round, until a round delivers none: the
// refreshes and layout requests a change cascades into, then the window's
// repaint of what changed. Returns the repaint passes seen (UpdateRequest).
inline int settle_posted_events(int max_rounds = 32) {
    class Watch : public QObject {
    public:
        int delivered = 0, repaints = 0;

    protected:
        bool eventFilter(QObject*, QEvent* e) override {
            ++delivered;
            repaints += e->type() == QEvent::UpdateRequest;
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    for (int round = 0; round < max_rounds; ++round) {
        const int before = watch.delivered;
        QCoreApplication::sendPostedEvents();
        if (watch.delivered == before) break;
    }
    qApp->removeEventFilter(&watch);
    return watch.repaints;
}
