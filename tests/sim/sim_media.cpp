/*
 * Runs the simulated media player against real directory trees on a clock the tests move by hand.
 * TempTree builds the disk, the command helpers build payloads, and Device passes them to SimMedia
 * and polls it; the frames that come back go through Decoder, which sorts them into statuses, time
 * information and listings for the tests to compare. Commands are only queued or applied by send,
 * so nothing is seen until a poll. Decoder's lists keep growing until a test or helper clears
 * them, and the time each helper lets pass counts towards track ends.
 */
#include "sim/sim_media.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "link/frame.h"
#include "link/frame_bytes.h"
#include "media/listing_frame.h"

namespace fs = std::filesystem;

namespace {

// ---- a directory tree of the test's own, removed at the end --------------------------

class TempTree {
public:
    // mkdtemp replaces the XXXXXX in place, so pattern holds the real name afterwards. On failure
    // root_ stays empty, which SimMediaTree's SetUp turns into a test failure.
    TempTree() {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "kv_media_XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) root_ = fs::absolute(pattern, ec).string();
    }
    // remove_all deletes symbolic links without following them, so the links some tests make back
    // to the root do no harm here.
    ~TempTree() {
        std::error_code ec;
        if (!root_.empty()) fs::remove_all(root_, ec);
    }
    // A copy would remove the same directory a second time, while the first owner may still be
    // using it.
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::string& root() const { return root_; }
    void folder(const std::string& relative) {
        std::error_code ec;
        fs::create_directories(fs::path(root_) / relative, ec);
    }
    // Writes size zero bytes. The size matters for playing, since the simulated time comes from
    // it: 32000 bytes at 16000 a second play 2 s. The parent folder must exist already, because
    // ofstream does not create it.
    void file(const std::string& relative, size_t size = 0) {
        std::ofstream(fs::path(root_) / relative, std::ios::binary) << std::string(size, '\0');
    }

private:
    std::string root_;
};

// ---- the device's frames, read the way the program reads them -------------------------

struct Status {
    // storage is the frame's kind byte itself. total and current are sent low byte first, and
    // format is the high half of the last payload byte.
    int storage, mode, state, total, current, minutes, seconds, format;
    // The Bluetooth flags have meaning in mode 6 only; in other modes both are false, because the
    // bytes they come from then carry the seconds, the format and the repeat mode.
    bool repeat_one, bt_connected, bt_playing;
};

struct TimeInfo {
    int seconds, total_minutes, total_seconds;
    uint32_t file_id;
};

struct Listing {
    int kind, index, flags;
    Bytes raw_id;  // as received, for entering folders
    uint32_t id;
    Bytes name_bytes;  // the name field as sent
    std::string name;  // as the program keeps it
    size_t frame_size;
};

class Decoder {
public:
    std::vector<Status> statuses;
    std::vector<TimeInfo> times;
    std::vector<Listing> listings;

    // Sorts one 17-byte frame by its kind at index 3: 0x82 carries a piece of the listing stream,
    // 0x80 time information, and a kind below 0x80 is a status. A failed ASSERT leaves only this
    // method; the caller goes on with the next frame.
    void frame(const Bytes& f) {
        ASSERT_EQ(f.size(), 17u);
        ASSERT_TRUE(link_frame_exact(f.data(), f.size()));
        ASSERT_EQ(f[2], 113);
        const uint8_t kind = f[3];
        if (kind == 0x82) {
            // A piece has at most 10 bytes, at indexes 5 to 14; unused ones must be zero. The last
            // two bytes of the frame lie outside the payload, so the padding loop stops before 15.
            ASSERT_LE(f[4], 10);
            stream_.insert(stream_.end(), f.begin() + 5, f.begin() + 5 + f[4]);
            for (size_t i = 5u + f[4]; i < 15; ++i) EXPECT_EQ(f[i], 0) << "padding";
            take_listings();
        } else if (kind == 0x80) {
            times.push_back({f[4], f[5], f[6], be32(&f[7])});
        } else {
            ASSERT_EQ(kind & 0x80, 0) << "unknown status kind";
            // Byte 13 is the seconds in other modes, so the mode has to be tested along with it; 0
            // here means a phone is connected.
            const bool connected = f[4] == 6 && f[13] == 0;
            statuses.push_back({f[3], f[4], f[5], f[8] | f[9] << 8, f[10] | f[11] << 8, f[12], f[13], f[14] >> 4,
                                (f[14] & 0x0F) == 8, connected, connected && f[14] == 0});
        }
    }
    // True when the pieces received so far made up whole listing frames with nothing left over.
    bool stream_empty() const { return stream_.empty(); }

private:
    static uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

