/*
 * Runs the search on a pool thread, which owns the targets and done by then, and queues the result
 * back to the UI thread.
 */
#include "dev_list_search.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

void dev_list_search_start(QObject* receiver, std::vector<uint32_t> targets,
                           std::function<void(const std::vector<FoundDevice>&)> done) {
    QPointer<QObject> guard(receiver);
    QThreadPool::globalInstance()->start([guard, targets = std::move(targets), done = std::move(done)] {
        std::vector<FoundDevice> found;
        discover_search(targets, found, DEVICE_UDP_PORT);
        // Posted to the application object because the receiver may be gone by now.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, found = std::move(found), done] {
                if (guard) done(found);
            },
            Qt::QueuedConnection);
    });
}
