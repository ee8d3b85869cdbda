// The record routing page against the simulator: taps on the matrices, the
// multiplexing check of APPLY, RECOVER and the stored routing shown.
#include "app_set_pages_fixture.h"
#include "kit_pointer.h"
#include "ui/widgets/wdg_flat_button.h"
#include "ui/widgets/wdg_route_matrix.h"
#include "ui/widgets/wdg_toast.h"

namespace {
constexpr uint16_t RECORD_SOURCES = 2783;
constexpr uint16_t PLAYBACK_TARGETS = 2799;
}  // namespace

class SetRecordTest : public AppSetPagesFixture {
protected:
    void open(const std::vector<std::string>& sim_options = {}) {
        ASSERT_NO_FATAL_FAILURE(start_with(sim_options));
        page_ = show_settings_page(SCR_PAGE_SET_RECORD);
        ASSERT_NE(page_, nullptr);
    }
    WdgRouteMatrix* matrix(int section) { return page_->findChildren<WdgRouteMatrix*>()[section]; }
    WdgFlatButton* button(int section, const char* text) {
        return buttons_with<WdgFlatButton>(page_, text).at(size_t(section));
    }
    // A tap on the crossing of a track and a source.
    void tap(WdgRouteMatrix* m, int track, int column) {
        layout();
        const RouteMatrixGrid g = m->grid();
        KitPointer(*window_).click(in_window(m, QPoint(g.col_x[size_t(column)], g.row_y[size_t(track)])));
    }

    KObject* page_ = nullptr;
};

TEST_F(SetRecordTest, ApplyRefusesASourceOnTwoTracksAndWritesAllOnceFixed) {
    ASSERT_NO_FATAL_FAILURE(open());
    tap(matrix(1), 0, 4);
    tap(matrix(1), 1, 4);
    ASSERT_EQ(wdg_route_matrix_get(matrix(1), 1), 4);
    click(button(1, "APPLY"));
    EXPECT_TRUE(top_texts().contains("ERROR! Channel multiplexing not supported."));
    EXPECT_EQ(dc_get(PLAYBACK_TARGETS), 1);
    EXPECT_FALSE(dc_pending_writes().flag);
    wdg_toast_hide();

    tap(matrix(1), 1, 5);  // the tracks of inputs 5 and 6 move to the inputs tracks 1 and 2 left
    tap(matrix(1), 4, 0);
    tap(matrix(1), 5, 1);
    click(button(1, "APPLY"));
    EXPECT_TRUE(top_texts().contains("Recording settings are active!"));
    const unsigned expected[16] = {5, 6, 3, 4, 1, 2, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (int k = 0; k < 16; ++k) EXPECT_TRUE(device_has(uint16_t(PLAYBACK_TARGETS + k), expected[k])) << k;
}

TEST_F(SetRecordTest, RecoverWritesTheIdentityAndStoredSourcesShowOnTheirColumns) {
    ASSERT_NO_FATAL_FAILURE(open({"--cmd", set_command(RECORD_SOURCES, 20), "--cmd", set_command(RECORD_SOURCES + 3, 25),
                                  "--cmd", set_command(RECORD_SOURCES + 4, 0)}));
    EXPECT_EQ(wdg_route_matrix_get(matrix(0), 0), 19);
    EXPECT_EQ(wdg_route_matrix_get(matrix(0), 3), 24);  // "L"
    EXPECT_EQ(wdg_route_matrix_get(matrix(0), 4), 4);   // 0 stored: the track keeps its place

    click(button(0, "RECOVER"));
    for (int k = 0; k < 16; ++k) EXPECT_TRUE(device_has(uint16_t(RECORD_SOURCES + k), unsigned(k + 1))) << k;
}