    // Cuts whole listing frames off the front of the stream. One 0x82 frame carries 10 bytes at
    // most, so a listing frame spans several and the rest waits in stream_ for the next piece.
    // Four bytes are needed before the length can be read.
    void take_listings() {
        while (stream_.size() >= 4) {
            ASSERT_EQ(stream_[0], 0xAA);
            const size_t total = listing_frame_length(stream_.data());
            // 13 is a frame with an empty name: 12 bytes before the name and one after it. A
            // smaller total would put the end of the name range below its start.
            ASSERT_GE(total, 13u);
            ASSERT_LE(total, 256u);
            // The rest of this frame is still to come; the bytes stay for the next call.
            if (stream_.size() < total) return;
            ASSERT_TRUE(listing_checksum_ok(stream_.data(), total));
            ListingItem item;
            ASSERT_TRUE(listing_item_parse(stream_.data(), total, &item));
            listings.push_back({item.kind, item.index, item.flags, Bytes(item.id, item.id + 4), listing_file_id(item),
                                Bytes(&stream_[12], &stream_[total - 1]), item.name, total});
            stream_.erase(stream_.begin(), stream_.begin() + long(total));
        }
    }

    Bytes stream_;
};

// ---- commands as the program sends them -------------------------------------------------

Bytes simple(uint8_t code, uint8_t first = 0) { return {first, 0x00, code}; }
// Built by simple: three bytes with the code last and, for these, zeros before it.
const Bytes PLAY = simple(0xA0), PAUSE = simple(0xA1), PREVIOUS = simple(0xA4), NEXT = simple(0xA6),
            REPEAT = simple(0xAA), RECORD = simple(0xE0), BT_PLAY_PAUSE = simple(0xA2), SELECT_PLAYER = simple(0xA8),
            SELECT_RECORDER = simple(0xC8), SELECT_BLUETOOTH = simple(0xC7);

// Sends the id as two 16-bit halves, high half first but each with its low byte first: 0x01020304
// becomes 02 01 D1 04 03 D2, then 01 00 D0.
Bytes play_file(uint32_t id) {
    return {uint8_t(id >> 16), uint8_t(id >> 24), 0xD1, uint8_t(id), uint8_t(id >> 8), 0xD2, 0x01, 0x00, 0xD0};
}
// Same layout as play_file, taken from the id bytes as received: {1, 2, 3, 4} gives 02 01 D1 04 03
// D2. The 0x02 near the end asks to enter a folder, where 0x01 asks to play a file.
Bytes enter(const Bytes& r) { return {r[1], r[0], 0xD1, r[3], r[2], 0xD2, 0x02, 0x00, 0xD0}; }
// x is the index of the item already held, low byte first, so 999 goes out as E7 03. No folder is
// named: the answer depends on the folder entered last.
Bytes next_after(int x) { return {uint8_t(x), uint8_t(x >> 8), 0xD1, 0x08, 0x00, 0xD0}; }
const Bytes ROOT_ID = {0, 0, 0, 0};

// ---- the simulated device with a clock ------------------------------------------------

class Device {
public:
    SimMedia sim;
    // The time given to the simulation, in milliseconds. It moves only in run or when a test sets
    // it, so results do not depend on how fast the test runs.
    uint32_t now = 1000;
    Decoder got;
    // Every frame polled through this class, undecoded, for comparing two devices byte for byte.
    std::vector<Bytes> raw;

    void send(const Bytes& payload) { sim.on_command(payload.data(), payload.size(), now); }

