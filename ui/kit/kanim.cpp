#include "kanim.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "link/app_clock.h"

namespace {
std::vector<KAnim*>& running_list() {
    static std::vector<KAnim*> list;
    return list;
}

// One timer for all animations, owned by the application and idle while
// none runs; null once the application is gone (or before it exists).
QTimer* step_timer() {
    static QPointer<QTimer> timer;
    if (!timer && QCoreApplication::instance()) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setInterval(static_cast<int>(KANIM_PERIOD_MS));
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, &kanim_run);
    }
    return timer;
}

// A cubic Bezier of one coordinate from 0 to 1024 with inner control values
// c1 and c2, at t in 0..1024.
int bezier(int t, int c1, int c2) {
    const int64_t u = 1024 - t;
    const int64_t v = 3 * u * u * t * c1 + 3 * u * t * t * c2 + int64_t(t) * t * t * 1024;
    return static_cast<int>(v >> 30);
}

// Progress 0..1024 of the eased paths (linear runs apart, without rounding).
int eased(KAnimPath path, int t) {
    if (path == KAnimPath::EaseIn) return bezier(t, 50, 100);
    if (path == KAnimPath::EaseOut) return bezier(t, 900, 950);
    return bezier(t, 50, 952);
}
}  // namespace

int kanim_value(int from, int to, uint32_t time_ms, uint32_t elapsed, KAnimPath path) {
    if (time_ms == 0 || elapsed >= time_ms) return to;
    if (path == KAnimPath::Linear) return from + static_cast<int>(int64_t(to - from) * elapsed / time_ms);
    const int t = static_cast<int>(int64_t(elapsed) * 1024 / time_ms);
    return from + static_cast<int>(int64_t(to - from) * eased(path, t) / 1024);
}

KAnim::~KAnim() { stop(); }

void KAnim::start(int from, int to, uint32_t time_ms, KAnimPath path, Exec exec, Ready ready) {
    from_ = from;
    to_ = to;
    time_ = time_ms;
    path_ = path;
    exec_ = std::move(exec);
    ready_ = std::move(ready);
    start_ = app_tick_ms();
    ++generation_;
    if (!running_) running_list().push_back(this);
    running_ = true;
    if (QTimer* t = step_timer(); t && !t->isActive()) t->start();
    exec_(from_);
}

void KAnim::stop() {
    if (!running_) return;
    running_ = false;
    auto& list = running_list();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (QTimer* t = step_timer(); t && list.empty()) t->stop();
}

void KAnim::step(uint32_t now) {
    const uint32_t elapsed = now - start_;
    const unsigned generation = generation_;
    Exec exec = exec_;  // exec may restart this animation with another one
    exec(kanim_value(from_, to_, time_, elapsed, path_));
    if (!running_ || generation_ != generation || elapsed < time_) return;
    stop();
    if (Ready ready = std::exchange(ready_, {})) ready();
}

void kanim_run() {
    const uint32_t now = app_tick_ms();
    const std::vector<KAnim*> round = running_list();
    for (KAnim* a : round) {
        const auto& list = running_list();
        if (std::find(list.begin(), list.end(), a) != list.end()) a->step(now);
    }
}
