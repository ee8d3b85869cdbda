/*
 * Carries two kinds of scene traffic. dc_call_scene and dc_save_scene only arm a request; the tick
 * senders put its frames out until a reply handler clears it or its tries run out. The xfer_
 * functions send one frame at once and leave repeating to the caller: a valid request clears its
 * flag in set_scene_xfer and notes what it expects, and scene_on_transfer_reply sets the flag when
 * a matching reply comes in. Scene, block start and line are single fields there, so a reply is
 * matched only against the latest request.
 */
#include "scene_store.h"

#include <cstdio>
#include <cstring>

#include "link/app_clock.h"
#include "link/frame.h"
#include "link/transport.h"

bool scene_call_done = false;
bool scene_save_done = false;
bool scene_key_lock = false;
SceneTransfer set_scene_xfer;

namespace {

constexpr int TRIES = 3;
constexpr int WAIT_TICKS = 100;  // 20 ms ticks between tries
constexpr int PAYLOAD = 3;
constexpr int CRC_BYTES = 2;
constexpr uint8_t TYPE_CALL = 1;
constexpr uint8_t TYPE_SAVE = 17;
constexpr uint8_t TYPE_READ_BLOCK = 90;
constexpr uint8_t TYPE_WRITE_BLOCK = 91;
constexpr uint8_t TYPE_COMMIT = 92;
constexpr uint8_t TYPE_READ_LINE = 93;
constexpr uint8_t TYPE_WRITE_LINE = 94;
constexpr uint8_t TYPE_READ_NAME = 106;
constexpr uint8_t TYPE_WRITE_NAME = 107;
// Header of a block: scene, count, start (16-bit); values follow, 2 bytes each.
constexpr int BLOCK_HEADER = 4;
// Rounded down so that header and values fit one payload; a block of 60 takes 4 + 2 * 60 = 124
// bytes.
constexpr int BLOCK_MAX = (FRAME_MAX_PAYLOAD - BLOCK_HEADER) / 2;

struct SceneRequest {
    int number = 0;  // 0 = none
    int tries = 0;
    int wait = 0;
};

SceneRequest call_request;
SceneRequest save_request;

// A call whose last try went out still takes its reply for one more wait;
// without one its outcome is unknown.
struct LastReply {
    int number = 0;  // 0 = none awaited
    int wait = 0;
};
LastReply call_last_reply;

bool valid_scene(int n) { return n >= 1 && n <= DC_SCENE_COUNT; }

// The tries run on the service's tick: a round is asked for at once.
void start(SceneRequest& r, int n) {
    r = SceneRequest{n, TRIES, 0};
    app_wake();
}

// One 20 ms step: a try every WAIT_TICKS ticks; the last try ends the
// request. Returns the scene number when this step sent the last try.
int step(SceneRequest& r, uint8_t type) {
    if (r.number == 0 || r.tries <= 0) return 0;
    // The wait starts at 0 and is counted down before a try, so the three tries go out on steps 1,
    // 102 and 203.
    if (r.wait > 0) {
        --r.wait;
        return 0;
    }
    uint8_t number = uint8_t(r.number);
    r.wait = WAIT_TICKS;
    bool last = --r.tries == 0;
    // The reset empties the request before the frame goes out, which is why the number was copied
    // first.
    if (last) r = SceneRequest{};
    link_send_frame(type, &number, 1);
    return last ? number : 0;
}

// The device may have changed scene: read the current scene and every slot again.
void reread_scene() { dc_resync_slots(); }

void await_last_reply() {
    // Each tick lowers the count; the 100th without a reply ends the wait and reads the slots
    // again, in case the call was carried out after all.
    if (call_last_reply.number == 0 || --call_last_reply.wait > 0) return;
    call_last_reply = LastReply{};
    reread_scene();
}

// Bytes of a received frame between offset and the CRC (0 when none).
int bytes_from(int len, int offset) { return len - CRC_BYTES > offset ? len - CRC_BYTES - offset : 0; }

uint16_t be16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }

void store_block(const uint8_t* frame, int len) {
    SceneTransfer& x = set_scene_xfer;
    // A start other than the one last asked for, such as a late answer to an earlier block, is
    // ignored.
    if (len < 9 || be16(frame + 5) != x.expected_start) return;
    int count = frame[4];
    int available = bytes_from(len, 7) / 2;
    if (count > available) count = available;
    for (int k = 0; k < count; ++k) {
        int index = x.expected_start + k;
        // Slots past the table are skipped: a block starting at the slot count stores nothing, yet
        // still counts as received.
        if (index < DC_SLOT_COUNT) x.values[index] = be16(frame + 7 + 2 * k);
    }
    x.block_received = true;
}

void store_line(const uint8_t* frame, int len) {
    SceneTransfer& x = set_scene_xfer;
    if (len < 7) return;
    int e = frame[4];
    // The bound is needed beside the match because xfer_read_line makes any line number it is
    // given the expected one.
    if (e >= SCENE_LINE_COUNT || e != x.expected_line) return;
    dc_copy_name(x.lines[e], reinterpret_cast<const char*>(frame + 5), bytes_from(len, 5));
    x.line_received = true;
}

void store_name(const uint8_t* frame, int len) {
    dc_copy_name(set_scene_xfer.name, reinterpret_cast<const char*>(frame + 4), bytes_from(len, 4));
    set_scene_xfer.name_received = true;
}

// Every request names the scene of the current transfer.
void send_request(int n, uint8_t type, const uint8_t* rest, int rest_len) {
    uint8_t payload[FRAME_MAX_PAYLOAD];
    set_scene_xfer.scene = n;
    payload[0] = uint8_t(n);
    // Requests that carry only the scene number pass a null rest, so the copy is skipped for them.
    if (rest_len > 0) std::memcpy(payload + 1, rest, size_t(rest_len));
    link_send_frame(type, payload, 1 + rest_len);
}

// The start must fit the two bytes it is sent in, and the values must fit one frame. A refused
// block sends nothing and leaves flags and expected start as they were.
bool valid_block(int start, int count) { return start >= 0 && start <= 0xFFFF && count >= 0 && count <= BLOCK_MAX; }

}  // namespace

void dc_call_scene(int n) {
    if (!valid_scene(n)) return;
    // A new call replaces one still pending and gets its full three tries; a reply still awaited
    // for an earlier call is given up.
    start(call_request, n);
    call_last_reply = LastReply{};
    scene_call_done = false;
}

void dc_save_scene(int n) {
    if (!valid_scene(n) || save_request.number != 0) return;
    start(save_request, n);
    scene_save_done = false;
}

int dc_scene_call_pending() { return call_request.number; }
int dc_scene_save_pending() { return save_request.number; }

void scene_store_forget() {
    call_request = SceneRequest{};
    save_request = SceneRequest{};
    call_last_reply = LastReply{};
    SceneTransfer& x = set_scene_xfer;
    // Scene 0 makes transfer_reply ignore whatever still arrives. The done flags, the key lock and
    // the buffer's values and texts stay; scene_store_reset clears those too.
    x.scene = x.expected_start = x.expected_line = 0;
    x.block_received = x.block_written = x.line_received = x.line_written = false;
    x.name_received = x.name_written = x.commit_done = false;
}

void scene_store_reset() {
    scene_store_forget();
    scene_call_done = scene_save_done = scene_key_lock = false;
    set_scene_xfer = SceneTransfer{};
}

void scene_send_call() {
    // The early return keeps the tick that sent the last try from counting towards the wait for
    // its reply.
    if (int last = step(call_request, TYPE_CALL)) {
        call_last_reply = LastReply{last, WAIT_TICKS};
        return;
    }
    await_last_reply();
}
void scene_send_save() { step(save_request, TYPE_SAVE); }

bool scene_requests_waiting() { return call_request.number || save_request.number || call_last_reply.number; }

void scene_on_call_reply(const uint8_t* frame, int len) {
    if (len < 6) return;
    int d = frame[PAYLOAD];
    // Idle requests hold 0, so a zero in the reply must be refused before it is compared with
    // them.
    if (d == 0 || (d != call_request.number && d != call_last_reply.number)) return;
    call_request = SceneRequest{};
    call_last_reply = LastReply{};
    reread_scene();
    scene_call_done = true;
    std::printf("call scene %d success!\n", d);
}

