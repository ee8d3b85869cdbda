// Local changes the device never saw, against the simulator: Demo edits before
// connecting and edits while the device was offline are sent only when the
// engineer chooses so, and a send through a blackout ends equal or names
// exactly what did not arrive.
#include <arpa/inet.h>

#include <algorithm>
#include <string>

#include "core/dc_store.h"
#include "core/local_mix.h"
#include "core/mix_send.h"
#include "core/slot_address.h"
#include "core/slot_info.h"
#include "core/slots.h"
#include "core/sync.h"
#include "core/ui_hooks.h"
#include "link/link_config.h"
#include "program_core.h"
#include "program_fixture.h"

namespace {

enum class Answer { send, take, none };

int asked = 0;
int finished = 0;

void install_question_hooks() {
    asked = finished = 0;
    core_ui_hooks.mix_question = [](int) { ++asked; };
    core_ui_hooks.mix_send_finished = [] { ++finished; };
}

uint16_t fader(int input) { return slot_of(KIND_INPUT, input, CODE_FADER); }

void answer(Answer a) {
    if (a == Answer::send) mix_send_start();
    if (a == Answer::take) mix_take_mixer_state();
}

}  // namespace

class MixSendAnswers : public ProgramTest, public ::testing::WithParamInterface<Answer> {
protected:
    // A fresh connection reads the simulator's names into a store of defaults.
    void read_again() {
        program_disconnect();
        program_connect(*sim, 2);
        ASSERT_TRUE(wait_full_read());
    }
};

TEST_P(MixSendAnswers, DemoEditsSurviveAConnectOnlyWhenSendIsChosen) {
    start();
    install_question_hooks();
    const uint16_t before = uint16_t(sim->value(fader(0)));
    const uint16_t edited = uint16_t(before ^ 0x0155);
    sync_forget_device();  // Demo: no device
    dc_set_notify(fader(0), edited);
    dc_set_channel_name(3, "Kick");
    dc_set_scene_name(2, "Verse");
    loop->run_for(600);  // the writes' tries run out without a device
    link_config.peer_address = ntohl(inet_addr(SimProcess::ADDRESS));  // Connect
    dc_resync();
    ASSERT_TRUE(loop->run_until([] { return asked > 0; }, 5000)) << "no question on connecting";
    answer(GetParam());
    ASSERT_TRUE(wait_full_read());
    if (GetParam() == Answer::send) {
        ASSERT_TRUE(loop->run_until([] { return finished > 0; }, 20000));
        EXPECT_TRUE(mix_send_report().complete);
        EXPECT_EQ(mix_send_report().sent, 3);
    }
    loop->run_for(300);  // nothing left to go out later
    const bool sent = GetParam() == Answer::send;
    EXPECT_EQ(sim->value(fader(0)), sent ? edited : before);
    EXPECT_EQ(asked, 1);
    read_again();
    EXPECT_EQ(std::string(dc_channel_name(3)) == "Kick", sent);
    EXPECT_EQ(std::string(dc_scene_name(2)) == "Verse", sent);
}

INSTANTIATE_TEST_SUITE_P(, MixSendAnswers, ::testing::Values(Answer::send, Answer::take, Answer::none),
                         [](const auto& info) {
                             return std::string(info.param == Answer::send   ? "Send"
                                                : info.param == Answer::take ? "Take"
                                                                             : "NoAnswer");
                         });

class MixSendOffline : public ProgramTest {
protected:
    static constexpr int EDITED_INPUTS = 24;
    static constexpr uint32_t OUTAGE_MS = 7000;  // long enough to go offline

