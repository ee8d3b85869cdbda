// Export and import runs against a device that answers every request, one
// that stops answering, and one that never confirms the commit.
#include <string>
#include <vector>

#include "core/scene_xfer_run.h"
#include "sync_fixture.h"

namespace {

struct Request {
    uint8_t type;
    int start, count;  // blocks; line in start for lines
    bool operator==(const Request&) const = default;
};

}  // namespace

// A run is stepped by hand: scene_xfer_tick sends requests, and the fixture answers the frames it
// takes off the device. requests keeps them in the order sent, so a test can compare a whole run
// with expected().
class SceneXferRunTest : public SyncTest {
protected:
    SceneXferRun run;
    std::vector<Request> requests;
    bool answer_commit = true;

    // Records what the program sent and answers it as the device does.
    void answer() {
        for (const Bytes& f : device.take()) {
            // Covers the reads of f[2] to f[4] below. A start is taken from f[5] and f[6] only in
            // frames of 9 bytes or more; otherwise it is 0.
            if (f.size() < 6) continue;
            const uint8_t type = f[2], n = f[3];
            const int start = f.size() >= 9 ? f[5] << 8 | f[6] : 0;
            switch (type) {
                case 90: {
                    requests.push_back({type, start, f[4]});
                    Bytes p = {n, f[4], f[5], f[6]};
                    // Each value is its own index, so one stored in the wrong place would show:
                    // index 3412 must come back as 3412.
                    for (int k = 0; k < f[4]; ++k) p.insert(p.end(), {uint8_t((start + k) >> 8), uint8_t(start + k)});
                    reply(frame_of(90, p));
                    break;
                }
                case 91:
                    requests.push_back({type, start, f[4]});
                    // The count in this reply is 0, not the one sent, and the run goes on all the
                    // same: a block write is confirmed without regard to the count.
                    reply(frame_of(91, {n, 0, f[5], f[6]}));
                    break;
                case 93:
                    requests.push_back({type, f[4], 0});
                    reply(frame_of(93, {n, f[4], 'L', uint8_t('0' + f[4] % 10)}));
                    break;
                case 94:
                    requests.push_back({type, f[4], 0});
                    reply(frame_of(94, {n, f[4]}));
                    break;
                case 106:
                    requests.push_back({type, 0, 0});
                    reply(frame_of(106, {n, 'N', 'm'}));
                    break;
                case 107:
                case 92:
                    requests.push_back({type, 0, 0});
                    // The name write is confirmed in either case; only the commit can be left
                    // without an answer.
                    if (type == 107 || answer_commit) reply(frame_of(type, {n}));
                    break;
            }
        }
    }
    void reply(const Bytes& frame) { sync_handle_frame(frame.data(), int(frame.size())); }

    // Ticks every 10 ms until the run ends; returns its end state.
    SceneXferState run_to_end(bool answering, uint32_t limit_ms = 20000) {
        SceneXferState s = run.state;
        for (uint32_t t = 0; t < limit_ms; t += 10) {
            // The tick comes first and the answer before time moves on, so a reply is in place for
            // the next tick 10 ms later. If the limit runs out, the state returned is neither DONE
            // nor FAILED and the caller's assertion fails.
            s = scene_xfer_tick(run, now);
            if (s == SceneXferState::DONE || s == SceneXferState::FAILED) return s;
            if (answering) answer();
            else device.take();
            now += 10;
        }
        return s;
    }

    static std::vector<Request> expected(uint8_t block_type, uint8_t line_type, std::vector<uint8_t> tail) {
        std::vector<Request> r;
        for (int start = 0; start <= 3360; start += 60) r.push_back({block_type, start, 60});
        // The 57 blocks of 60 above cover indexes 0 to 3419, already past the last slot, 3412; the
        // run still ends its blocks with 53 values from 3413.
        r.push_back({block_type, 3413, 53});
        for (int line = 0; line < 60; ++line) r.push_back({line_type, line, 0});
        for (uint8_t t : tail) r.push_back({t, 0, 0});
        return r;
    }
};

TEST_F(SceneXferRunTest, ExportReadsBlocksLinesAndNameInTurn) {
    scene_xfer_begin(run, false, 4);
    ASSERT_EQ(run_to_end(true), SceneXferState::DONE);
    // An exact match also shows that no request was repeated while the device answered promptly.
    EXPECT_EQ(requests, expected(90, 93, {106}));
    EXPECT_EQ(set_scene_xfer.values[3412], 3412);
    EXPECT_STREQ(set_scene_xfer.lines[13], "L3");
    EXPECT_STREQ(set_scene_xfer.name, "Nm");
}

TEST_F(SceneXferRunTest, ImportWritesInTheSameOrderAndCommits) {
    scene_xfer_begin(run, true, 9);
    ASSERT_EQ(run_to_end(true), SceneXferState::DONE);
    EXPECT_EQ(requests, expected(91, 94, {107, 92}));
}

TEST_F(SceneXferRunTest, SilentDeviceIsAskedEvery100MsAndGivenUpAfter3s) {
    const uint32_t begun = now;
    scene_xfer_begin(run, false, 4);
    ASSERT_EQ(run_to_end(false), SceneXferState::FAILED);
    EXPECT_GE(now - begun, 2700u);
    EXPECT_LE(now - begun, 3100u);
    // Without a reply the run does not move on, so it is still at the first block when it gives
    // up.
    EXPECT_EQ(run.start, 0);
}

TEST_F(SceneXferRunTest, UnconfirmedCommitIsResentEvery500MsThenFails) {
    // The earlier steps are still answered, so the run gets as far as the commit before it stalls.
    answer_commit = false;
    scene_xfer_begin(run, true, 9);
    ASSERT_EQ(run_to_end(true), SceneXferState::FAILED);
    int commits = 0;
    for (const Request& r : requests) commits += r.type == 92;
    EXPECT_EQ(commits, 6);  // at 0, 0.5 … 2.5 s of the commit phase
}
