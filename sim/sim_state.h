#pragma once
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/dc_store.h"
#include "core/slots.h"
#include "link/product.h"
#include "sim/sim_settings.h"

// Everything the simulated mixer holds: its data center, scene memory, channel
// names, text settings, password and the surface's lamp words.

constexpr int SIM_SCENE_LINES = 60;
constexpr int SIM_LAMP_WORDS = 101;  // ids 157..257

// What the device is, from its command line; a factory reset returns to it.
struct SimIdentity {
    std::string name = "KELVORA-SIM";
    uint8_t model = PRODUCT_MODEL;
    std::string password;
    std::string address = "127.0.0.2";  // shown as the wired address
};

struct SimScene {
    std::vector<uint16_t> values = std::vector<uint16_t>(DC_SLOT_COUNT);
    std::array<std::string, SIM_SCENE_LINES> lines;
    std::string name;
};

struct SimState {
    SimIdentity identity;
    std::vector<uint16_t> values = std::vector<uint16_t>(DC_SLOT_COUNT);
    std::array<SimScene, DC_SCENE_COUNT> scenes;
    SimScene incoming;       // a scene being written by transfers, until committed
    int incoming_scene = 0;  // its number, 0 = none
    std::array<std::string, DC_NAME_COUNT> channel_names;
    SimSettings settings;
    std::string password;
    std::array<uint16_t, SIM_LAMP_WORDS> lamps{};
    std::array<int8_t, INPUT_COUNT> input_signal{};  // dBFS of each input's source
    std::array<bool, INPUT_COUNT> signal_held{};     // held sources keep their level
    std::mt19937 noise;
};

// Factory state of everything but the lamps, which belong to the program.
void sim_state_factory(SimState& state);
