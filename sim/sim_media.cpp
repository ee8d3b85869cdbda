/*
 * Turns media commands and the passing of time into type-113 frames. Commands change the mode,
 * player and recorder state at once, and the listings they yield are queued as bytes in one
 * stream. That stream leaves through poll() or, right after a command, through answer(); status
 * and time frames come from poll() alone. The caller passes in the time in milliseconds, so
 * commands and polls must share one time base.
 */
#include "sim/sim_media.h"

#include <algorithm>
#include <array>
#include <deque>

#include "link/frame.h"
#include "sim/sim_media_command.h"
#include "sim/sim_media_disk.h"
#include "sim/sim_media_listing.h"
#include "sim/sim_media_player.h"

namespace {

constexpr uint8_t TYPE_MEDIA_STATUS = 113;
constexpr int STATUS_PAYLOAD = 12;
constexpr uint8_t KIND_TIME = 0x80;
constexpr uint8_t KIND_STREAM = 0x82;
// With the kind byte and the count byte before them, 10 data bytes fill the 12-byte payload
// exactly.
constexpr size_t STREAM_CHUNK = 10;
constexpr size_t STREAM_LIMIT = 4096;  // listing bytes waiting; more answers are dropped
constexpr uint8_t STORAGE_NONE = 0;
constexpr uint8_t STORAGE_USB_DISK = 2;
constexpr uint8_t REPEAT_ONE = 0x08;
constexpr uint32_t STATUS_PERIOD_MS = 500;
constexpr uint32_t TIME_PERIOD_MS = 1000;

using Payload = std::array<uint8_t, STATUS_PAYLOAD>;

// Something sent every period, the first time at once.
struct Cadence {
    bool started = false;
    uint32_t last = 0;

    bool due(uint32_t now, uint32_t period) {
        // Unsigned subtraction stays right when the millisecond counter wraps: last 0xFFFFFF00 and
        // now 0x00000100 give 512.
        if (started && now - last < period) return false;
        started = true;
        // Counts from the actual sending, so a late poll shifts the next one instead of causing a
        // burst to catch up.
        last = now;
        return true;
    }
};

// Keeps the low 16 bits: 300 (0x012C) is stored as 2C 01. put32 below writes the high byte first,
// so the two are not interchangeable.
void put16_low_first(uint8_t* at, size_t v) {
    at[0] = static_cast<uint8_t>(v);
    at[1] = static_cast<uint8_t>(v >> 8);
}

void put32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

void put_minutes_seconds(uint8_t* at, uint32_t seconds) {
    // Minutes stop at 255 while the seconds go on: 15400 s is 256:40 and shows as 255:40.
    at[0] = static_cast<uint8_t>(std::min<uint32_t>(seconds / 60, 255));
    at[1] = static_cast<uint8_t>(seconds % 60);
}

void append_frame(const Payload& payload, std::vector<std::vector<uint8_t>>& frames) {
    // Three bytes before the payload and two after it make up the extra 5.
    std::vector<uint8_t> frame(STATUS_PAYLOAD + 5);
    link_frame_build(frame.data(), static_cast<int>(frame.size()), TYPE_MEDIA_STATUS, payload.data(), STATUS_PAYLOAD);
    frames.push_back(std::move(frame));
}

std::vector<uint8_t> item_frame(uint8_t kind, const SimMediaEntry& entry) {
    const uint8_t flags =
        static_cast<uint8_t>((entry.file ? SIM_LISTING_FILE : 0) | (entry.last ? SIM_LISTING_LAST : 0));
    return sim_media_listing_frame(kind, entry.index, flags, entry.id, entry.name);
}

}  // namespace

// All the state behind SimMedia's pointer. The disk and the mode vary independently: plugging or
// pulling keeps the mode, and selecting a mode keeps the disk and the folder, so operations that
// need both check both.
struct SimMedia::State {
    SimMediaDisk disk;
    SimMediaPlayer player;
    bool plugged = false;
    uint32_t folder = 0;  // id of the folder entered last
    uint8_t mode = SIM_MEDIA_MODE_NONE;
    uint8_t spdif_input = 0;
    bool recording = false;
    // Meaningful only while recording is true.
    uint32_t recording_since = 0;
    bool bt_playing = false;
    bool phone = true;
    Cadence status;
    Cadence time;
    std::deque<uint8_t> stream;  // listing bytes not sent yet

    void load(const std::string& directory);
    void unload();
    void command(const SimMediaCommand& c, uint32_t now);
    void poll(uint32_t now, std::vector<std::vector<uint8_t>>& frames);
    void send_stream(std::vector<std::vector<uint8_t>>& frames);

private:
    // Guards the player commands and the time frames: the player acts only with a disk present and
    // its mode selected.
    bool player_ready() const { return plugged && mode == SIM_MEDIA_MODE_PLAYER; }
    void select_mode(uint8_t new_mode, uint8_t input);
    void track_started();
    void enter_folder(uint32_t id);
    void next_item(uint32_t index);
    void queue(const std::vector<uint8_t>& listing);
    // Callers must allow for null, when the disk has no entry for the player's track.
    const SimMediaEntry* current_track() const { return disk.track(player.track()); }
    uint8_t state_value() const;
    Payload status_payload(uint32_t now) const;
    Payload time_payload(uint32_t now) const;
};

