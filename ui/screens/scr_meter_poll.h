#pragma once
#include <QTimer>
#include <functional>

// A meter display's periodic poll that sleeps once nothing can move: the
// tick returns false while offline with every meter fallen to nothing, and
// the timer stops until the link comes back online (scr_meter_polls_wake).
// UI thread only.
class ScrMeterPoll : public QTimer {
public:
    ScrMeterPoll(QObject* parent, int period_ms, std::function<bool()> tick);
    ~ScrMeterPoll() override;

private:
    void run();

    std::function<bool()> tick_;
};

// Every sleeping poll runs again (the link is online).
void scr_meter_polls_wake();
