/*
 * Runs the folder scanner against simulated disks and checks its requests, the files it reports,
 * its retries and the ways it ends. In most tests drive passes each request to an answer function
 * and streams the reply back, so the scan advances one request at a time. The reason given to
 * scan_finished is 0 for a complete walk, 1 for a stop, 2 for a silent device and 3 for an
 * exhausted node budget. Once a scan has ended, media_node_count() must be 0 again.
 */
#include <gtest/gtest.h>

#include "media/media_fixture.h"
#include "media/scan_device.h"

namespace {

using Strings = std::vector<std::string>;

// Entering a folder sends its id in two halves, closed by D1 and D2; the root's id is 0. Asking
// for the next item sends the index of the item already received, low byte first, before D1.
const Bytes ENTER_ROOT{0x00, 0x00, 0xD1, 0x00, 0x00, 0xD2, 0x02, 0x00, 0xD0};
const Bytes NEXT_AFTER_0{0x00, 0x00, 0xD1, 0x08, 0x00, 0xD0};

using ScanTest = MediaTest;

TEST_F(ScanTest, WalksTheTreeDepthFirstAndFinishesComplete) {
    ScanDevice device({
        file("a.mp3", 0xA1B2C3D4),
        folder("D1", {0x11, 0x12, 0x13, 0x14}, {file("b.mp3", 0x000000B1)}),
        folder("D2", {0x21, 0x22, 0x23, 0x24}, {}),
    });
    media_scan_start();
    EXPECT_TRUE(media_scanning());
    drive(device, 20);  // answers are read at once: no hold-off between requests

    EXPECT_FALSE(media_scanning());
    // The id 11 12 13 14 goes out as 12 11 D1 14 13 D2, each half low byte first. Nothing is asked
    // after item 2 of the root, because that item carries the last-item flag 0x40. The empty D2
    // yields neither a file event nor a count.
    EXPECT_EQ(device.requests, (std::vector<Bytes>{
                                   ENTER_ROOT,
                                   NEXT_AFTER_0,
                                   {0x01, 0x00, 0xD1, 0x08, 0x00, 0xD0},
                                   {0x12, 0x11, 0xD1, 0x14, 0x13, 0xD2, 0x02, 0x00, 0xD0},
                                   {0x22, 0x21, 0xD1, 0x24, 0x23, 0xD2, 0x02, 0x00, 0xD0},
                               }));
    EXPECT_EQ(events, (Strings{
                          "file ROOT/a.mp3 id A1B2C3D4 index 0 first",
                          "file D1/b.mp3 id 000000B1 index 0 first",
                          "finished 2 reason 0",
                      }));
    EXPECT_EQ(media_node_count(), 0);
}

TEST_F(ScanTest, ListsAFolderBeforeItsSubfoldersAndFreesEachSubtreeWhenDone) {
    ScanDevice device({
        folder("D1", {0, 0, 0, 1}, {folder("D11", {0, 0, 0, 2}, {file("x.mp3", 3)})}),
        file("y.mp3", 4),
        file("w.mp3", 5),
        folder("D2", {0, 0, 0, 6}, {file("z.mp3", 7)}),
    });
    std::vector<int> nodes_at_request;
    media_scan_start();
    drive(
        [&](const Bytes& request) {
            // Counted before the answer is streamed, so the figure shows what the scanner holds
            // while it waits.
            nodes_at_request.push_back(media_node_count());
            return device(request);
        },
        40);

    // The word first marks the first file of a folder, not item 0: y.mp3 has index 1 because the
    // folder D1 comes before it.
    EXPECT_EQ(events, (Strings{
                          "file ROOT/y.mp3 id 00000004 index 1 first",
                          "file ROOT/w.mp3 id 00000005 index 2",
                          "file D11/x.mp3 id 00000003 index 0 first",
                          "file D2/z.mp3 id 00000007 index 0 first",
                          "finished 4 reason 0",
                      }));
    // ROOT; ROOT, D1; ...; ROOT, D1, D2; + D11; D1 and D11 gone when D2 is entered.
    EXPECT_EQ(nodes_at_request, (std::vector<int>{1, 2, 2, 2, 3, 4, 2}));
    EXPECT_EQ(media_node_count(), 0);
}

struct SilentCase {
    const char* name;
    int answered;  // requests answered before the device falls silent
    Bytes retried;
    int files;
};

class ScanRetryTest : public MediaTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(ScanRetryTest, AsksAgainEvery2sAndGivesUpAfter10Retries) {
    const SilentCase& c = GetParam();
    ScanDevice device({file("a.mp3", 1), file("b.mp3", 2)});
    std::vector<Bytes> requests;
    std::vector<uint32_t> times;
    media_scan_start();
    drive(
        [&](const Bytes& request) {
            requests.push_back(request);
            times.push_back(now);
            return int(requests.size()) <= c.answered ? device(request) : Bytes{};
        },
        2000);

