/*
 * Sends the local mix to the device and checks that it got there. A timer runs step(), which waits
 * for a full read, writes the items that differ through the store, reads them back and repeats
 * with those still missing. The confirmed and heard functions report the device's answers into the
 * same send state between steps. finish() ends a send once everything arrived, after too long
 * without progress or after repeated rounds without effect; it fills the report, empties the mix
 * and calls the hook.
 */
#include "mix_send.h"

#include <bitset>
#include <cstring>

#include "core_timer.h"
#include "dc_store.h"
#include "link/app_clock.h"
#include "local_mix.h"
#include "sync.h"
#include "ui_hooks.h"

namespace {

// Items: the slots, then the 16 scene names, then the 60 channel names.
constexpr int SCENE_ITEM = DC_SLOT_COUNT;
// One number covers all three sorts of item: slots are 0 to 3412, scene 1 is 3413, channel
// position 0 is 3429, and the count is 3489.
constexpr int CHANNEL_ITEM = SCENE_ITEM + DC_SCENE_COUNT;
constexpr int ITEM_COUNT = CHANNEL_ITEM + DC_NAME_COUNT;
using Items = std::bitset<ITEM_COUNT>;

constexpr uint32_t STEP_MS = 50;
constexpr uint32_t GIVE_UP_MS = 20000;  // nothing arrived for this long
constexpr int MAX_STALLS = 3;           // rounds the device answered without taking anything

struct Send {
    MixPhase phase = MixPhase::idle;
    Items round;     // written in this round
    Items answered;  // read back in this round
    Items arrived;   // confirmed, or read back equal to the mix
    // Separate from phase, which stays verifying during this wait.
    bool await_answer = false;  // the device fell silent: resend once it answers
    bool heard = false;         // the device answered since the round ended
    uint32_t progress_at = 0;   // ms tick of the last item that arrived
    int stalls = 0;
    bool started = false;  // the first round was worked out
    int total = 0;         // items that differed at the start
};

Send send;
MixReport report;
CoreTimer step_timer;

bool is_scene(int item) { return item >= SCENE_ITEM && item < CHANNEL_ITEM; }
bool is_channel(int item) { return item >= CHANNEL_ITEM; }
int scene_of(int item) { return item - SCENE_ITEM + 1; }
int channel_of(int item) { return item - CHANNEL_ITEM; }

bool in_mix(int item) {
    const LocalMix& mix = local_mix();
    if (is_channel(item)) return mix.channel_names[size_t(channel_of(item))];
    if (is_scene(item)) return mix.scene_names[size_t(scene_of(item) - 1)];
    return mix.slot_set[size_t(item)] && local_mix_sendable(uint16_t(item));
}

// The mix's item differs from what the store holds, which after a full read is the device's.
bool differs(int item) {
    const LocalMix& mix = local_mix();
    if (is_channel(item)) return std::strcmp(dc_channel_name(channel_of(item)), mix.channel_name[channel_of(item)]) != 0;
    if (is_scene(item)) return std::strcmp(dc_scene_name(scene_of(item)), mix.scene_name[scene_of(item) - 1]) != 0;
    return dc_get(uint16_t(item)) != mix.values[item];
}

// Takes the same path as a local edit, so the store shows the mix's value at once. From then on
// differs() says nothing about the device until the next full read.
void write_item(int item) {
    const LocalMix& mix = local_mix();
    if (is_channel(item))
        dc_set_channel_name(channel_of(item), mix.channel_name[channel_of(item)]);
    else if (is_scene(item))
        dc_set_scene_name(scene_of(item), mix.scene_name[scene_of(item) - 1]);
    else
        dc_put(uint16_t(item), mix.values[item]);
}

void read_item(int item) {
    if (is_channel(item))
        dc_channel_name_reads().mark(channel_of(item));
    else if (is_scene(item))
        dc_scene_name_reads().mark(scene_of(item) - 1);
    else
        dc_request(uint16_t(item));
}

bool write_pending(int item) {
    if (is_channel(item)) return dc_channel_name_writes().pending(channel_of(item));
    if (is_scene(item)) return dc_scene_name_writes().pending(scene_of(item) - 1);
    return dc_pending_writes().pending(uint16_t(item));
}

bool read_pending(int item) {
    if (is_channel(item)) return dc_channel_name_reads().pending(channel_of(item));
    if (is_scene(item)) return dc_scene_name_reads().pending(scene_of(item) - 1);
    return dc_pending_reads().pending(uint16_t(item));
}

template <typename F>
int count_round(F&& f) {
    int n = 0;
    for (int i = 0; i < ITEM_COUNT; ++i)
        if (send.round[size_t(i)] && f(i)) ++n;
    return n;
}

Items mix_items() {
    Items items;
    for (int i = 0; i < ITEM_COUNT; ++i)
        if (in_mix(i)) items.set(size_t(i));
    return items;
}

// What never arrived: the open round's rest, or the whole mix before any round.
void finish() {
    // A send that ends before its first round reports sent as 0 and lists the whole mix as
    // missing.
    report = MixReport{};
    report.sent = send.total;
    const Items missing = send.started ? send.round & ~send.arrived : mix_items();
    for (int i = 0; i < ITEM_COUNT; ++i) {
        if (!missing[size_t(i)]) continue;
        if (is_channel(i))
            report.channel_names.push_back(channel_of(i));
        else if (is_scene(i))
            report.scene_names.push_back(scene_of(i));
        else
            report.slot_numbers.push_back(uint16_t(i));
    }
    report.complete = missing.none();
    send.phase = MixPhase::done;
    core_timer_stop(step_timer);
    // Must come after missing is worked out, since mix_items() reads the mix. The hook runs last
    // and finds the report filled and the send no longer running.
    local_mix_clear();
    if (core_ui_hooks.mix_send_finished) core_ui_hooks.mix_send_finished();
}

// Items that arrived in an earlier round are not in the new one, so both result sets can start
// empty. They are reset before the writes are marked, so that they describe this round alone.
void write_round(const Items& items) {
    send.round = items;
    send.arrived.reset();
    send.answered.reset();
    send.await_answer = false;
    for (int i = 0; i < ITEM_COUNT; ++i)
        if (items[size_t(i)]) write_item(i);
    send.phase = MixPhase::writing;
}

// After a full read: everything of the mix the device does not hold yet.
void start_from_device() {
    Items items;
    for (int i = 0; i < ITEM_COUNT; ++i)
        if (in_mix(i) && differs(i)) items.set(size_t(i));
    // A lost connection leads back here after the next full read. The total keeps the count of the
    // first comparison.
    if (!send.started) send.total = int(items.count());
    send.started = true;
    // Restarts the give-up clock, so the time spent on the full read does not count against the
    // writes.
    send.progress_at = app_tick_ms();
    write_round(items);
    // The empty round is set before finishing. Otherwise a round left from before a lost
    // connection would be reported as missing.
    if (items.none()) finish();
}

// Confirmed items are read back too. Any answer shows that the device is responding, which
// end_round() needs to tell a refusal from silence.
void start_verify() {
    for (int i = 0; i < ITEM_COUNT; ++i)
        if (send.round[size_t(i)]) read_item(i);
    send.phase = MixPhase::verifying;
}

// The round is read back: done, or what is missing goes out again, at once
// when the device answered and once it answers again when it fell silent. A
// device that keeps answering without taking anything ends the send.
void end_round() {
    const Items missing = send.round & ~send.arrived;
    if (missing.none()) return finish();
    // Counts only rounds in a row that were answered with nothing arriving. A single arrived item
    // or a silent round sets it back to 0.
    send.stalls = send.arrived.none() && send.answered.any() ? send.stalls + 1 : 0;
    if (send.stalls >= MAX_STALLS) return finish();
    if (send.answered.any()) return write_round(missing);
    // Cleared before the wait begins, so only an answer that comes from now on triggers the
    // resend.
    send.heard = false;
    send.await_answer = true;
}

void verify_step() {
    if (send.await_answer) {
        if (send.heard) write_round(send.round & ~send.arrived);
    } else if (count_round(read_pending) == 0) {
        end_round();
    }
}

void step() {
    // Checked before the connection, so a device that stays away for 20 seconds also ends the
    // send.
    if (app_tick_ms() - send.progress_at >= GIVE_UP_MS) return finish();
    if (!sync_online()) {
        // Dropping back to waiting gives up the open round. After reconnecting, the mix is
        // compared afresh with what the device then holds.
        send.phase = MixPhase::waiting;
        return;
    }
    switch (send.phase) {
        case MixPhase::waiting:
            // differs() compares with the store, which shows the device's values only once the
            // full read is complete.
            if (sync_full_read_done()) start_from_device();
            break;
        case MixPhase::writing:
            if (count_round(write_pending) == 0) start_verify();
            break;
        case MixPhase::verifying: verify_step(); break;
        default: break;
    }
}

void confirmed(int item) {
    // A repeated confirmation is ignored, so it cannot put off the give-up time.
    if (send.phase != MixPhase::writing || !send.round[size_t(item)] || send.arrived[size_t(item)]) return;
    send.progress_at = app_tick_ms();
    send.arrived.set(size_t(item));
}

void arrived(int item, bool equal) {
    // Set before the checks, because an answer about any item, even one outside the round, ends
    // the wait for a silent device.
    send.heard = true;
    if (send.phase != MixPhase::verifying || send.await_answer || !send.round[size_t(item)]) return;
    send.answered.set(size_t(item));
    if (!equal) return;
    // Only the first arrival counts as progress; an item confirmed while writing does not restart
    // the clock here.
    if (!send.arrived[size_t(item)]) send.progress_at = app_tick_ms();
    send.arrived.set(size_t(item));
}

bool running() { return send.phase != MixPhase::idle && send.phase != MixPhase::done; }

}  // namespace

