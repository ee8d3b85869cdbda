// Scene call and save with their retries, and a scene moved out and back in
// through the transfer frames.
#include <cstring>
#include <string>
#include <vector>

#include "core/dc_store.h"
#include "core/scene_store.h"
#include "core/slots.h"
#include "program_fixture.h"

namespace {

constexpr int BLOCK = 100;  // values per transfer frame

struct ExportedScene {
    std::vector<uint16_t> values;
    std::vector<std::string> lines;
    std::string name;
};

}  // namespace

class SceneTransferTest : public ProgramTest {
protected:
    bool wait(bool& flag, int timeout_ms = 3000) {
        return loop->run_until([&] { return flag; }, timeout_ms);
    }

    // Reads scene n out of the device, one request at a time as the scene manager does.
    ExportedScene read_scene(int n) {
        ExportedScene s;
        SceneTransfer& x = set_scene_xfer;
        for (int start = 0; start < DC_SLOT_COUNT; start += BLOCK) {
            xfer_read_block(n, start, std::min(BLOCK, DC_SLOT_COUNT - start));
            EXPECT_TRUE(wait(x.block_received)) << "block " << start;
        }
        s.values.assign(x.values, x.values + DC_SLOT_COUNT);
        for (int line = 0; line < 60; ++line) {
            xfer_read_line(n, line);
            EXPECT_TRUE(wait(x.line_received)) << "line " << line;
            s.lines.emplace_back(x.lines[line]);
        }
        xfer_read_name(n);
        EXPECT_TRUE(wait(x.name_received));
        s.name = x.name;
        return s;
    }

    void write_scene(int n, const ExportedScene& s) {
        SceneTransfer& x = set_scene_xfer;
        std::copy(s.values.begin(), s.values.end(), x.values);
        for (int start = 0; start < DC_SLOT_COUNT; start += BLOCK) {
            xfer_write_block(n, start, std::min(BLOCK, DC_SLOT_COUNT - start));
            EXPECT_TRUE(wait(x.block_written)) << "block " << start;
        }
        for (int line = 0; line < 60; ++line) {
            std::snprintf(x.lines[line], DC_NAME_SIZE, "%s", s.lines[line].c_str());
            xfer_write_line(n, line);
            EXPECT_TRUE(wait(x.line_written)) << "line " << line;
        }
        std::snprintf(x.name, DC_NAME_SIZE, "%s", s.name.c_str());
        xfer_write_name(n);
        EXPECT_TRUE(wait(x.name_written));
        xfer_commit(n);
        EXPECT_TRUE(wait(x.commit_done));
    }
};

TEST_F(SceneTransferTest, CallRetriesUntilAnsweredAndSaveStoresTheMix) {
    start();
    ASSERT_TRUE(wait_full_read());

    dc_set_notify(76, 1111);  // input 1 fader into scene 5
    dc_save_scene(5);
    ASSERT_TRUE(wait(scene_save_done));
    dc_set_notify(76, 222);
    ASSERT_TRUE(loop->run_until([] { return !dc_pending_writes().any(); }, 3000));

    sim->command("silence 1000");  // the first call is lost, the second one, 2 s later, is answered
    dc_call_scene(5);
    ASSERT_FALSE(wait(scene_call_done, 1500));
    ASSERT_TRUE(wait(scene_call_done, 3000));
    EXPECT_EQ(dc_scene_call_pending(), 0);
    ASSERT_TRUE(loop->run_until([] { return dc_get(76) == 1111 && !dc_pending_reads().any(); }, 5000));
    EXPECT_EQ(dc_get(SLOT_CURRENT_SCENE), 5);
    EXPECT_TRUE(store_equals_sim());
}

TEST_F(SceneTransferTest, ExportedSceneImportsEqual) {
    start({"--cmd", "set 80 4321"});
    ASSERT_TRUE(wait_full_read());
    dc_save_scene(2);  // scene 2 holds the device's current mix, slot 80 included
    ASSERT_TRUE(wait(scene_save_done));

    ExportedScene out = read_scene(2);
    EXPECT_EQ(out.values[80], 4321);
    write_scene(9, out);
    ExportedScene back = read_scene(9);
    EXPECT_EQ(back.values, out.values);
    EXPECT_EQ(back.lines, out.lines);
    EXPECT_EQ(back.name, out.name);
}