    // Polls every 50 ms for ms milliseconds.
    void run(uint32_t ms) {
        // Polls before it moves the clock, so run(100) polls at now and now + 50 and leaves now
        // 100 later without a poll at that moment.
        for (uint32_t t = 0; t < ms; t += 50, now += 50) poll();
    }
    void poll() {
        std::vector<Bytes> frames;
        sim.poll(now, frames);
        for (const Bytes& f : frames) got.frame(f);
        raw.insert(raw.end(), frames.begin(), frames.end());
    }
    // Drops the older statuses and runs 550 ms, long enough for one that comes every 500 ms. The
    // clock moves on with each call, so tests near a track's end must count it.
    Status status() {
        got.statuses.clear();
        run(550);
        EXPECT_FALSE(got.statuses.empty());
        return got.statuses.empty() ? Status{} : got.statuses.back();
    }
    // The listing frames that answer one command, sent and polled at once.
    std::vector<Listing> ask(const Bytes& command) {
        // Clears the list first so that the result holds only what this poll brings. The clock
        // does not move, so a track cannot end in between.
        got.listings.clear();
        send(command);
        poll();
        EXPECT_TRUE(got.stream_empty());
        return got.listings;
    }
    // A folder's items walked with enter and next; empty for the empty-folder reply.
    std::vector<Listing> list(const Bytes& folder_id) {
        // Enter answers with the first item and each next with the one after it. A refused folder
        // also gives an empty list; use ask(enter(...)) to tell it from an empty one.
        std::vector<Listing> items = ask(enter(folder_id));
        if (items.size() != 1 || items[0].kind == LISTING_EMPTY_FOLDER) return {};
        // The bound of 2000 ends the walk if the last item's flag never comes; it lies above the
        // 1000 items a folder is cut to.
        while (!(items.back().flags & LISTING_LAST) && items.size() <= 2000) {
            const std::vector<Listing> next = ask(next_after(items.back().index));
            if (next.size() != 1) break;
            items.push_back(next[0]);
        }
        return items;
    }
};

std::vector<std::string> names_of(const std::vector<Listing>& items) {
    std::vector<std::string> names;
    for (const Listing& l : items) names.push_back(l.name);
    return names;
}

// ROOT{a.mp3, D1{b.mp3}, D2{}, notes.txt}; a.mp3 plays 2 s, b.mp3 3 s at 16000 bytes a second.
class SimMediaTree : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(tree.root().empty());
        tree.file("a.mp3", 32000);
        tree.folder("D1");
        tree.file("D1/b.mp3", 48000);
        tree.folder("D2");
        tree.file("notes.txt");
        device.sim.plug(tree.root());
    }
    // Walks the root again on each call, which also leaves the root as the folder that next_after
    // works in. A short walk makes at() throw, so the test fails instead of reading past the end.
    Listing root_item(int index) {
        const std::vector<Listing> items = device.list(ROOT_ID);
        return items.at(size_t(index));
    }
    void start_player() {
        device.send(SELECT_PLAYER);
        device.run(100);
    }

    // Declared before device, so it is destroyed after it and the directory outlives the
    // simulation that reads it.
    TempTree tree;
    Device device;
};

// ---- status ----------------------------------------------------------------------------

TEST(SimMediaStatus, ComesEveryHalfSecondAndShowsNoDiskAtFirst) {
    Device device;
    device.run(2000);
    ASSERT_EQ(device.got.statuses.size(), 4u);
    EXPECT_TRUE(device.got.times.empty());
    const Status s = device.got.statuses.back();
    EXPECT_EQ(s.storage, 0);
    EXPECT_EQ(s.mode, 0);
    EXPECT_EQ(s.state, 1);
    EXPECT_EQ(s.total, 0);
    EXPECT_FALSE(device.sim.plugged());
}

TEST_F(SimMediaTree, PlugAndPullShowInStorageWhileTheModeStays) {
    Status s = device.status();
    EXPECT_TRUE(device.sim.plugged());
    EXPECT_EQ(s.storage, 2);
    EXPECT_EQ(s.total, 2);
    EXPECT_EQ(s.current, 1);

    start_player();
    device.send(PLAY);
    // No poll comes between play and pull, so the status shows only the end result: stopped, with
    // the counts back at 0 and the player still selected.
    device.sim.pull();
    s = device.status();
    EXPECT_FALSE(device.sim.plugged());
    EXPECT_EQ(s.storage, 0);
    EXPECT_EQ(s.mode, 2);
    EXPECT_EQ(s.state, 1);
    EXPECT_EQ(s.total, 0);
    EXPECT_EQ(s.current, 0);
}