void scene_on_save_reply(const uint8_t*, int) {
    save_request = SceneRequest{};
    scene_save_done = true;
    std::printf("save scene success!\n");
}

namespace {

void transfer_reply(const uint8_t* frame, int len) {
    if (len < 6 || set_scene_xfer.scene == 0 || frame[PAYLOAD] != set_scene_xfer.scene) return;
    SceneTransfer& x = set_scene_xfer;
    switch (frame[2]) {
        case TYPE_READ_BLOCK:
            return store_block(frame, len);
        case TYPE_WRITE_BLOCK:
            // The reply repeats the start, so a second confirmation of block 0 does not pass for
            // block 60.
            if (len >= 9 && be16(frame + 5) == x.expected_start) x.block_written = true;
            return;
        case TYPE_COMMIT:
            x.commit_done = true;
            return;
        case TYPE_READ_LINE:
            return store_line(frame, len);
        case TYPE_WRITE_LINE:
            if (len >= 7 && frame[4] == x.expected_line) x.line_written = true;
            return;
        case TYPE_READ_NAME:
            return store_name(frame, len);
        case TYPE_WRITE_NAME:
            x.name_written = true;
            return;
        default:
            return;
    }
}

}  // namespace

void (*scene_xfer_replied)() = nullptr;

void scene_on_transfer_reply(const uint8_t* frame, int len) {
    transfer_reply(frame, len);
    // Runs once the flags are set, but also after a reply that was ignored, so the hook has to
    // check the flags itself.
    if (scene_xfer_replied) scene_xfer_replied();
}

void xfer_read_block(int n, int start, int count) {
    if (!valid_block(start, count)) return;
    set_scene_xfer.expected_start = start;
    set_scene_xfer.block_received = false;
    const uint8_t rest[] = {uint8_t(count), uint8_t(start >> 8), uint8_t(start)};
    send_request(n, TYPE_READ_BLOCK, rest, sizeof rest);
}

void xfer_write_block(int n, int start, int count) {
    if (!valid_block(start, count)) return;
    set_scene_xfer.expected_start = start;
    set_scene_xfer.block_written = false;
    uint8_t rest[BLOCK_HEADER - 1 + 2 * BLOCK_MAX] = {uint8_t(count), uint8_t(start >> 8), uint8_t(start)};
    for (int k = 0; k < count; ++k) {
        int index = start + k;
        // Slots past the table go out as 0: the block at 3413 with count 53 carries 53 zeros.
        uint16_t v = index < DC_SLOT_COUNT ? set_scene_xfer.values[index] : 0;
        rest[3 + 2 * k] = uint8_t(v >> 8);
        rest[4 + 2 * k] = uint8_t(v);
    }
    send_request(n, TYPE_WRITE_BLOCK, rest, 3 + 2 * count);
}

void xfer_read_line(int n, int line) {
    set_scene_xfer.expected_line = line;
    set_scene_xfer.line_received = false;
    const uint8_t rest[] = {uint8_t(line)};
    send_request(n, TYPE_READ_LINE, rest, sizeof rest);
}

void xfer_write_line(int n, int line) {
    if (line < 0 || line >= SCENE_LINE_COUNT) return;
    set_scene_xfer.expected_line = line;
    set_scene_xfer.line_written = false;
    const char* text = set_scene_xfer.lines[line];
    uint8_t rest[1 + DC_NAME_MAX] = {uint8_t(line)};
    // Only the text's own bytes are sent, without a terminator. The length must not exceed
    // DC_NAME_MAX, the room rest has after the line number.
    int len = dc_name_len(text);
    std::memcpy(rest + 1, text, size_t(len));
    send_request(n, TYPE_WRITE_LINE, rest, 1 + len);
}

void xfer_read_name(int n) {
    set_scene_xfer.name_received = false;
    send_request(n, TYPE_READ_NAME, nullptr, 0);
}

void xfer_write_name(int n) {
    set_scene_xfer.name_written = false;
    const char* name = set_scene_xfer.name;
    send_request(n, TYPE_WRITE_NAME, reinterpret_cast<const uint8_t*>(name), dc_name_len(name));
}

void xfer_commit(int n) {
    set_scene_xfer.commit_done = false;
    send_request(n, TYPE_COMMIT, nullptr, 0);
}