    // Goes offline through a silence, edits every input's fader and sends, and
    // comes back; returns once the question was asked.
    void edit_while_offline() {
        install_question_hooks();
        ASSERT_EQ(sim->command("silence " + std::to_string(OUTAGE_MS)), "ok");
        ASSERT_TRUE(loop->run_until([] { return !sync_online(); }, int(OUTAGE_MS)));
        for (int c = 0; c < EDITED_INPUTS; ++c)
            for (int code = 12; code <= 20; ++code)
                dc_set_notify(slot_of(KIND_INPUT, c, code), uint16_t(0x0100 + c * 16 + code));
        ASSERT_TRUE(loop->run_until([] { return asked > 0; }, int(OUTAGE_MS) + 5000));
    }

    // Every edited slot is on the device or named by the report, and every slot
    // the report names is indeed not on the device.
    void expect_equal_or_reported() {
        const MixReport& report = mix_send_report();
        const std::vector<unsigned> device = sim->dump();
        ASSERT_EQ(device.size(), DC_SLOT_COUNT);
        for (uint16_t s : report.slot_numbers) EXPECT_NE(device[s], local_mix_value(s)) << "reported slot " << s << " arrived";
        for (int c = 0; c < EDITED_INPUTS; ++c)
            for (int code = 12; code <= 20; ++code) {
                const uint16_t s = slot_of(KIND_INPUT, c, code);
                const bool reported = std::find(report.slot_numbers.begin(), report.slot_numbers.end(), s) != report.slot_numbers.end();
                EXPECT_TRUE(device[s] == uint16_t(0x0100 + c * 16 + code) || reported) << "slot " << s << " lost";
            }
    }

    static uint16_t local_mix_value(uint16_t s) {
        const int c = slot_channel(s), code = slot_code(s);
        return uint16_t(0x0100 + c * 16 + code);
    }
};

TEST_F(MixSendOffline, EditsWhileOfflineAreAskedForAndNotSentWithoutTheChoice) {
    start();
    ASSERT_TRUE(wait_full_read());
    const unsigned before = sim->value(fader(5));
    edit_while_offline();
    ASSERT_TRUE(wait_full_read());
    loop->run_for(500);
    EXPECT_EQ(sim->value(fader(5)), before) << "an edit went out before the choice";
    EXPECT_EQ(dc_get(fader(5)), before) << "the mixer's state is taken by default";
}

// 5 s: the link may stay online through it; 7 s: it goes offline and comes back.
class MixSendBlackout : public MixSendOffline, public ::testing::WithParamInterface<int> {};

TEST_P(MixSendBlackout, ASendThroughABlackoutEndsEqualOrReportsExactly) {
    start();
    ASSERT_TRUE(wait_full_read());
    edit_while_offline();
    mix_send_start();
    ASSERT_TRUE(loop->run_until([] { return mix_send_progress().phase == MixPhase::writing; }, 15000));
    ASSERT_EQ(sim->command("silence " + std::to_string(GetParam())), "ok");
    ASSERT_TRUE(loop->run_until([] { return finished > 0; }, 45000)) << "the send neither ended nor reported";
    expect_equal_or_reported();
    EXPECT_TRUE(mix_send_report().complete) << mix_send_report().slot_numbers.size() << " slots did not arrive";
}

TEST_F(MixSendOffline, ADeviceGoneForGoodEndsWithAnExactReport) {
    start();
    ASSERT_TRUE(wait_full_read());
    edit_while_offline();
    mix_send_start();
    // Part of the writes have landed.
    ASSERT_TRUE(loop->run_until(
        [] {
            const MixProgress p = mix_send_progress();
            return p.phase == MixPhase::writing && p.done > 0;
        },
        15000));
    ASSERT_EQ(sim->command("silence 120000"), "ok");
    ASSERT_TRUE(loop->run_until([] { return finished > 0; }, 45000)) << "no report";
    expect_equal_or_reported();
    EXPECT_FALSE(mix_send_report().complete);
    EXPECT_LT(mix_send_report().slot_numbers.size(), size_t(mix_send_report().sent)) << "what landed is not reported";
}

INSTANTIATE_TEST_SUITE_P(, MixSendBlackout, ::testing::Values(5000, 7000),
                         [](const auto& info) { return std::to_string(info.param) + "ms"; });