TEST_F(SimMediaTree, SourceCommandsSetModeAndState) {
    struct Case {
        Bytes command;
        int mode, state;
    };
    const Case cases[] = {
        {SELECT_PLAYER, 2, 2},  // the same source again changes nothing
        {SELECT_RECORDER, 5, 1},  {SELECT_BLUETOOTH, 6, 1}, {simple(0xB5), 9, 1},
        {simple(0xC3, 1), 10, 0}, {simple(0xC3, 3), 10, 2},
    };
    // Every round starts from a playing player, state 2, so a 1 or 0 afterwards comes from the
    // command under test and not from the round before. For 0xC3 the first byte sets the state: 1
    // gives 0 and 3 gives 2.
    for (const Case& c : cases) {
        device.send(SELECT_PLAYER);
        device.send(PLAY);  // a new source stops the player
        device.send(c.command);
        const Status s = device.status();
        EXPECT_EQ(s.mode, c.mode) << int(c.command[2]);
        EXPECT_EQ(s.state, c.state) << int(c.command[2]);
    }
}

TEST_F(SimMediaTree, RecorderCountsTheRecordingTime) {
    device.send(SELECT_RECORDER);
    device.send(RECORD);
    device.run(64000);
    // status() adds up to 550 ms to the 64 s of recording, which stays below 65 s and so still
    // reads 1:04.
    Status s = device.status();
    EXPECT_EQ(s.state, 5);
    EXPECT_EQ(s.minutes, 1);
    EXPECT_EQ(s.seconds, 4);

    device.send(RECORD);
    s = device.status();
    EXPECT_EQ(s.state, 1);
    EXPECT_EQ(s.minutes * 60 + s.seconds, 0);
}

TEST(SimMediaStatus, BluetoothIsConnectedAndPlayPauseToggles) {
    Device device;
    device.send(SELECT_BLUETOOTH);
    Status s = device.status();
    EXPECT_TRUE(s.bt_connected);
    EXPECT_FALSE(s.bt_playing);
    device.send(BT_PLAY_PAUSE);
    s = device.status();
    EXPECT_TRUE(s.bt_playing);
    EXPECT_EQ(s.state, 2);
    device.send(BT_PLAY_PAUSE);
    EXPECT_FALSE(device.status().bt_playing);

    // The phone leaves while playing, so both flags must drop. The toggle after it must not start
    // play with no phone there.
    device.send(BT_PLAY_PAUSE);
    device.sim.connect_phone(false);
    s = device.status();
    EXPECT_FALSE(s.bt_connected);
    EXPECT_FALSE(s.bt_playing);
    device.send(BT_PLAY_PAUSE);
    EXPECT_FALSE(device.status().bt_playing) << "no phone to play";
}

// ---- listings --------------------------------------------------------------------------

TEST_F(SimMediaTree, EnterAndNextWalkTheTree) {
    const std::vector<Listing> root = device.list(ROOT_ID);
    ASSERT_EQ(names_of(root), (std::vector<std::string>{"a.mp3", "D1", "D2"}));
    // A file in the middle, a folder in the middle and a folder at the end, which covers the two
    // flags apart.
    const int expected_flags[] = {LISTING_IS_FILE, 0, LISTING_LAST};
    for (size_t i = 0; i < root.size(); ++i) {
        EXPECT_EQ(root[i].kind, 1);
        EXPECT_EQ(root[i].index, int(i));
        EXPECT_EQ(root[i].flags, expected_flags[i]) << root[i].name;
    }
    EXPECT_TRUE(device.ask(next_after(2)).empty()) << "nothing after the last item";

    const std::vector<Listing> d1 = device.list(root[1].raw_id);
    ASSERT_EQ(d1.size(), 1u);
    EXPECT_EQ(d1[0].name, "b.mp3");
    EXPECT_EQ(d1[0].index, 0);
    EXPECT_EQ(d1[0].flags, LISTING_IS_FILE | LISTING_LAST);

    // Uses ask because list would hide the empty-folder reply behind an empty result.
    const std::vector<Listing> empty = device.ask(enter(root[2].raw_id));
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].kind, LISTING_EMPTY_FOLDER);

    // Ids must differ across folders, since enter and play_file name an item by id alone, and none
    // may be 0, which stands for the root.
    const std::set<uint32_t> ids = {root[0].id, root[1].id, root[2].id, d1[0].id};
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids.count(0), 0u);

    // Plugging the same tree again must keep the ids, so those a client holds still work.
    device.sim.plug(tree.root());
    const std::vector<Listing> again = device.list(ROOT_ID);
    ASSERT_EQ(again.size(), 3u);
    for (size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].id, root[i].id) << "ids stay";
}

