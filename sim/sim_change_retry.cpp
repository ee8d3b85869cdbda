/*
 * Keeps a copy of each tracked frame per client and offers it again every 150 ms, until that
 * client returns identical bytes or nine repeats are used up. The first send is the caller's.
 */
#include "sim/sim_change_retry.h"

#include <algorithm>

#include "sim/sim_time.h"

namespace {

constexpr uint32_t RESEND_MS = 150;
constexpr int RESENDS = 9;  // ten sends in all
constexpr size_t MAX_WAITING = 2048;

}  // namespace

void SimChangeRetry::track(int client, const std::vector<uint8_t>& frame, uint32_t now) {
    // When the queue is full, the oldest frame loses its remaining repeats to make room.
    if (waiting_.size() >= MAX_WAITING) waiting_.pop_front();
    waiting_.push_back({{client, frame}, now + RESEND_MS, RESENDS});
}

void SimChangeRetry::acknowledge(int client, const uint8_t* frame, size_t len) {
    auto echoed = std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) {
        // The whole frame must match, and one echo ends only one entry: two identical frames
        // waiting need two echoes.
        return w.delivery.client == client &&
               std::equal(frame, frame + len, w.delivery.bytes.begin(), w.delivery.bytes.end());
    });
    if (echoed != waiting_.end()) waiting_.erase(echoed);
}

void SimChangeRetry::due(uint32_t now, std::vector<SimDelivery>& again) {
    for (Waiting& w : waiting_) {
        if (!sim_reached(now, w.next)) continue;
        again.push_back(w.delivery);
        w.next = now + RESEND_MS;
        --w.tries_left;
    }
    // Done after the loop, as erasing inside it would invalidate its iterators.
    std::erase_if(waiting_, [](const Waiting& w) { return w.tries_left <= 0; });
}
