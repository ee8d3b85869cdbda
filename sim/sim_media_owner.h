#pragma once
#include <cstdint>
#include <vector>

#include "sim/sim_device.h"
#include "sim/sim_output.h"

// Who owns the media player. Slot 3084 is its in-use flag that clients write:
// a client writing 1 takes the player, the owner writing 0 lets it go. The
// device keeps the owner's identity in slots 3076-3079 (bit 15 of 3076: owned);
// while the player is owned, each client sees its own identity in slots
// 3080-3083 (0 otherwise, as the data center holds them).
class SimMediaOwner {
public:
    // After the device handled a frame from client: a write of the flag
    // takes or frees the player (the other clients are told the flag again
    // once the owner changed), and a read reply carries the client's identity.
    // True when the owner changed: every client is to be told its identity
    // (identity_frame) before out goes.
    bool after_frame(SimDevice& device, int client, const uint8_t* frame, int len, SimOutput& out);
    // A change frame of slots 3080-3083 with the client's identity.
    static std::vector<uint8_t> identity_frame(int client);

private:
    bool flag_written(SimDevice& device, int client, uint16_t value, SimOutput& out);

    int owner_ = 0;  // no client has id 0
};
