#include "scr_meter_poll.h"

#include "scr_param_frame.h"

#include <vector>

namespace {
std::vector<ScrMeterPoll*> polls;
}

ScrMeterPoll::ScrMeterPoll(QObject* parent, int period_ms, std::function<bool()> tick)
    : QTimer(parent), tick_(std::move(tick)) {
    connect(this, &QTimer::timeout, this, &ScrMeterPoll::run);
    start(period_ms);
    polls.push_back(this);
}

ScrMeterPoll::~ScrMeterPoll() { std::erase(polls, this); }

// With a storm's frame due, the meters join its repaint instead of adding one.
void ScrMeterPoll::run() {
    scr_param_frame_join(this, [this] {
        if (!tick_()) stop();
    });
}

void scr_meter_polls_wake() {
    for (ScrMeterPoll* p : polls)
        if (!p->isActive()) p->start();
}