TEST_F(SimMediaTree, UnknownIdsAndFilesCannotBeEntered) {
    const Listing a = root_item(0);
    EXPECT_TRUE(device.ask(enter(a.raw_id)).empty());
    EXPECT_TRUE(device.ask(enter({1, 2, 3, 4})).empty());
    EXPECT_EQ(device.list(root_item(1).raw_id).size(), 1u) << "still walks after refusals";
}

TEST(SimMediaListing, AudioFilesAndFoldersInNameOrder) {
    TempTree tree;
    // Extensions count in any letter case, and the last four names must be left out: a wrong
    // extension, none, one followed by another, and one that is only similar.
    for (const char* name : {"b.MP3", "A.wav", "c.flac", "d.WMA", "e.ape", "f.aac", "g.m4a", "h.ogg", "k.Ogg", "i.txt",
                             "noext", "j.mp3.bak", ".mp3x"})
        tree.file(name);
    tree.folder("Zeta");
    tree.folder("x.mp3");
    // A link to a folder is skipped, but the link to a file below it is listed as l.mp3.
    fs::create_directory_symlink(tree.root(), fs::path(tree.root()) / "loop");
    fs::create_symlink(fs::path(tree.root()) / "A.wav", fs::path(tree.root()) / "l.mp3");
    Device device;
    device.sim.plug(tree.root());
    const std::vector<Listing> items = device.list(ROOT_ID);
    EXPECT_EQ(names_of(items), (std::vector<std::string>{"A.wav", "b.MP3", "c.flac", "d.WMA", "e.ape", "f.aac", "g.m4a",
                                                         "h.ogg", "k.Ogg", "l.mp3", "x.mp3", "Zeta"}));
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items[10].flags, 0) << "a folder named like a file";
    EXPECT_EQ(items[11].flags, LISTING_LAST);
    // Twelve items less the folders x.mp3 and Zeta leave ten files.
    EXPECT_EQ(device.status().total, 10);
}

TEST(SimMediaListing, NamesOutsideAsciiTravelAsUtf16) {
    struct Case {
        const char* on_disk;
        const char* received;
        bool utf16;
    };
    // In the second name neither 0xFF nor a 0xC3 without its second byte decodes, so each becomes
    // one U+FFFD, sent as UTF-16 and read back as EF BF BD.
    const Case cases[] = {
        {"Caf\xC3\xA9 \xE4\xB8\xAD.mp3", "Caf\xC3\xA9 \xE4\xB8\xAD.mp3", true},
        {"\xFF\xC3.mp3", "\xEF\xBF\xBD\xEF\xBF\xBD.mp3", true},  // bytes that do not decode
        {"plain.mp3", "plain.mp3", false},
    };
    for (const Case& c : cases) {
        TempTree tree;
        tree.file(c.on_disk);
        Device device;
        device.sim.plug(tree.root());
        const std::vector<Listing> items = device.list(ROOT_ID);
        ASSERT_EQ(items.size(), 1u) << c.received;
        EXPECT_EQ(items[0].name, c.received);
        EXPECT_EQ(bool(items[0].flags & LISTING_UTF16), c.utf16) << c.received;
        if (c.utf16) EXPECT_EQ(items[0].name_bytes.size() % 2, 0u);
    }
    TempTree tree;
    tree.file("Caf\xC3\xA9.mp3");
    Device device;
    device.sim.plug(tree.root());
    // Each unit goes low byte first, and a zero unit ends the name: nine units, 18 bytes.
    EXPECT_EQ(device.list(ROOT_ID).at(0).name_bytes,
              (Bytes{'C', 0, 'a', 0, 'f', 0, 0xE9, 0, '.', 0, 'm', 0, 'p', 0, '3', 0, 0, 0}));
}

