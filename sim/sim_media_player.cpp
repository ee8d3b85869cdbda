/*
 * Keeps the transport state without a clock of its own: callers pass the current tick. Elapsed
 * time is the sum banked in elapsed_before_ plus, while playing, the ticks since resumed_at_.
 */
#include "sim/sim_media_player.h"

void SimMediaPlayer::reset(size_t tracks) {
    tracks_ = tracks;
    track_ = tracks > 0 ? 1 : 0;
    stop();
}

bool SimMediaPlayer::play(uint32_t now) {
    if (track_ == 0 || state_ == SIM_MEDIA_STATE_PLAYING) return false;
    if (state_ == SIM_MEDIA_STATE_STOPPED) elapsed_before_ = 0;
    state_ = SIM_MEDIA_STATE_PLAYING;
    // A paused track keeps its banked time: 5000 banked and resumed at 20000 reads 6000 at 21000.
    resumed_at_ = now;
    return true;
}

void SimMediaPlayer::pause(uint32_t now) {
    if (state_ != SIM_MEDIA_STATE_PLAYING) return;
    // Must come before the state change, since elapsed_ms adds the running part only while
    // playing.
    elapsed_before_ = elapsed_ms(now);
    state_ = SIM_MEDIA_STATE_PAUSED;
}

void SimMediaPlayer::stop() {
    state_ = SIM_MEDIA_STATE_STOPPED;
    elapsed_before_ = 0;
}

bool SimMediaPlayer::step(int delta, uint32_t now) {
    if (tracks_ == 0) return false;
    const bool playing = state_ == SIM_MEDIA_STATE_PLAYING;
    if (delta < 0) {
        track_ = track_ <= 1 ? tracks_ : track_ - 1;
    } else {
        track_ = track_ >= tracks_ ? 1 : track_ + 1;
    }
    if (playing) {
        start(track_, now);
    } else {
        // Stepping while paused also ends in the stopped state, at the start of the new track.
        stop();
    }
    return playing;
}

bool SimMediaPlayer::choose(size_t track, uint32_t now) {
    if (track == 0 || track > tracks_) return false;
    start(track, now);
    return true;
}

bool SimMediaPlayer::advance(uint32_t length_ms, uint32_t now) {
    if (state_ != SIM_MEDIA_STATE_PLAYING || elapsed_ms(now) < length_ms) return false;
    if (repeat_one_) {
        start(track_, now);
        return true;
    }
    return step(1, now);
}

uint32_t SimMediaPlayer::elapsed_ms(uint32_t now) const {
    // Unsigned subtraction stays right when the tick counter wraps between the two times.
    return state_ == SIM_MEDIA_STATE_PLAYING ? elapsed_before_ + (now - resumed_at_) : elapsed_before_;
}

void SimMediaPlayer::start(size_t track, uint32_t now) {
    track_ = track;
    state_ = SIM_MEDIA_STATE_PLAYING;
    elapsed_before_ = 0;
    resumed_at_ = now;
}