    // The answered requests, the one that first meets silence, and ten retries: for NextItem 1 + 1
    // + 10 = 12.
    ASSERT_EQ(requests.size(), size_t(c.answered + 1 + 10));
    for (size_t i = size_t(c.answered) + 1; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i], c.retried);
        // The clock moves in steps of 20 ms, so a retry can come up to one step after
        // MEDIA_RETRY_MS has passed.
        EXPECT_GT(times[i] - times[i - 1], MEDIA_RETRY_MS);
        EXPECT_LE(times[i] - times[i - 1], MEDIA_RETRY_MS + 20);
    }
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "finished " + std::to_string(c.files) + " reason 2");
    EXPECT_EQ(media_node_count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Silent, ScanRetryTest,
                         ::testing::Values(SilentCase{"EnterFolder", 0, ENTER_ROOT, 0},
                                           SilentCase{"NextItem", 1, NEXT_AFTER_0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScanTest, ACommandSuspendsListingAndRetriesFor2s) {
    media_scan_start();
    const uint32_t started = now;
    ASSERT_EQ(sent(), std::vector<Bytes>{ENTER_ROOT});

    now = started + 1000;
    media_play();
    ScanDevice device({file("a.mp3", 1), file("b.mp3", 2)});
    stream(device(ENTER_ROOT));
    while (now + 20 < started + 1000 + MEDIA_HOLD_OFF) rounds(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(sent(), std::vector<Bytes>{(Bytes{0x00, 0x00, 0xA0})});  // no retry although 2 s passed

    // The loop above stopped just short of the end of the hold-off, which counts from the command.
    // At that end one service call both reports the waiting item and asks for the next.
    now = started + 1000 + MEDIA_HOLD_OFF;
    media_service();
    EXPECT_EQ(events, Strings{"file ROOT/a.mp3 id 00000001 index 0 first"});
    EXPECT_EQ(sent(), std::vector<Bytes>{NEXT_AFTER_0});
}

TEST_F(ScanTest, StartingWhileRunningWarnsAndChangesNothing) {
    media_scan_start();
    // Discards the first request so that the emptiness check below sees only what the later starts
    // send.
    sent();
    media_log_level = 1;
    testing::internal::CaptureStdout();
    media_scan_start();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    media_log_level = 2;
    testing::internal::CaptureStdout();
    media_scan_start();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[WARNING] scanner is working!\n");
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(media_scanning());
    EXPECT_EQ(media_node_count(), 1);
}

TEST_F(ScanTest, StopReportsReasonOneAndEmptiesTheStream) {
    media_scan_stop();
    EXPECT_TRUE(events.empty());  // nothing ran

    media_scan_start();
    const Bytes notice = listing_frame(0, 1, 0, {0, 0, 0, 1}, text("song.mp3"));
    // The stop comes with 10 of 21 bytes handed in. Had they been kept, the other 11 would
    // complete the notice and it would be reported as playing; without its start byte the rest is
    // no frame.
    stream(Bytes(notice.begin(), notice.begin() + 10));
    media_scan_stop();
    stream(Bytes(notice.begin() + 10, notice.end()));
    rounds(3);

    EXPECT_EQ(events, Strings{"finished 0 reason 1"});
    EXPECT_FALSE(media_scanning());
    EXPECT_EQ(media_node_count(), 0);
}

TEST_F(ScanTest, StoppingFromTheFileCallbackEndsTheWalkThere) {
    media_callbacks c{};
    c.file_found = [](const media_node*, const char* name, uint32_t, int, bool) {
        record(name);
        // Stops the scan from inside the scanner's own callback. The walk must not go on when the
        // callback returns: b.mp3 is never asked for, while a.mp3 still counts as found.
        media_scan_stop();
    };
    c.scan_finished = [](int count, int reason) {
        record("finished " + std::to_string(count) + " reason " + std::to_string(reason));
    };
    media_register(c);
    ScanDevice device({file("a.mp3", 1), file("b.mp3", 2)});
    media_scan_start();
    drive(device, 20);

    EXPECT_EQ(events, (Strings{"a.mp3", "finished 1 reason 1"}));
    EXPECT_EQ(device.requests, std::vector<Bytes>{ENTER_ROOT});
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(media_node_count(), 0);
}

// Folders without end: each folder holds itself, or one folder lists new
// subfolders for ever. The node budget ends both.
Bytes endless_depth(const Bytes& request) {
    // Each answer is a folder flagged as the last item (0x40), so the scanner has no next item to
    // ask for and sends only nine-byte entry requests, which makes index 6 valid.
    return request[6] == 0x02 ? listing_frame(1, 0, 0x40, {1, 2, 3, 4}, text("loop")) : Bytes{};
}
Bytes endless_width(const Bytes& request) {
    // An entry request gets item 0, and a next request gets the index it names plus one, so 05 00
    // leads to item 6. Flag 0x00 means a folder with more to come, so the listing never ends.
    const uint16_t index = request.size() == 6 ? uint16_t((request[0] | request[1] << 8) + 1) : 0;
    return listing_frame(1, index, 0x00, {0, 0, uint8_t(index >> 8), uint8_t(index)}, text("dir"));
}

struct EndlessCase {
    const char* name;
    Bytes (*answer)(const Bytes&);
};

class ScanBoundTest : public MediaTest, public ::testing::WithParamInterface<EndlessCase> {};

TEST_P(ScanBoundTest, EndlessTreeStopsAtTheNodeBudget) {
    media_log_level = 1;
    testing::internal::CaptureStdout();
    media_scan_start();
    // The limit leaves enough rounds for the node budget to run out first; otherwise the scan
    // would still be running at the check below.
    drive(GetParam().answer, 3 * MEDIA_MAX_NODES);
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_FALSE(media_scanning());
    EXPECT_EQ(events, Strings{"finished 0 reason 3"});
    EXPECT_EQ(out, "[ERROR] alloc node fail!\n");
    EXPECT_EQ(media_node_count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Endless, ScanBoundTest,
                         ::testing::Values(EndlessCase{"Depth", endless_depth}, EndlessCase{"Width", endless_width}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