TEST(SimMediaListing, LongNamesAreCutToFitTheFrame) {
    std::string smiles;
    for (int i = 0; i < 61; ++i) smiles += "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
    std::string accents;
    for (int i = 0; i < 125; ++i) accents += "\xC3\xA9";
    struct Case {
        std::string on_disk;
        size_t name_bytes;
        unsigned last_unit;  // UTF-16 only: the unit before the terminator
    };
    // A frame of 256 bytes leaves 243 for the name, which plain names fill. UTF-16 needs whole
    // units, so 242 bytes hold 120 units and the terminator. For the smiles, "a" and 59 pairs make
    // 119 units; a further pair would need 121, so the name ends there, at 240 bytes with its
    // terminator.
    const Case cases[] = {
        {std::string(250, 'x') + ".mp3", 243, 0},
        {accents + ".mp3", 242, 0x00E9},
        {"a" + smiles + ".mp3", 240, 0xDE00},  // never half a pair
    };
    for (const Case& c : cases) {
        TempTree tree;
        tree.file(c.on_disk);
        Device device;
        device.sim.plug(tree.root());
        const std::vector<Listing> items = device.list(ROOT_ID);
        ASSERT_EQ(items.size(), 1u);
        const Bytes& name = items[0].name_bytes;
        EXPECT_LE(items[0].frame_size, 256u);
        EXPECT_EQ(name.size(), c.name_bytes);
        // 0 marks the plain name, which has no terminator and must be the first bytes of the name
        // on disk.
        if (c.last_unit == 0) {
            EXPECT_EQ(std::string(name.begin(), name.end()), c.on_disk.substr(0, c.name_bytes));
        } else {
            ASSERT_GE(name.size(), 4u);
            // The last two bytes are the terminator, so the unit before it starts four bytes from
            // the end, low byte first.
            EXPECT_EQ(unsigned(name[name.size() - 4] | name[name.size() - 3] << 8), c.last_unit);
            EXPECT_EQ(name[name.size() - 2] | name[name.size() - 1], 0) << "ended by a zero unit";
        }
    }
}

TEST(SimMediaListing, BigFoldersDeepTreesAndLinkLoopsAreBounded) {
    TempTree tree;
    tree.folder("big");
    char name[32];
    for (int i = 0; i < 1005; ++i) {
        std::snprintf(name, sizeof name, "big/f%04d.mp3", i);
        tree.file(name);
    }
    // Grows by one folder a round, so level 3 is n/n/n/. The folder is made before its file, which
    // needs it.
    std::string deep;
    for (int level = 1; level <= 18; ++level) {
        deep += "n/";
        tree.folder(deep);
        tree.file(deep + "s.mp3");
    }
    // Followed, this link would lead back to the root and round again without end.
    fs::create_directory_symlink(tree.root(), fs::path(tree.root()) / "big" / "loop");
    Device device;
    device.sim.plug(tree.root());

    const std::vector<Listing> root = device.list(ROOT_ID);
    ASSERT_EQ(names_of(root), (std::vector<std::string>{"big", "n"}));
    const std::vector<Listing> big = device.list(root[0].raw_id);
    ASSERT_EQ(big.size(), 1000u);
    EXPECT_EQ(big.back().name, "f0999.mp3");
    EXPECT_EQ(big.back().index, 999);

    Bytes folder = root[1].raw_id;
    // Counts the folder being listed. Levels 1 to 16 each show n and s.mp3, and level 17 comes
    // back empty although it has files on disk, so the loop ends with 17.
    int levels = 1;
    for (;; ++levels) {
        const std::vector<Listing> items = device.list(folder);
        if (items.empty()) break;
        ASSERT_EQ(names_of(items), (std::vector<std::string>{"n", "s.mp3"})) << levels;
        folder = items[0].raw_id;
    }
    EXPECT_EQ(levels, 17) << "folders 16 levels down are read, the next shows empty";
    // The files beyond the limits are not counted either: 1000 from big and one s.mp3 from each of
    // the 16 levels.
    EXPECT_EQ(device.status().total, 1000 + 16);
}

// ---- playing -----------------------------------------------------------------------------

TEST_F(SimMediaTree, PlayAnnouncesTheFileAndSendsTimeInformation) {
    const Listing a = root_item(0);
    start_player();
    const std::vector<Listing> notice = device.ask(PLAY);
    ASSERT_EQ(notice.size(), 1u);
    EXPECT_EQ(notice[0].kind, LISTING_PLAYING_FILE);
    EXPECT_EQ(notice[0].name, "a.mp3");
    EXPECT_EQ(notice[0].id, a.id);
    EXPECT_EQ(notice[0].index, 0);

    // ask left the clock where it was, so the last poll comes 1850 ms after the start: time
    // information at 0 and 1 s, and the 2 s track has not ended.
    device.run(1900);
    ASSERT_EQ(device.got.times.size(), 2u);
    EXPECT_EQ(device.got.times[0].file_id, a.id);
    EXPECT_EQ(device.got.times[0].total_minutes * 60 + device.got.times[0].total_seconds, 2);
    EXPECT_EQ(device.got.times[1].seconds, 1);
    const Status s = device.got.statuses.back();
    EXPECT_EQ(s.state, 2);
    EXPECT_EQ(s.current, 1);
    EXPECT_EQ(s.format, 1);
}

