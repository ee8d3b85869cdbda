#pragma once
#include <cstddef>
#include <cstdint>

#include "sim/sim_media_modes.h"

// The u-disk player's transport: the current track (numbered from 1), whether
// it plays, how far in it is, and the repeat mode. Times are the caller's ticks.
// Methods that start a track playing return true so that the caller can
// announce the file.

class SimMediaPlayer {
public:
    void reset(size_t tracks);  // stopped at track 1, or 0 when there are none
    bool play(uint32_t now);    // resumes a paused track, or starts the current one
    void pause(uint32_t now);
    void stop();
    bool step(int delta, uint32_t now);       // previous (-1) or next (+1), wrapping round
    bool choose(size_t track, uint32_t now);  // plays that track from its start
    void toggle_repeat() { repeat_one_ = !repeat_one_; }
    // Moves on when the current track of length_ms has ended: the same one in
    // repeat-one mode, else the next.
    bool advance(uint32_t length_ms, uint32_t now);

    uint8_t state() const { return state_; }  // stopped, playing or paused
    size_t track() const { return track_; }
    bool repeat_one() const { return repeat_one_; }
    uint32_t elapsed_ms(uint32_t now) const;

private:
    void start(size_t track, uint32_t now);

    uint8_t state_ = SIM_MEDIA_STATE_STOPPED;
    size_t tracks_ = 0;
    size_t track_ = 0;
    bool repeat_one_ = false;
    uint32_t elapsed_before_ = 0;  // played before the last resume
    uint32_t resumed_at_ = 0;
};
