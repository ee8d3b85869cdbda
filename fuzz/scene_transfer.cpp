// Drives the scene store's requests and hands it replies of every scene type
// through the frame dispatch, and checks that a reply touches only what it
// answers: nothing for another scene, block or line than the one asked for, a
// block's values where asked and nowhere else, names always terminated.
//
// Input: records (fuzz_records.h). Op (mod 8) picks a request: 0 read block,
// 1 write block (scene, start high, start low, count), 2 read line, 3 write line
// (scene, line), 4 name or commit (scene, which), 5 scene call or save (scene,
// which), 6 the 20 ms senders; 7 is a reply, its bytes the frame's type (mod 9
// over the scene reply types) and payload, CRC made right by the harness.

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/dc_store.h"
#include "core/scene_store.h"
#include "core/sync.h"
#include "fuzz_check.h"
#include "fuzz_frame.h"
#include "fuzz_records.h"

namespace {

constexpr uint8_t REPLY_TYPES[] = {1, 17, 90, 91, 92, 93, 94, 106, 107};
constexpr uint8_t READ_BLOCK = 90;
constexpr uint8_t WRITE_BLOCK = 91;
constexpr uint8_t READ_LINE = 93;
constexpr uint8_t WRITE_LINE = 94;
constexpr int BLOCK_COUNT_MAX = 255;  // a block's count is one byte

uint8_t at(const std::vector<uint8_t>& bytes, size_t i) { return i < bytes.size() ? bytes[i] : 0; }

void request(uint8_t op, const std::vector<uint8_t>& b) {
    const int n = at(b, 0);
    const int start = at(b, 1) << 8 | at(b, 2);
    const int line = int(at(b, 1)) - 4;  // a few below zero too
    switch (op % 8) {
        case 0:
            return xfer_read_block(n, start, at(b, 3));
        case 1:
            return xfer_write_block(n, start, at(b, 3));
        case 2:
            return xfer_read_line(n, line);
        case 3:
            return xfer_write_line(n, line);
        case 4:
            return at(b, 1) % 3 == 0 ? xfer_read_name(n) : at(b, 1) % 3 == 1 ? xfer_write_name(n) : xfer_commit(n);
        case 5:
            return at(b, 1) & 1 ? dc_save_scene(n) : dc_call_scene(n);
        case 6:
            scene_send_call();
            return scene_send_save();
    }
}

void check_names(const SceneTransfer& x) {
    for (const char* line : x.lines) fuzz_require(strnlen(line, DC_NAME_SIZE) <= DC_NAME_MAX, "line unterminated");
    fuzz_require(strnlen(x.name, DC_NAME_SIZE) <= DC_NAME_MAX, "scene name unterminated");
}

bool same_transfer(const SceneTransfer& a, const SceneTransfer& b) {
    return std::memcmp(a.values, b.values, sizeof a.values) == 0 &&
           std::memcmp(a.lines, b.lines, sizeof a.lines) == 0 && std::memcmp(a.name, b.name, sizeof a.name) == 0 &&
           a.scene == b.scene && a.expected_start == b.expected_start && a.expected_line == b.expected_line &&
           a.block_received == b.block_received && a.block_written == b.block_written &&
           a.line_received == b.line_received && a.line_written == b.line_written &&
           a.name_received == b.name_received && a.name_written == b.name_written && a.commit_done == b.commit_done;
}

// Values outside [from, from + count) are as before.
bool values_kept_outside(const SceneTransfer& before, const SceneTransfer& after, int from, int count) {
    for (int i = 0; i < DC_SLOT_COUNT; ++i)
        if ((i < from || i >= from + count) && before.values[i] != after.values[i]) return false;
    return true;
}

// Whether a transfer reply answers the request the transfer waits for: its
// scene and, for blocks and lines, its start or line.
bool answers_request(const std::vector<uint8_t>& f, const SceneTransfer& x) {
    const size_t len = f.size();
    if (f[2] < READ_BLOCK || len < 6 || f[3] != x.scene) return false;
    switch (f[2]) {
        case READ_BLOCK:
        case WRITE_BLOCK:
            return len >= 9 && (f[5] << 8 | f[6]) == x.expected_start;
        case READ_LINE:
        case WRITE_LINE:
            return len >= 7 && f[4] == x.expected_line;
        default:
            return true;
    }
}

// The values of a block read reply, from the start asked for: as many as it
// both claims and carries, as far as the store reaches.
bool block_stored(const std::vector<uint8_t>& f, const SceneTransfer& x) {
    const int count = std::min(int(f[4]), (int(f.size()) - 9) / 2);
    for (int k = 0; k < count && x.expected_start + k < DC_SLOT_COUNT; ++k)
        if (x.values[x.expected_start + k] != (f[7 + 2 * k] << 8 | f[8 + 2 * k])) return false;
    return true;
}

void reply(std::vector<uint8_t> bytes) {
    if (bytes.empty()) return;
    bytes[0] = REPLY_TYPES[bytes[0] % sizeof REPLY_TYPES];
    const std::vector<uint8_t> frame = fuzz_frame(bytes);
    static auto before = std::make_unique<SceneTransfer>();
    *before = set_scene_xfer;
    sync_handle_frame(frame.data(), int(frame.size()));

    const SceneTransfer& after = set_scene_xfer;
    check_names(after);
    const bool changed = !same_transfer(*before, after);
    if (!answers_request(frame, *before)) {
        fuzz_require(!changed, "a reply to no request changed the transfer");
        return;
    }
    // Scene 0 is no transfer yet: refusing its replies is sound as well.
    if (before->scene == 0 && !changed) return;
    const bool block = frame[2] == READ_BLOCK;
    fuzz_require(!block || block_stored(frame, after), "a block's values were not stored where asked");
    fuzz_require(values_kept_outside(*before, after, before->expected_start, block ? BLOCK_COUNT_MAX : 0),
                 "a reply wrote values outside the block asked for");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool store = (dc_load_defaults(), true);
    (void)store;
    sync_init();  // no call, save or transfer pending
    FuzzRecords records(data, size);
    FuzzRecord record;
    while (records.next(record)) {
        if (record.op % 8 == 7)
            reply(record.bytes);
        else
            request(record.op, record.bytes);
    }
    return 0;
}
