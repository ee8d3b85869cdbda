#include "scr_meter_poll.h"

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

void ScrMeterPoll::run() {
    if (!tick_()) stop();
}

void scr_meter_polls_wake() {
    for (ScrMeterPoll* p : polls)
        if (!p->isActive()) p->start();
}
