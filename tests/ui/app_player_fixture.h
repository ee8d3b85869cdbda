#pragma once
// The program and the simulator with a generated USB disk, on the media page.
#include <QCoreApplication>
#include <string>

#include "app_fixture.h"
#include "media/media.h"
#include "ui/kit/kdropdown.h"
#include "ui/screens/scr_brief_cont.h"
#include "ui/screens/scr_player_state.h"
#include "ui/widgets/wdg_bar.h"
#include "ui/widgets/wdg_image.h"
#include "ui/widgets/wdg_page_stack.h"
#include "ui/widgets/wdg_text_list.h"
#include "usb_disk.h"

class PlayerFixture : public AppFixture {
protected:
    static constexpr int SCAN_MS = 60000;
    static constexpr int STATUS_MS = 3000;

    static std::string disk_parent() { return QCoreApplication::applicationDirPath().toStdString() + "/usb"; }
    static std::string make_disk(const std::string& name, const UsbDiskShape& shape) {
        return usb_disk_make(disk_parent(), name, shape);
    }

    // Program and simulator (with extra options), connected, on the MEDIA tab.
    void start_on_player(std::vector<std::string> sim_options, const char* lang = "en") {
        ASSERT_NO_FATAL_FAILURE(start({sim_options}, lang));
        ASSERT_NO_FATAL_FAILURE(connect_to(0));
        click(tabs()->tabs[SCR_TAB_MEDIA]);
        ASSERT_NE(st(), nullptr);
    }
    static ScrPlayerState* st() { return scr_player_current(); }

    // Waits for the scan that the device's totals start, to its end.
    bool wait_scan() {
        if (!run_until([] { return media_scanning(); }, STATUS_MS)) return false;
        return run_until([] { return !media_scanning(); }, SCAN_MS);
    }
    bool wait_playing(uint32_t file_id) {
        return run_until([file_id] { return st()->playing_id == file_id && st()->playing; }, STATUS_MS);
    }

    // Presses and lets go on a row of a shown list.
    void tap_row(WdgList* list, int row) {
        layout();
        const QRect c = list->contentsRect();
        const int y = c.top() + list->offset + row * list->row_height + list->row_height / 2;
        KitPointer(*window_).click(in_window(list, QPoint(c.center().x(), y)));
        scr_param_frame_flush();
    }
    // Chooses a source in the drop-down as the user does.
    void choose_source(int option) {
        click(st()->source);
        ASSERT_TRUE(st()->source->is_open());
        click(st()->source->option_row(option));
    }
    static int shown_source() { return wdg_page_stack_visible_index(st()->stack); }
    static QString text_of(KLabel* l) { return l->text(); }
};
