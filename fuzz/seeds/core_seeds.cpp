// Seeds of the core targets: a session of received frames, scene transfers and scene files.
#include <string>

#include "core/entry_frames.h"
#include "core/slots.h"
#include "fuzz_records.h"
#include "link/frame.h"
#include "link/product.h"
#include "seed_writer.h"

namespace {

// A record of sync_frames: clock steps of 20 ms and the view, then the frame's type and payload.
void frame(Bytes& input, uint8_t steps, uint8_t type, const Bytes& payload) {
    Bytes bytes = {type};
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    fuzz_record_append(input, steps, bytes);
}

Bytes entries(const Entries& e) { return entries_payload(e); }

}  // namespace

void sync_frames_seeds(SeedWriter& w) {
    // Online, a full read, changes and acknowledgements, names and texts.
    Bytes session = {0};
    frame(session, 0, 0, {uint8_t(PRODUCT_CODE >> 8), uint8_t(PRODUCT_CODE), PRODUCT_MODEL, 0, 0});
    frame(session, 1, 6, entries({{SLOT_STATUS, 0}}));
    frame(session, 50, 6, entries({{SLOT_STATUS, 0}, {SLOT_PANEL_LOCK, 0}}));
    frame(session, 50, 6, entries({{SLOT_LAST, 0}, {SLOT_CURRENT_SCENE, 2}}));
    frame(session, 1, 37, entries({{SLOT_MAIN_L_FADER, 2561}, {SLOT_INPUT_LINKS, 1}}));
    frame(session, 1, 3, entries({{SLOT_MAIN_L_FADER, 2561}, {3413, 0}}));
    frame(session, 1, 4, {3, 'M', 'i', 'x'});
    frame(session, 1, 46, {59, 'K', 'i', 'c', 'k'});
    frame(session, 1, 16, {3});
    frame(session, 1, 47, {59});
    frame(session, 1, 56, {3, 'a', 'p', 0, 'b', 0, 'c', 'c'});
    frame(session, 1, 57, Bytes{'D', 'E', 'V', 'N', 'A', 'M', 'E', '=', 'x'});
    frame(session, 1, 58,
          Bytes{'C', 'M', 'D', '=', 'R', 'E', 'S', 'E', 'T', '\n', 'R', 'E', 'S', 'U', 'L', 'T', '=', 'O', 'K'});
    frame(session, 1, 6, entries({{SLOT_PANEL_LOCK, 1}}));
    frame(session, 1, 6, entries({{SLOT_PANEL_LOCK, 0}}));
    frame(session, 1, 113, {2, 2, 1, 0, 0, 0, 3, 0, 1, 0, 0, 0});
    frame(session, 63, 1, {});
    w.add(session);

    // The surface, taken over: keys (held too), fader moves and encoder turns in each view.
    Bytes surface = {1};
    frame(surface, 0, 6, entries({{SLOT_STATUS, 0}}));
    frame(surface, 1, 96, entries({{1, 1}, {1, 17}, {1, 33}, {1, 49}}));
    frame(surface, 1 | 0x40, 96, entries({{1, 54}, {1, 0x8000 | 55}, {2, 800}, {16, 9000}}));
    frame(surface, 1 | 0x80, 96, entries({{53, 1}, {54, 0xFFFF}, {1, 2}}));
    frame(surface, 1 | 0xC0, 96, entries({{1, 3}, {1, 50}}));
    frame(surface, 1, 99, entries({{0, 800}}));
    frame(surface, 20, 1, {1});
    frame(surface, 1, 17, {2});
    w.add(surface);

    // Another product answers: the link is refused.
    Bytes refused = {0};
    frame(refused, 0, 0, {0x12, 0x34, 0x01, 0, 0});
    frame(refused, 63, 6, entries({{SLOT_STATUS, 0}}));
    w.add(refused);

    // Over serial the device asks for slot 0 and expects the entry (0, 0) back.
    Bytes serial = {2};
    frame(serial, 1, 6, {0, 0});
    w.add(serial);
}

void scene_transfer_seeds(SeedWriter& w) {
    // Requests (op 0..6) and replies (op 7: type index into 1, 17, 90..94, 106, 107; payload).
    Bytes blocks;
    fuzz_record_append(blocks, 0, {5, 0, 60, 3});
    fuzz_record_append(blocks, 7, {2, 5, 3, 0, 61, 0, 1, 0, 2, 0, 3});
    fuzz_record_append(blocks, 7, {2, 5, 3, 0, 60, 0, 7, 0, 8, 0, 9});
    fuzz_record_append(blocks, 0, {5, 0x0D, 0x53, 60});
    fuzz_record_append(blocks, 7, {2, 5, 200, 0x0D, 0x53, 0, 1, 0, 2, 0, 3});
    fuzz_record_append(blocks, 1, {5, 0x0D, 0x54, 2});
    fuzz_record_append(blocks, 7, {3, 5, 2, 0x0D, 0x54});
    w.add(blocks);

    Bytes lines;
    fuzz_record_append(lines, 2, {2, 11});
    fuzz_record_append(lines, 7, {5, 2, 7, 't', 't', 't'});
    fuzz_record_append(lines, 3, {2, 63});
    fuzz_record_append(lines, 7, {6, 2, 59});
    fuzz_record_append(lines, 4, {2, 0});
    fuzz_record_append(lines, 7, {7, 2, 'M', 'i', 'x'});
    fuzz_record_append(lines, 4, {2, 1});
    fuzz_record_append(lines, 7, {8, 2});
    fuzz_record_append(lines, 4, {2, 2});
    fuzz_record_append(lines, 7, {4, 2});
    w.add(lines);

    Bytes calls;
    fuzz_record_append(calls, 5, {3, 0});
    fuzz_record_append(calls, 6, {});
    fuzz_record_append(calls, 7, {0, 3});
    fuzz_record_append(calls, 5, {4, 1});
    fuzz_record_append(calls, 7, {1, 4});
    w.add(calls);
}

namespace {

std::string crc_text(const std::string& s) {
    return std::to_string(link_crc16(reinterpret_cast<const uint8_t*>(s.data()), s.size()));
}

// A short scene file text with both checks right: a few groups, one past the last slot.
std::string scene_text(const std::string& code, const std::string& data) {
    return "{\"code\":\"" + code + "\",\"type\":\"0x21\",\"magic\":" + crc_text(code + "0x21") +
           ",\"scenes\":[{\"num\":1,\"name\":\"Scene 1\",\"text\":[\"line\",\"\",7],\"data\":\"" + data +
           "\",\"magic\":" + crc_text(data) + "}]}";
}

Bytes bytes_of(const std::string& s) { return Bytes(s.begin(), s.end()); }

}  // namespace

void scene_file_seeds(SeedWriter& w) {
    w.add(bytes_of(scene_text("0xE001", "00000001000100020D54ABCD0D550001")));
    w.add(bytes_of(scene_text("0xe001", "0000FFFF00")));
    w.add(bytes_of(scene_text("0xE002", "")));
    w.add(bytes_of("{\"code\":\"0xE001\",\"type\":\"0x21\",\"magic\":1e400,\"scenes\":{}}"));
}
