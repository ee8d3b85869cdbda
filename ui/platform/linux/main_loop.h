#pragma once
#include <QObject>
#include <QTimer>

class QSocketNotifier;

// The core's side of the Qt event loop: dc_service at least every 20 ms and at
// once after every app_wake (an eventfd the receive threads write to), and
// app_tick_1s every second once started. One instance, on the UI thread.
class MainLoop : public QObject {
    Q_OBJECT
public:
    static constexpr int SERVICE_MS = 20;
    static constexpr int SECOND_MS = 1000;

    explicit MainLoop(QObject* parent = nullptr);  // installs app_wake, starts the service
    ~MainLoop() override;                          // uninstalls app_wake

    void start_second_tick();

private:
    void on_wake();

    QTimer service_timer_;
    QTimer second_timer_;
    QSocketNotifier* notifier_ = nullptr;
};
