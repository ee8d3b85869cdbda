#include "kvelocity.h"

void KVelocity::start(uint32_t now, int pos) {
    count_ = next_ = 0;
    move(now, pos);
}

// Samples closer than kMinGap to the one before replace the newest, so the
// ring spans the window at any event rate.
void KVelocity::move(uint32_t now, int pos) {
    if (count_ >= 2 && now - sample(1).t < kMinGap) {
        samples_[(next_ - 1 + kSamples) % kSamples] = {now, pos};
        return;
    }
    samples_[next_] = {now, pos};
    next_ = (next_ + 1) % kSamples;
    if (count_ < kSamples) ++count_;
}

const KVelocity::Sample& KVelocity::sample(int back) const {
    return samples_[(next_ - 1 - back + 2 * kSamples) % kSamples];
}

int KVelocity::pos_at(uint32_t t) const {
    for (int back = 0; back < count_; ++back) {
        const Sample& s = sample(back);
        if (int32_t(t - s.t) < 0) continue;
        if (back == 0) return s.pos;
        const Sample& later = sample(back - 1);
        const int64_t span = int32_t(later.t - s.t);
        if (span <= 0) return later.pos;
        return s.pos + static_cast<int>((later.pos - s.pos) * int64_t(int32_t(t - s.t)) / span);
    }
    return sample(count_ - 1).pos;  // before the oldest sample: the press
}

int KVelocity::at_release(uint32_t now) const {
    if (count_ < 2 || now - sample(0).t > KVELOCITY_WINDOW_MS) return 0;
    return sample(0).pos - pos_at(now - KVELOCITY_WINDOW_MS);
}
