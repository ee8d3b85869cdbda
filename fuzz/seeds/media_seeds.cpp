// Seeds of the media targets: listing frames and a scan of a small disk.
#include <string>

#include "fuzz_listing.h"
#include "fuzz_records.h"
#include "seed_writer.h"

namespace {

Bytes listing_body(uint8_t kind, uint16_t index, uint8_t flags, const Bytes& id, const std::string& name) {
    Bytes body = {kind, uint8_t(index >> 8), uint8_t(index), flags, 0};
    body.insert(body.end(), id.begin(), id.end());
    body.insert(body.end(), name.begin(), name.end());
    return body;
}

const Bytes folder = listing_body(1, 0, 0x00, {1, 2, 3, 4}, "MUSIC");
const Bytes song = listing_body(1, 1, 0x41, {0, 0, 0, 7}, "song.mp3");
const Bytes utf16_song = listing_body(1, 0, 0xC1, {0, 0, 0, 8}, std::string("s\0o\0\x3D\xD8\x00\xDE", 8));
const Bytes empty = listing_body(2, 0, 0, {0, 0, 0, 0}, std::string(1, '\0'));
const Bytes playing = listing_body(0, 1, 0, {0, 0, 0, 1}, "now.mp3");

}  // namespace

void listing_stream_seeds(SeedWriter& w) {
    Bytes stream = {0x05, 0x00};
    for (const Bytes& body : {folder, song, empty, playing}) {
        const Bytes f = fuzz_listing_frame(body);
        stream.insert(stream.end(), f.begin(), f.end());
    }
    w.add(stream);
    // A stray start byte with a long length in front of a good frame.
    Bytes stray = {0x09, 0x00, 0xAA, 0x01, 0x20, 0x00};
    const Bytes f = fuzz_listing_frame(song);
    stray.insert(stray.end(), f.begin(), f.end());
    w.add(stray);
}

void media_player_seeds(SeedWriter& w) {
    const Bytes disk_status = {2, 2, 1, 0, 0, 0, 3, 0, 1, 0, 0, 0};
    const Bytes start = {0};
    const Bytes rounds = {3, 0};
    Bytes scan;
    fuzz_record_append(scan, 0, disk_status);
    fuzz_record_append(scan, 4, start);
    for (const Bytes& body : {folder, song, empty, utf16_song, playing}) {
        fuzz_record_append(scan, 1, body);
        fuzz_record_append(scan, 3, rounds);
    }
    w.add(scan);

    // No answer: the scan retries and gives up.
    Bytes silent;
    fuzz_record_append(silent, 4, start);
    fuzz_record_append(silent, 3, {31, 110});
    fuzz_record_append(silent, 3, {31, 110});
    w.add(silent);

    // The callbacks stop and restart the scan inside themselves.
    Bytes reentrant;
    fuzz_record_append(reentrant, 5, {3});
    fuzz_record_append(reentrant, 4, start);
    fuzz_record_append(reentrant, 1, song);
    fuzz_record_append(reentrant, 3, rounds);
    fuzz_record_append(reentrant, 0, {0x80, 5, 3, 20, 0, 0, 0, 7, 0, 0, 0, 0});
    w.add(reentrant);
}