void SimMedia::State::load(const std::string& directory) {
    disk.load(directory);
    plugged = true;
    folder = 0;
    recording = false;
    // Comes after disk.load(), since the player needs the track count of the new disk.
    player.reset(disk.track_count());
}

void SimMedia::State::unload() {
    disk.clear();
    // folder keeps its old id here; next_item() checks plugged before using it, and load() sets it
    // back to 0.
    plugged = false;
    recording = false;
    player.reset(0);
}

void SimMedia::State::command(const SimMediaCommand& c, uint32_t now) {
    switch (c.op) {
        case SimMediaOp::none:
            break;
        case SimMediaOp::select_mode:
            select_mode(c.mode, c.input);
            break;
        case SimMediaOp::play:
            // The file notice is queued only if the player reports a start, and the player is not
            // touched at all unless it is ready.
            if (player_ready() && player.play(now)) track_started();
            break;
        case SimMediaOp::pause:
            if (player_ready()) player.pause(now);
            break;
        case SimMediaOp::previous:
            if (player_ready() && player.step(-1, now)) track_started();
            break;
        case SimMediaOp::next:
            if (player_ready() && player.step(1, now)) track_started();
            break;
        case SimMediaOp::repeat:
            if (player_ready()) player.toggle_repeat();
            break;
        case SimMediaOp::bt_play_pause:
            if (mode == SIM_MEDIA_MODE_BLUETOOTH && phone) bt_playing = !bt_playing;
            break;
        case SimMediaOp::record:
            if (mode == SIM_MEDIA_MODE_RECORDER && plugged) {
                recording = !recording;
                // Also set when recording stops, which has no effect because the value is read
                // only while recording.
                recording_since = now;
            }
            break;
        case SimMediaOp::play_file: {
            // Null stands for both an unready player and an unknown id. An entry that is a folder
            // is refused next, before its track is used.
            const SimMediaEntry* file = player_ready() ? disk.find(c.value) : nullptr;
            if (file != nullptr && file->file && player.choose(file->track, now)) track_started();
            break;
        }
        case SimMediaOp::enter_folder:
            enter_folder(c.value);
            break;
        case SimMediaOp::next_item:
            next_item(c.value);
            break;
    }
}

void SimMedia::State::select_mode(uint8_t new_mode, uint8_t input) {
    // Selecting the current mode again must not interrupt playback or recording. The input is
    // compared too, so going from one S/PDIF input to another counts as a change.
    if (new_mode == mode && input == spdif_input) return;
    mode = new_mode;
    spdif_input = input;
    player.stop();
    recording = false;
    bt_playing = false;
}

// Tells which file plays, and sends time information from now on.
void SimMedia::State::track_started() {
    if (const SimMediaEntry* file = current_track()) queue(item_frame(SIM_LISTING_NOTICE, *file));
    // A fresh Cadence is due at once, so the next poll sends the time without waiting out the old
    // second.
    time = Cadence{};
}

void SimMedia::State::enter_folder(uint32_t id) {
    const SimMediaEntry* entered = plugged ? disk.find(id) : nullptr;
    // A refused id leaves the earlier folder in place, and next_item() continues there.
    if (entered == nullptr || entered->file) return;
    folder = id;
    if (const SimMediaEntry* first = disk.item(*entered, 0)) {
        queue(item_frame(SIM_LISTING_ITEM, *first));
    } else {
        // An empty folder still gets an answer, carrying the folder's own id.
        queue(sim_media_listing_frame(SIM_LISTING_EMPTY, 0, 0, id, std::string()));
    }
}

void SimMedia::State::next_item(uint32_t index) {
    const SimMediaEntry* current = plugged ? disk.find(folder) : nullptr;
    // The index is that of the item the client already has: index 4 asks for item 5. Past the end
    // nothing is queued.
    const SimMediaEntry* item = current != nullptr ? disk.item(*current, index + 1) : nullptr;
    if (item != nullptr) queue(item_frame(SIM_LISTING_ITEM, *item));
}

void SimMedia::State::queue(const std::vector<uint8_t>& listing) {
    // A listing is queued whole or dropped whole, so the stream never holds a cut one. With 4090
    // bytes waiting, one of 10 bytes is dropped, as 4100 exceeds the limit.
    if (stream.size() + listing.size() <= STREAM_LIMIT) stream.insert(stream.end(), listing.begin(), listing.end());
}

void SimMedia::State::poll(uint32_t now, std::vector<std::vector<uint8_t>>& frames) {
    // Runs before the stream is sent, so the notice of a track that starts here goes out in this
    // same poll.
    if (const SimMediaEntry* file = player_ready() ? current_track() : nullptr)
        if (player.advance(file->seconds * 1000, now)) track_started();
    send_stream(frames);
    if (status.due(now, STATUS_PERIOD_MS)) append_frame(status_payload(now), frames);
    if (player_ready() && player.state() == SIM_MEDIA_STATE_PLAYING && time.due(now, TIME_PERIOD_MS))
        append_frame(time_payload(now), frames);
}

