#pragma once
#include <cstdint>
#include <vector>

// Sends the local mix (local_mix.h) to the device once the engineer chose so:
// every slot and name that differs from the device is written, then read back;
// what did not arrive (neither confirmed nor read back) is written again while
// the device answers. A device that
// goes offline pauses the send, which resumes from the full read that follows
// its return. The result names exactly what never arrived. UI thread only.

enum class MixPhase {
    idle,
    waiting,    // for the device and its full read
    writing,    // writes on their way
    verifying,  // reading back what was written
    done,
};

struct MixProgress {
    MixPhase phase = MixPhase::idle;
    int done = 0;   // of this round's items: written (writing) or read back (verifying)
    int total = 0;  // items of this round
};

struct MixReport {
    bool complete = false;  // everything arrived
    int sent = 0;           // slots and names that differed at the start
    std::vector<uint16_t> slot_numbers;      // slots that never arrived
    std::vector<int> scene_names;     // scene numbers 1..16
    std::vector<int> channel_names;   // positions 0..59
};

// The device came online. With a local mix and no send running, the writes it
// holds are dropped (they are in the mix) and the question is asked through
// core_ui_hooks.mix_question; without that hook the mix is dropped and the held
// writes go out as before. Returns true when held writes were dropped.
bool mix_on_connected();

// The two answers: the device's state stays (the mix is dropped), or the mix is sent.
void mix_take_mixer_state();
void mix_send_start();

MixProgress mix_send_progress();
const MixReport& mix_send_report();
bool mix_send_running();
void mix_send_reset();  // no send, no report

// The device confirmed a write of the send: that item arrived.
void mix_write_confirmed(uint16_t slot, uint16_t value);
void mix_scene_name_confirmed(int n);
void mix_channel_name_confirmed(int position);

// Received from the device, while a send reads back what it wrote.
void mix_heard_slot(uint16_t slot, uint16_t value);
void mix_heard_scene_name(int n, const char* name);
void mix_heard_channel_name(int position, const char* name);
