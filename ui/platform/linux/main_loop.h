#pragma once
#include <QObject>
#include <QTimer>

class QSocketNotifier;

// The core's side of the Qt event loop: dc_service on the core's 20 ms grid
// while it has work (a single-shot timer re-armed after every round to
// dc_service_due_ms, off when nothing is due), at once after app_wake (an
// eventfd that the receive threads, and the core when it marks new work,
// write to; wakes while one is still unhandled write nothing), and
// app_tick_1s every second once started. One instance, on the UI thread.
class MainLoop : public QObject {
    Q_OBJECT
public:
    static constexpr int SECOND_MS = 1000;

    explicit MainLoop(QObject* parent = nullptr);  // installs app_wake, starts the service
    ~MainLoop() override;                          // uninstalls app_wake

    void start_second_tick();

private:
    void on_wake();
    void service();
    void arm();

    QTimer service_timer_;
    QTimer second_timer_;
    QSocketNotifier* notifier_ = nullptr;
};