// Returns true when the mix is still to be decided on or is already being sent. With no send
// running and no hook to ask, the mix is dropped and the result is false.
bool mix_on_connected() {
    if (local_mix().empty()) return false;
    const bool asking = !running() && core_ui_hooks.mix_question;
    if (!running() && !asking) {
        local_mix_clear();
        return false;
    }
    // Left pending, these writes would reach the device before the choice is made. The mix keeps
    // its own values, so the recorded changes are not lost.
    dc_pending_writes().clear();
    dc_scene_name_writes().clear();
    dc_channel_name_writes().clear();
    if (asking) core_ui_hooks.mix_question(local_mix().count());
    return true;
}

void mix_take_mixer_state() {
    // A running send still reads the mix, so it is kept until finish() clears it.
    if (!running()) local_mix_clear();
}

void mix_send_start() {
    if (running()) return;
    send = Send{};
    report = MixReport{};
    send.phase = MixPhase::waiting;
    // The give-up clock starts here, so it also limits the wait for the first full read.
    send.progress_at = app_tick_ms();
    step_timer.fire = step;
    core_timer_start(step_timer, STEP_MS, true);
}

MixProgress mix_send_progress() {
    MixProgress p;
    p.phase = send.phase;
    // Total and done describe the current round, so total shrinks on a resend. With 10 items and 4
    // writes pending, done is 6; while verifying it counts arrived items instead.
    p.total = int(send.round.count());
    if (send.phase == MixPhase::writing) p.done = p.total - count_round(write_pending);
    if (send.phase == MixPhase::verifying) p.done = int(send.arrived.count());
    return p;
}

