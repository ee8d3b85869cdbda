#pragma once

#include "eq_axis.h"

// Envelope of the gate: from silence up to the threshold level over the attack
// (placed at 10 x attack on the time axis), held, then released to silence.

constexpr int ENV_LEVEL_AXIS_COUNT = 9;
extern const EqAxisEntry ENV_LEVEL_AXIS[ENV_LEVEL_AXIS_COUNT];  // -80 .. 0 dB

// The default time axis: `count` unlabelled entries from 0 to 5000.
void env_default_time_axis(EqAxisEntry* axis, int count);

constexpr double ENV_MIN_TIME = 2.0;  // least hold and release a drag gives

struct EnvParams {
    double level = -40.0;
    double attack = 80.0;
    double hold = 1000.0;
    double release = 1500.0;
};

// Times of the attack end (P1), hold end (P2) and release end (P3).
struct EnvTimes {
    double attack_end, hold_end, release_end;
};

EnvTimes env_times(const EnvParams& p);

enum EnvDragMode { ENV_DRAG_NONE = 0, ENV_DRAG_ATTACK = 1, ENV_DRAG_HOLD = 2, ENV_DRAG_RELEASE = 3 };

// A point of the envelope dragged to (time, level): the attack point sets
// attack and level, the hold point level and hold, the release end the release.
void env_drag(EnvParams* p, int mode, double time, double level);
