/*
 * Converts between the envelope's stored durations and the absolute times of its corner points. A
 * drag goes the other way, subtracting the preceding corner from the dragged time. Moving the
 * attack therefore shifts the later corners without changing hold or release.
 */
#include "dynamics_envelope.h"

#include <algorithm>

const EqAxisEntry ENV_LEVEL_AXIS[ENV_LEVEL_AXIS_COUNT] = {
    {-80, "-80", 0}, {-70, "-70", 0}, {-60, "-60", 0}, {-50, "-50", 0}, {-40, "-40", 0},
    {-30, "-30", 0}, {-20, "-20", 0}, {-10, "-10", 0}, {0, "0", 0},
};

void env_default_time_axis(EqAxisEntry* axis, int count) {
    // Six entries give 0, 1000 .. 5000; a single entry gets 0, which avoids dividing by zero.
    for (int i = 0; i < count; ++i) axis[i] = {double(count > 1 ? i * 5000 / (count - 1) : 0), "", 0};
}

EnvTimes env_times(const EnvParams& p) {
    // The default parameters give corners at 800, 1800 and 3300.
    double attack_end = 10.0 * p.attack;
    double hold_end = attack_end + p.hold;
    return {attack_end, hold_end, hold_end + p.release};
}

void env_drag(EnvParams* p, int mode, double time, double level) {
    EnvTimes t = env_times(*p);
    switch (mode) {
        case ENV_DRAG_ATTACK:
            p->attack = time / 10.0;
            p->level = level;
            break;
        case ENV_DRAG_HOLD:
            p->level = level;
            // With the attack end at 800, a drag to 1200 holds for 400, while one to 700 is
            // limited to the minimum of 2.
            p->hold = std::max(ENV_MIN_TIME, time - t.attack_end);
            break;
        case ENV_DRAG_RELEASE:
            p->release = std::max(ENV_MIN_TIME, time - t.hold_end);
            break;
        default:
            break;
    }
}