const MixReport& mix_send_report() { return report; }
bool mix_send_running() { return running(); }

// Stops without calling the finished hook and leaves the local mix as it is.
void mix_send_reset() {
    send = Send{};
    report = MixReport{};
    core_timer_stop(step_timer);
}

// The value must equal the mix's, so a confirmation of some other value for this slot does not
// count. Names are confirmed by number alone.
void mix_write_confirmed(uint16_t slot, uint16_t value) {
    if (slot < DC_SLOT_COUNT && running() && local_mix().values[slot] == value) confirmed(slot);
}

void mix_scene_name_confirmed(int n) {
    if (n >= 1 && n <= DC_SCENE_COUNT && running()) confirmed(SCENE_ITEM + n - 1);
}

void mix_channel_name_confirmed(int position) {
    if (position >= 0 && position < DC_NAME_COUNT && running()) confirmed(CHANNEL_ITEM + position);
}

void mix_heard_slot(uint16_t slot, uint16_t value) {
    // An answer with a different value still counts as answered, which leads to an immediate
    // resend instead of a wait.
    if (slot < DC_SLOT_COUNT && running()) arrived(slot, local_mix().values[slot] == value);
}

void mix_heard_scene_name(int n, const char* name) {
    if (n >= 1 && n <= DC_SCENE_COUNT && running())
        arrived(SCENE_ITEM + n - 1, std::strcmp(local_mix().scene_name[n - 1], name) == 0);
}

void mix_heard_channel_name(int position, const char* name) {
    if (position >= 0 && position < DC_NAME_COUNT && running())
        arrived(CHANNEL_ITEM + position, std::strcmp(local_mix().channel_name[position], name) == 0);
}