void SimMedia::State::send_stream(std::vector<std::vector<uint8_t>>& frames) {
    while (!stream.empty()) {
        // Zeroed for each frame, so a short last chunk is padded with zeros. 25 waiting bytes go
        // out as 10, 10 and 5. Chunks ignore listing borders; one frame may end one listing and
        // begin the next.
        Payload payload{};
        const size_t n = std::min(stream.size(), STREAM_CHUNK);
        payload[0] = KIND_STREAM;
        payload[1] = static_cast<uint8_t>(n);
        std::copy_n(stream.begin(), n, payload.begin() + 2);
        stream.erase(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(n));
        append_frame(payload, frames);
    }
}

uint8_t SimMedia::State::state_value() const {
    switch (mode) {
        case SIM_MEDIA_MODE_PLAYER:
            return player.state();
        case SIM_MEDIA_MODE_RECORDER:
            return recording ? SIM_MEDIA_STATE_RECORDING : SIM_MEDIA_STATE_STOPPED;
        case SIM_MEDIA_MODE_BLUETOOTH:
            return bt_playing ? SIM_MEDIA_STATE_PLAYING : SIM_MEDIA_STATE_STOPPED;
        case SIM_MEDIA_MODE_SPDIF:
            // In this mode the state byte carries the selected input, counted from 0, instead of a
            // playing state.
            return spdif_input;
        default:
            return SIM_MEDIA_STATE_STOPPED;
    }
}

// Storage, mode, state, two unused bytes, total files and current file (low
// byte first), minutes, seconds, format and repeat. In Bluetooth mode the last
// two bytes say, by 0, that a phone is connected and that it plays.
Payload SimMedia::State::status_payload(uint32_t now) const {
    Payload p{};
    const SimMediaEntry* file = current_track();
    p[0] = plugged ? STORAGE_USB_DISK : STORAGE_NONE;
    p[1] = mode;
    p[2] = state_value();
    put16_low_first(p.data() + 5, disk.track_count());
    put16_low_first(p.data() + 7, player.track());
    if (mode == SIM_MEDIA_MODE_BLUETOOTH) {
        p[10] = phone ? 0 : 1;
        p[11] = bt_playing ? 0 : 1;
        // Returns early because bytes 10 and 11, already filled, would otherwise be overwritten by
        // seconds, format and repeat.
        return p;
    }
    // The recorder shows the time since recording began, or 0 when idle; the other modes show the
    // player's time.
    const uint32_t shown_ms =
        mode == SIM_MEDIA_MODE_RECORDER ? (recording ? now - recording_since : 0) : player.elapsed_ms(now);
    put_minutes_seconds(p.data() + 9, shown_ms / 1000);
    // The format takes the high four bits and repeat is bit 3: format 2 with repeat on gives 0x28.
    p[11] = static_cast<uint8_t>((file != nullptr ? file->format << 4 : 0) | (player.repeat_one() ? REPEAT_ONE : 0));
    return p;
}

// Elapsed seconds within the minute, the track's length in minutes and
// seconds, the file id, and the elapsed time in milliseconds.
Payload SimMedia::State::time_payload(uint32_t now) const {
    Payload p{};
    const SimMediaEntry* file = current_track();
    const uint32_t elapsed_ms = player.elapsed_ms(now);
    p[0] = KIND_TIME;
    // Only the seconds within the minute: 83500 ms gives 23. Bytes 8 to 11 carry the full time.
    p[1] = static_cast<uint8_t>(elapsed_ms / 1000 % 60);
    put_minutes_seconds(p.data() + 2, file != nullptr ? file->seconds : 0);
    put32(p.data() + 4, file != nullptr ? file->id : 0);
    put32(p.data() + 8, elapsed_ms);
    return p;
}

SimMedia::SimMedia() : state_(new State) {}

// The state has this one owner, as the class cannot be copied.
SimMedia::~SimMedia() { delete state_; }

void SimMedia::plug(const std::string& directory) { state_->load(directory); }

void SimMedia::pull() { state_->unload(); }

bool SimMedia::plugged() const { return state_->plugged; }

void SimMedia::connect_phone(bool on) {
    state_->phone = on;
    // A phone that leaves ends its playback, and a new connection does not resume it.
    if (!on) state_->bt_playing = false;
}

void SimMedia::on_command(const uint8_t* payload, size_t len, uint32_t now_ms) {
    // Listings are only queued here; they go out with the next answer() or poll().
    state_->command(sim_media_parse_command(payload, len), now_ms);
}

void SimMedia::poll(uint32_t now_ms, std::vector<std::vector<uint8_t>>& frames) { state_->poll(now_ms, frames); }

// Leaves the status and time periods alone, so calling it between polls does not disturb their
// rhythm.
void SimMedia::answer(std::vector<std::vector<uint8_t>>& frames) { state_->send_stream(frames); }
