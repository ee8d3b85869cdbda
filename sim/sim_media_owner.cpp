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
    if (!patched) return;
    f.bytes.assign(payload.size() + 5, 0);
    link_frame_build(f.bytes.data(), int(f.bytes.size()), TYPE_READ, payload.data(), int(payload.size()));
}

}  // namespace

void SimMediaOwner::after_frame(SimDevice& device, int client, const uint8_t* frame, int len, SimOutput& out) {
    if (frame[2] == TYPE_READ) {
        for (SimFrame& f : out.frames)
            if (f.target == SimTarget::SENDER && f.bytes.size() > 2 && f.bytes[2] == TYPE_READ) patch_reply(f, client);
        return;
    }
    if (frame[2] != TYPE_WRITE) return;
    const int n = link_frame_entry_count(len);
    for (int i = 0; i < n; ++i) {
        uint16_t slot, value;
        link_frame_entry(frame, i, &slot, &value);
        if (slot == SLOT_IN_USE) flag_written(device, client, value, out);
    }
}

void SimMediaOwner::flag_written(SimDevice& device, int client, uint16_t value, SimOutput& out) {
    const bool owned = device.get(SLOT_OWNER) & OWNED;
    if (value == 0) {
        if (owned && owner_ == client) device.set(SLOT_OWNER, device.get(SLOT_OWNER) & ~OWNED, out);
        return;
    }
    if (owned && owner_ == client) return;
    owner_ = client;
    const Identity id = identity(client);
    for (int i = 0; i < WORDS; ++i) {
        const uint16_t word = uint16_t(i == 0 ? id[0] | OWNED : id[size_t(i)]);
        if (device.get(uint16_t(SLOT_OWNER + i)) != word) device.set(uint16_t(SLOT_OWNER + i), word, out);
    }
    SimEntryFrames(out, SimTarget::OTHERS, SIM_TYPE_CHANGED).add(SLOT_IN_USE, value);
}
