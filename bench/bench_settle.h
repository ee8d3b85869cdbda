#pragma once
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

// Delivers posted events, round after round, until a round delivers none: the
// refreshes and layout requests a change cascades into, then the window's
// repaint of what changed. Returns the repaint passes seen (UpdateRequest).
inline int bench_settle(int max_rounds = 32) {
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
