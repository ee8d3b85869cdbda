// The editor pages built while the program idles after its start: nothing
// sent or stored by the build, no build under a held press, and a first open
// of a built editor that looks as one that builds it.
#include <QImage>
#include <vector>

#include "app_editor_fixture.h"
#include "core/app_flags.h"
#include "core/slot_address.h"
#include "ui/screens/scr_edit_prebuild.h"

namespace {

constexpr int BUILD_MS = 5000;

class AppEditPrebuild : public AppEditorFixture {
protected:
    void TearDown() override {
        AppEditorFixture::TearDown();
        scr_edit_prebuild_enable(true);
        app_flags.heartbeat = true;
    }
    static bool prebuilt() { return run_until(scr_edit_prebuild_done, BUILD_MS); }
    static std::vector<uint16_t> store() {
        std::vector<uint16_t> values(DC_SLOT_COUNT);
        for (int s = 0; s < DC_SLOT_COUNT; ++s) values[size_t(s)] = dc_get(uint16_t(s));
        return values;
    }
    // The display after a start with or without the prebuild and the first
    // open, once the widgets' own deferred placements ran.
    QImage first_open(bool prebuild, int kind, int c) {
        scr_edit_prebuild_enable(prebuild);
        start({{}});
        dev_list_close();
        EXPECT_EQ(prebuilt(), prebuild);
        open_editor(kind, c);
        QCoreApplication::processEvents();
        layout();
        const QImage shown = display()->grab().toImage();
        AppEditorFixture::TearDown();
        sims_.clear();
        return shown;
    }
};

// Offline, so that only the program itself could change the store; with
// no heartbeat, whose status reads the second tick would mark meanwhile.
TEST_F(AppEditPrebuild, BuildsTheEditorsHiddenWithoutWritingOrAsking) {
    scr_edit_prebuild_enable(false);
    ASSERT_NO_FATAL_FAILURE(start({{}}));
    dev_list_close();
    app_flags.heartbeat = false;
    QCoreApplication::processEvents();
    dc_forget_pending();
    const std::vector<uint16_t> before = store();
    scr_edit_prebuild_enable(true);
    scr_edit_prebuild_start();
    ASSERT_TRUE(prebuilt());
    EXPECT_EQ(app_shown_id(scr_home()), SCR_PAGE_BRIEF_CONT);
    EXPECT_FALSE(dc_pending_writes().any());
    EXPECT_FALSE(dc_pending_reads().any());
    EXPECT_EQ(store(), before);
}

TEST_F(AppEditPrebuild, WaitsWhileAPressIsHeld) {
    ASSERT_NO_FATAL_FAILURE(start({{}}));
    KitPointer pointer(*window_);
    const QPoint at = centre_of(display());
    pointer.press(at);
    ASSERT_NE(wait_search(), nullptr);
    EXPECT_FALSE(scr_edit_prebuild_done());
    pointer.release(at);
    EXPECT_TRUE(prebuilt());
}

// Focus, detail page, names and groups as a cold first open shows them.
TEST_F(AppEditPrebuild, FirstOpenOfABuiltEditorLooksAsACold) {
    const struct { int kind, channel; } opens[] = {{KIND_INPUT, 1}, {KIND_FX, 1}, {KIND_AUX, MAIN_L}, {KIND_DCA, 2}};
    for (const auto& o : opens) {
        SCOPED_TRACE(testing::Message() << "kind " << o.kind << " channel " << o.channel);
        const QImage cold = first_open(false, o.kind, o.channel);
        const QImage built = first_open(true, o.kind, o.channel);
        ASSERT_FALSE(cold.isNull());
        EXPECT_TRUE(built == cold);
    }
}

}  // namespace
