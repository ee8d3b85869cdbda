/*
 * Decides for each frame whether it is lost, damaged, doubled or delayed. Sent frames go straight
 * to the ready list or through one queue in sending order, which release() empties as they fall
 * due.
 */
#include "sim/sim_faults.h"

#include "sim/sim_time.h"

namespace {

constexpr size_t MAX_DELAYED = 4096;  // beyond this, delayed frames are lost

}  // namespace

SimFaults::SimFaults(uint32_t seed, const SimFaultSettings& settings) : settings_(settings), rng_(seed) {}

void SimFaults::silence(uint32_t now, uint32_t ms) {
    silent_until_ = now + ms;
    // A silence of 0 ms ends one that is still running.
    silent_ = ms > 0;
}

bool SimFaults::silent(uint32_t now) const { return silent_ && !sim_reached(now, silent_until_); }

// The quotient lies in 0 up to but not including 1, so p = 1 always hits; p = 0 draws no random
// number.
bool SimFaults::chance(double p) { return p > 0 && double(rng_()) / 4294967296.0 < p; }

bool SimFaults::drop_incoming(uint32_t now) { return silent(now) || chance(settings_.loss_in); }

void SimFaults::send(int client, const std::vector<uint8_t>& bytes, uint32_t now, std::vector<SimDelivery>& ready) {
    if (silent(now) || chance(settings_.loss_out)) return;
    SimDelivery d{client, bytes};
    // The mask is 1..255, never 0, so the chosen byte really changes.
    if (!d.bytes.empty() && chance(settings_.corrupt)) d.bytes[rng_() % d.bytes.size()] ^= uint8_t(1 + rng_() % 255);
    const int copies = chance(settings_.duplicate) ? 2 : 1;
    for (int i = 0; i < copies; ++i) {
        // While older frames still wait, new ones queue too, even at delay 0, so none overtakes
        // them.
        if (settings_.delay_ms == 0 && delayed_.empty()) {
            ready.push_back(d);
        } else if (delayed_.size() < MAX_DELAYED) {
            delayed_.push_back({now + settings_.delay_ms, d});
        }
    }
}

void SimFaults::release(uint32_t now, std::vector<SimDelivery>& ready) {
    while (!delayed_.empty() && sim_reached(now, delayed_.front().due)) {
        // A frame that falls due during a silence is lost, not postponed.
        if (!silent(now)) ready.push_back(std::move(delayed_.front().delivery));
        delayed_.pop_front();
    }
}
