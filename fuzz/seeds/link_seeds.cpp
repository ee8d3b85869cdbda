// Seeds of the link targets: received streams and key=value texts.
#include <string>

#include "core/entry_frames.h"
#include "link/frame.h"
#include "seed_writer.h"

namespace {

// Copies the parts back to back in the order given, so a stream's frames and stray bytes lie
// exactly as listed.
Bytes joined(const std::vector<Bytes>& parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

Bytes text_bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// frame_next: mode, output size, block seed, then the stream.
Bytes stream_input(uint8_t mode, uint8_t out_size, const Bytes& stream) {
    Bytes input = {mode, out_size, 0x12, 0x34};
    input.insert(input.end(), stream.begin(), stream.end());
    return input;
}

}  // namespace

void frame_next_seeds(SeedWriter& w) {
    const Bytes hello(std::begin(LINK_IDENTIFY_REQUEST), std::end(LINK_IDENTIFY_REQUEST));
    const Bytes reply = frame_of(6, entries_payload({{1, 0}, {2548, 2561}, {3412, 7}}));
    const Bytes change = frame_of(37, entries_payload({{2548, 2561}}));
    // A channel name holding a whole frame of its own.
    Bytes name = {9, 'A', 'B', 0x80, 0x07, 0x25, 0x09, 0xF4, 0x0A, 0x01, 0xB6, 0x53, 'C', 'D'};
    // Inside the name, 0x25 is 37, 0x09F4 is 2548 and 0x0A01 is 2561: the same type, slot and
    // value as in the change frame.
    const Bytes named = frame_of(46, name);
    Entries many;
    // Slots 100 to 159 carry values 0 to 59; at four bytes an entry that is a payload of 240
    // bytes.
    for (uint16_t s = 0; s < 60; ++s) many.push_back({uint16_t(100 + s), s});
    const Bytes full = frame_of(37, entries_payload(many));

    w.add(stream_input(0x00, 0, joined({hello, reply, change})));
    // Both real frames follow a stray start byte and length: 3 is too short for a frame with
    // entries, while 0xFE claims 254 bytes, more than the stream still holds.
    w.add(stream_input(0x02, 0, joined({{0x00, 0x80, 0x03}, change, {0x80, 0xFE}, reply})));
    w.add(stream_input(0x04, 0, joined({named, named, change})));
    w.add(stream_input(0x86, 0, joined({full, full, full, full, full, full, full, full})));
    // The only stream here with a nonzero size byte: 200 is less than the 240 payload bytes of the
    // first frame.
    w.add(stream_input(0x0B, 200, joined({full, reply})));
}

void text_messages_seeds(SeedWriter& w) {
    const char* const texts[] = {
        "DEVNAME=unnamed",
        "  FW_VER =  1.2  \nFW_BUILD=77\nLAYER=2\nSCENEKEYLOCK=ON\nETH_IP=10.0.0.2\nno equals\nWIFI_STATE=up",
        "CMD=CHGPWD\nRESULT=OK",
        "CMD=CHGLOCK\nRESULT=BADPWD",
        "CMD=RESET\nRESULT=OK",
        "CMD=SCENEKEYLOCK\nSCENEKEYLOCK=OFF",
        "A=1\r\nB=2\rjunk\nC=\n\nD=x=y",
        "ETH_IP=1.2.3.4\nSTA_KEY=secret\nAP_KEY=other\nPWD=1234",
    };
    for (const char* t : texts) {
        // The setting byte goes in front of the text, as 0x44 does for the narrow case below.
        Bytes input = {0};
        const Bytes text = text_bytes(t);
        input.insert(input.end(), text.begin(), text.end());
        w.add(input);
    }
    Bytes narrow = {0x44};  // values of up to 4 bytes
    // Under the same key K, "longvalue" has nine bytes against the limit of four and "ok" fits
    // with two. The last line has a key of 64 letters and no newline at its end.
    const Bytes text = text_bytes("LONGKEY=1\nK=longvalue\nK=ok\n" + std::string(64, 'K') + "=1");
    narrow.insert(narrow.end(), text.begin(), text.end());
    w.add(narrow);
}
