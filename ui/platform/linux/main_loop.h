#pragma once
#include <QObject>
#include <QTimer>

class QSocketNotifier;

// The core's side of the Qt event loop: dc_service on the core's 20 ms grid
// while it has work (a single-shot timer re-armed after every round to
// dc_service_due_ms, off when nothing is due), at once after app_wake, and
// app_tick_1s every second once started (then `second` is emitted). A wake
// from another thread writes an eventfd (the receive threads; wakes while
// one is still unhandled write nothing); a wake on the UI thread itself only
// asks for a round at once, with no system call. One instance, on the UI thread.
class MainLoop : public QObject {
    Q_OBJECT
public:
    static constexpr int SECOND_MS = 1000;

    explicit MainLoop(QObject* parent = nullptr);  // installs app_wake, starts the service
    ~MainLoop() override;                          // uninstalls app_wake

    void start_second_tick();
    void wake_here();  // a wake on the UI thread

signals:
    void second();

private:
    void on_wake();
    void service();
    void arm();

    QTimer service_timer_;
    QTimer second_timer_;
    QSocketNotifier* notifier_ = nullptr;
    bool woken_ = false;  // woken on the UI thread since the last round began
};