TEST_F(SimMediaTree, PauseHoldsTheTimeAndPlayResumes) {
    start_player();
    device.send(PLAY);
    device.run(1500);
    device.send(PAUSE);
    const Status paused = device.status();
    // From here on the list stays empty until play resumes, so the size of 1 below counts only
    // what resuming sends.
    device.got.times.clear();
    device.run(5000);
    EXPECT_TRUE(device.got.times.empty());
    const Status later = device.status();
    EXPECT_EQ(paused.state, 3);
    EXPECT_EQ(later.seconds, paused.seconds);
    // 1500 ms were played, shown as 1 s, and the 6 s of polling since then add nothing.
    EXPECT_EQ(later.seconds, 1);

    EXPECT_EQ(device.ask(PLAY).size(), 1u) << "the file is announced again";
    ASSERT_EQ(device.got.times.size(), 1u);
    EXPECT_EQ(device.got.times[0].seconds, 1) << "resumed, not restarted";
    EXPECT_EQ(device.status().state, 2);
}

TEST_F(SimMediaTree, NextAndPreviousWrapRound) {
    start_player();
    device.ask(PLAY);
    struct Step {
        Bytes command;
        int current;
        const char* announced;
    };
    // The disk has two files, so next from 2 goes to 1 and previous from 1 goes to 2. Each status
    // takes 550 ms, short of either track's length.
    const Step steps[] = {{NEXT, 2, "b.mp3"}, {NEXT, 1, "a.mp3"}, {PREVIOUS, 2, "b.mp3"}, {PREVIOUS, 1, "a.mp3"}};
    for (const Step& step : steps) {
        const std::vector<Listing> notice = device.ask(step.command);
        ASSERT_EQ(notice.size(), 1u);
        EXPECT_EQ(notice[0].name, step.announced);
        const Status s = device.status();
        EXPECT_EQ(s.current, step.current);
        EXPECT_EQ(s.state, 2);
    }
    // Changing the track while paused moves current but leaves the player stopped, state 1 and not
    // 3.
    device.send(PAUSE);
    EXPECT_TRUE(device.ask(NEXT).empty()) << "not playing: nothing to announce";
    const Status s = device.status();
    EXPECT_EQ(s.current, 2);
    EXPECT_EQ(s.state, 1);
}

TEST_F(SimMediaTree, TrackEndMovesOnOrRepeatsOne) {
    start_player();
    device.ask(PLAY);
    // Removes the notice for a.mp3, so only the one sent at the track's end remains.
    device.got.listings.clear();
    device.run(2100);
    ASSERT_EQ(names_of(device.got.listings), (std::vector<std::string>{"b.mp3"}));
    EXPECT_EQ(device.status().current, 2);

    device.send(REPEAT);
    EXPECT_TRUE(device.status().repeat_one);
    device.got.listings.clear();
    // b.mp3 started 2000 ms after play and lasts 3 s, so it ends at 5000. This run covers 3200 to
    // 6150, which holds one restart; the next would come at 8000.
    device.run(3000);
    ASSERT_EQ(names_of(device.got.listings), (std::vector<std::string>{"b.mp3"}));
    EXPECT_EQ(device.status().current, 2);

    device.send(REPEAT);
    EXPECT_FALSE(device.status().repeat_one);
}

TEST_F(SimMediaTree, PlayFileById) {
    const Listing d1 = root_item(1);
    const Listing b = device.list(d1.raw_id).at(0);
    start_player();
    const std::vector<Listing> notice = device.ask(play_file(b.id));
    ASSERT_EQ(notice.size(), 1u);
    EXPECT_EQ(notice[0].name, "b.mp3");
    EXPECT_EQ(notice[0].id, b.id);
    const Status s = device.status();
    // current counts over the whole disk, so the file in D1 is number 2 although its index in that
    // folder is 0.
    EXPECT_EQ(s.current, 2);
    EXPECT_EQ(s.state, 2);
    ASSERT_FALSE(device.got.times.empty());
    EXPECT_EQ(device.got.times.back().file_id, b.id);

    // A folder's id and one no listing gave are refused, and b.mp3 plays on. The three statuses
    // add up to 1650 ms, less than its 3 s, so the track's end cannot blur the result.
    for (const uint32_t other : {d1.id, b.id + 1}) {
        EXPECT_TRUE(device.ask(play_file(other)).empty());
        EXPECT_EQ(device.status().current, 2);
    }
}

