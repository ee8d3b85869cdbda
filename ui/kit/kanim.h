#pragma once
#include <cstdint>
#include <functional>

// Animations: a value running from `from` to `to` over a time along a path,
// stepped on the kit's clock (app_tick_ms). A shared timer steps every
// running animation each KANIM_PERIOD_MS; kanim_run() does one round at
// once (tests drive it with an injected clock). UI thread only.

inline constexpr uint32_t KANIM_PERIOD_MS = 30;

enum class KAnimPath { Linear, EaseIn, EaseOut, EaseInOut };

// The value at `elapsed` ms of `time_ms`; `to` from time_ms on.
int kanim_value(int from, int to, uint32_t time_ms, uint32_t elapsed, KAnimPath path);

class KAnim {
public:
    using Exec = std::function<void(int value)>;
    using Ready = std::function<void()>;

    KAnim() = default;
    KAnim(const KAnim&) = delete;
    KAnim& operator=(const KAnim&) = delete;
    ~KAnim();

    // Starts (or restarts) at once: exec(from) now, then a value per step;
    // ready() after the step that reached `to`. exec and ready may stop or
    // restart this animation, not delete it.
    void start(int from, int to, uint32_t time_ms, KAnimPath path, Exec exec, Ready ready = {});
    void stop();
    bool running() const { return running_; }

private:
    friend void kanim_run();
    void step(uint32_t now);

    int from_ = 0, to_ = 0;
    uint32_t time_ = 0, start_ = 0;
    KAnimPath path_ = KAnimPath::Linear;
    Exec exec_;
    Ready ready_;
    bool running_ = false;
    unsigned generation_ = 0;  // counts starts: a restart inside exec ends the old run
};

void kanim_run();
