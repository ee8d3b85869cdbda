/*
 * Tracks which client owns the media player by inspecting frames the device has already handled.
 * after_frame edits read replies waiting in out, or passes writes of the in-use flag to
 * flag_written. That updates owner_ and the owner slots in the device, which together decide
 * ownership: owner_ counts only while the OWNED bit is set.
 */
#include "sim/sim_media_owner.h"

#include <array>

#include "link/frame.h"

namespace {

constexpr uint8_t TYPE_WRITE = 3;
constexpr uint8_t TYPE_READ = 6;
constexpr uint16_t SLOT_OWNER = 3076;
constexpr uint16_t SLOT_CLIENT = 3080;
constexpr uint16_t SLOT_IN_USE = 3084;
constexpr uint16_t OWNED = 0x8000;
constexpr int WORDS = 4;

using Identity = std::array<uint16_t, WORDS>;

// The mask keeps bit 15 of the first word free for OWNED. Client 2 gets 2, 0x4B56, 62, 1.
Identity identity(int client) {
    return {uint16_t(client & 0x7FFF), 0x4B56, uint16_t(client * 31), 0x0001};
}

// The read reply with the client's identity in place of slots 3080-3083.
void patch_reply(SimFrame& f, int client) {
    const int len = int(f.bytes.size());
    const int n = link_frame_entry_count(len);
    std::vector<uint8_t> payload;
    bool patched = false;
    for (int i = 0; i < n; ++i) {
        uint16_t slot, value;
        link_frame_entry(f.bytes.data(), i, &slot, &value);
        if (slot >= SLOT_CLIENT && slot < SLOT_CLIENT + WORDS) {
            value = identity(client)[slot - SLOT_CLIENT];
            patched = true;
        }
        for (uint16_t word : {slot, value}) {
            payload.push_back(uint8_t(word >> 8));
            payload.push_back(uint8_t(word));
        }
    }
    // A reply that touches none of the client slots keeps its original bytes.
    if (!patched) return;
    f.bytes.assign(payload.size() + 5, 0);
    link_frame_build(f.bytes.data(), int(f.bytes.size()), TYPE_READ, payload.data(), int(payload.size()));
}

}  // namespace

bool SimMediaOwner::after_frame(SimDevice& device, int client, const uint8_t* frame, int len, SimOutput& out) {
    // The type is read without a length check, so the caller must pass at least 3 bytes.
    if (frame[2] == TYPE_READ) {
        if (!(device.get(SLOT_OWNER) & OWNED)) return false;
        for (SimFrame& f : out.frames)
            if (f.target == SimTarget::SENDER && f.bytes.size() > 2 && f.bytes[2] == TYPE_READ) patch_reply(f, client);
        return false;
    }
    if (frame[2] != TYPE_WRITE) return false;
    bool changed = false;
    const int n = link_frame_entry_count(len);
    for (int i = 0; i < n; ++i) {
        uint16_t slot, value;
        link_frame_entry(frame, i, &slot, &value);
        // The |= evaluates its right side each time, so several flag writes in one frame all take
        // effect in order.
        if (slot == SLOT_IN_USE) changed |= flag_written(device, client, value, out);
    }
    return changed;
}

std::vector<uint8_t> SimMediaOwner::identity_frame(int client) {
    std::vector<uint8_t> payload;
    for (int i = 0; i < WORDS; ++i)
        for (uint16_t word : {uint16_t(SLOT_CLIENT + i), identity(client)[size_t(i)]}) {
            payload.push_back(uint8_t(word >> 8));
            payload.push_back(uint8_t(word));
        }
    std::vector<uint8_t> frame(payload.size() + 5);
    link_frame_build(frame.data(), int(frame.size()), SIM_TYPE_CHANGED, payload.data(), int(payload.size()));
    return frame;
}

// A non-zero value takes the player even from another owner; zero counts only from the current
// owner. Letting go returns false, because only a new owner calls for identities to be sent.
bool SimMediaOwner::flag_written(SimDevice& device, int client, uint16_t value, SimOutput& out) {
    const bool owned = device.get(SLOT_OWNER) & OWNED;
    if (value == 0) {
        // Clears just the bit: the remaining identity words and owner_ keep their old values.
        if (owned && owner_ == client) device.set(SLOT_OWNER, device.get(SLOT_OWNER) & ~OWNED, out);
        return false;
    }
    if (owned && owner_ == client) return false;
    owner_ = client;
    const Identity id = identity(client);
    for (int i = 0; i < WORDS; ++i) {
        // For client 2 the first word becomes 0x8002.
        const uint16_t word = uint16_t(i == 0 ? id[0] | OWNED : id[size_t(i)]);
        if (device.get(uint16_t(SLOT_OWNER + i)) != word) device.set(uint16_t(SLOT_OWNER + i), word, out);
    }
    SimEntryFrames(out, SimTarget::OTHERS, SIM_TYPE_CHANGED).add(SLOT_IN_USE, value);
    return true;
}
