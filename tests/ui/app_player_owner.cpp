// Another client of the same simulator owning the media player: the page is
// covered and does nothing until it is shown again with the player free.
#include <QElapsedTimer>
#include <functional>

#include "app_player_fixture.h"
#include "core/dc_store.h"
#include "second_client.h"
#include "ui/screens/scr_player.h"

namespace {

constexpr unsigned SIM_PORT = 8086;
constexpr int TYPE_MEDIA_COMMAND = 114;
constexpr int CLAIM_AGAIN_MS = 200;

bool pump_until(SecondClient& other, const std::function<bool()>& done, int ms) {
    return run_until([&] {
        other.pump(0);
        return done();
    }, ms);
}

}  // namespace

TEST_F(PlayerFixture, AnotherClientOwningThePlayerCoversThePage) {
    const std::string disk = make_disk("owner", {2, 3, 50});
    ASSERT_FALSE(disk.empty());
    ASSERT_NO_FATAL_FAILURE(start({{"--usb", disk}}));
    ASSERT_NO_FATAL_FAILURE(connect_to(0));
    SecondClient other(address(0).c_str(), SIM_PORT);
    ASSERT_TRUE(other.read_all(5000));
    other.write(SLOT_MEDIA_IN_USE, 1);
    ASSERT_TRUE(pump_until(other, [] { return (dc_get(SLOT_MEDIA_OWNER) & 0x8000) && !media_player_free(); }, 3000));

    click(tabs()->tabs[SCR_TAB_MEDIA]);
    ASSERT_NE(st(), nullptr);
    EXPECT_FALSE(st()->ours);
    EXPECT_FALSE(st()->notice->isHidden());
    save_picture("shots/player/en", "notice");
    const unsigned commands = sim().traffic().frames_of(TYPE_MEDIA_COMMAND);
    // Under the notice, and even when reached.
    click(st()->play);
    for (KObject* button : {static_cast<KObject*>(st()->play), static_cast<KObject*>(st()->next), st()->back})
        emit button->shortClicked();
    EXPECT_EQ(sim().traffic().frames_of(TYPE_MEDIA_COMMAND), commands);

    // Let go: the notice stays until the page is shown again.
    other.write(SLOT_MEDIA_IN_USE, 0);
    ASSERT_TRUE(pump_until(other, [] { return media_player_free(); }, 3000));
    scr_param_frame_flush();
    EXPECT_FALSE(st()->notice->isHidden());
    click(tabs()->tabs[0]);
    click(tabs()->tabs[SCR_TAB_MEDIA]);
    EXPECT_TRUE(st()->ours);
    EXPECT_TRUE(st()->notice->isHidden());
    EXPECT_TRUE(run_until([this] { return sim().value(SLOT_MEDIA_IN_USE) == 1 && (sim().value(SLOT_MEDIA_OWNER) & 0x8000); },
                          3000));

    // Taken while shown: the page gives way. The other client claims again
    // as a program on its media page does, until it holds the player.
    QElapsedTimer since;
    since.start();
    other.write(SLOT_MEDIA_IN_USE, 1);
    ASSERT_TRUE(pump_until(other, [&] {
        if (since.elapsed() > CLAIM_AGAIN_MS) {
            other.write(SLOT_MEDIA_IN_USE, 1);
            since.restart();
        }
        return !st()->ours;
    }, 5000));
    EXPECT_FALSE(st()->notice->isHidden());
}