TEST_F(SimMediaTree, PulledDiskAnswersNothing) {
    start_player();
    device.sim.pull();
    EXPECT_TRUE(device.ask(enter(ROOT_ID)).empty());
    EXPECT_TRUE(device.ask(next_after(0)).empty());
    EXPECT_TRUE(device.ask(PLAY).empty());
    EXPECT_EQ(device.status().state, 1);

    device.sim.plug(tree.root());
    EXPECT_EQ(device.list(ROOT_ID).size(), 3u);
}

// ---- bad input ---------------------------------------------------------------------------

TEST_F(SimMediaTree, MalformedCommandsChangeNothing) {
    const Bytes d1 = root_item(1).raw_id;
    // Wrong lengths, codes and arguments. The entries built on d1 are enter(d1) with one byte
    // changed, dropped or added; taken as an enter, one would move the walk into D1 and change the
    // answer to next_after.
    const Bytes bad[] = {
        {},
        {0x00},
        {0x00, 0x00},
        {0x00, 0x00, 0xA0, 0x00},
        {0x01, 0x00, 0xA0},
        {0x00, 0x01, 0xA6},
        {0x00, 0x00, 0x77},
        {0x00, 0x00, 0xC3},
        {0x04, 0x00, 0xC3},
        {d1[1], d1[0], 0xD1, d1[3], d1[2], 0xD2, 0x03, 0x00, 0xD0},
        {d1[1], d1[0], 0xD1, d1[3], d1[2], 0xD2, 0x02, 0x01, 0xD0},
        {d1[1], d1[0], 0xD0, d1[3], d1[2], 0xD2, 0x02, 0x00, 0xD0},
        {d1[1], d1[0], 0xD1, d1[3], d1[2], 0xD1, 0x02, 0x00, 0xD0},
        {d1[1], d1[0], 0xD1, d1[3], d1[2], 0xD2, 0x02, 0x00},
        {d1[1], d1[0], 0xD1, d1[3], d1[2], 0xD2, 0x02, 0x00, 0xD0, 0x00},
        {0x00, 0x00, 0xD1, 0x09, 0x00, 0xD0},
        {0x00, 0x00, 0xD1, 0x08, 0x01, 0xD0},
        {0x00, 0x00, 0xD1, 0x08, 0x00},
        Bytes(300, 0xD0),
    };
    Device clean;
    clean.sim.plug(tree.root());
    // Both devices get the same time and commands, so any difference later comes from the bad
    // payloads. Entering the root gives next_after a folder to work in.
    for (Device* d : {&device, &clean}) {
        d->now = 50000;
        d->send(SELECT_PLAYER);
        d->send(enter(ROOT_ID));
    }
    for (const Bytes& payload : bad) device.send(payload);
    // A null payload with the length of an enter command must be ignored too.
    device.sim.on_command(nullptr, 9, device.now);
    for (Device* d : {&device, &clean}) {
        // device already has frames from root_item, while clean has none.
        d->raw.clear();
        d->send(next_after(0));
        d->send(PLAY);
        d->run(1000);
    }
    EXPECT_EQ(device.raw, clean.raw);
    // Nothing was polled since the root was entered, so the first poll brings three answers in
    // order: enter gives a.mp3, next gives D1 and play announces a.mp3. This shows that the two
    // devices do not agree merely by staying silent.
    EXPECT_EQ(names_of(clean.got.listings), (std::vector<std::string>{"a.mp3", "D1", "a.mp3"}));
}

TEST_F(SimMediaTree, AFloodOfRequestsStaysBounded) {
    for (int i = 0; i < 10000; ++i) device.send(enter(ROOT_ID));
    std::vector<Bytes> frames;
    // Polls the simulation directly, to count the frames of a single poll before they are decoded.
    device.sim.poll(device.now, frames);
    EXPECT_LT(frames.size(), 1000u);
    for (const Bytes& f : frames) device.got.frame(f);
    EXPECT_TRUE(device.got.stream_empty()) << "whole listing frames only";
    // The first answer now is the one to this request, so nothing from the flood is left waiting
    // and the walk still works.
    EXPECT_EQ(device.ask(next_after(0)).at(0).name, "D1");
}

}  // namespace
