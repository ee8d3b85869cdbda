#pragma once
#include <cstddef>
#include <cstdint>

#include "sim/sim_media_modes.h"

// Decoding of the type-114 media command payloads the player understands.

enum class SimMediaOp {
    none,  // unknown, short or malformed
    select_mode,
    play,
    pause,
    previous,
    next,
    bt_play_pause,
    repeat,
    record,
    play_file,
    enter_folder,
    next_item,
};

struct SimMediaCommand {
    SimMediaOp op = SimMediaOp::none;
    uint8_t mode = 0;    // select_mode: the new mode
    uint8_t input = 0;   // select_mode to S/PDIF: the input 0..2
    uint32_t value = 0;  // play_file, enter_folder: the id; next_item: the index
};

SimMediaCommand sim_media_parse_command(const uint8_t* payload, size_t len);
