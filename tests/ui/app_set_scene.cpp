// The scene manager against the simulator: recall and store with their
// progress ticks, the device's scene keys, and scenes moved out to a file and
// back in through the file dialogs.
#include <QApplication>
#include <QFileDialog>
#include <QThreadPool>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app_set_pages_fixture.h"
#include "core/scene_file.h"
#include "core/scene_file_cipher.h"
#include "core/scene_store.h"
#include "core/show_scenes.h"
#include "core/slots.h"
#include "ui/screens/scr_show.h"
#include "ui/screens/set_scene_files.h"
#include "ui/screens/set_scene_progress.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_toast.h"

namespace {

constexpr int RESULT_WAIT_MS = 12000;  // the 10th tick and a margin
constexpr uint16_t MARK_SLOT = 80;     // a slot the scenes carry

// Reads the file's bytes unchanged, which binary mode guarantees. A file that can't be opened
// gives an empty string rather than a failure, so callers check that it exists first.
std::string read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

// Each test calls open() first. It starts the program with its simulator and sets page_, beneath
// which button() and row() search; file dialogs are looked for under window_ instead.
class SetSceneTest : public AppSetPagesFixture {
protected:
    // Slot 80 gets 4321 before the page is shown, the mark that the export test later looks for in
    // the file. A fatal assertion leaves only this function, so tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void open(std::vector<std::string> sim_options = {}) {
        sim_options.insert(sim_options.end(), {"--cmd", "set 2971 0", "--cmd", "set 80 4321"});
        ASSERT_NO_FATAL_FAILURE(start_with(sim_options));
        page_ = show_settings_page(SCR_PAGE_SET_SCENE);
        ASSERT_NE(page_, nullptr);
    }
    WdgButton* button(const char* text) { return button_with<WdgButton>(page_, text); }
    // Finds a scene's row by the number its label starts with, counted from 1. The prefix includes
    // the bracket, so 1 looks for "1) " and does not match "10) ". With no match it records a
    // failure and returns null.
    KObject* row(int n) {
        const QString prefix = QString::number(n) + ") ";
        for (KLabel* l : page_->findChildren<KLabel*>())
            if (l->text().startsWith(prefix)) return qobject_cast<KObject*>(l->parentWidget());
        ADD_FAILURE() << "no row " << n;
        return nullptr;
    }
    void choose_row(int n) {
        click(row(n));
        ASSERT_TRUE(row(n)->is_checked());
    }
    // Takes the last dialog found, as an earlier one may still be a child of the window. Null
    // means that none is there, which the silent export test relies on.
    QFileDialog* dialog() {
        auto dialogs = window_->findChildren<QFileDialog*>();
        return dialogs.isEmpty() ? nullptr : dialogs.last();
    }
    // Picks path in the open file dialog and waits for its file thread.
    void pick(const std::string& path) {
        QFileDialog* d = dialog();
        ASSERT_NE(d, nullptr);
        // A focused name field would keep its text: the dialog takes the file as typed.
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        d->selectFile(QString::fromStdString(path));
        // QFileDialog's own accept() is protected, while QDialog's is public. The cast makes the
        // call possible, and being virtual it still runs the file dialog's version.
        static_cast<QDialog*>(d)->accept();
        // This waits for the pool's threads only. What they hand back to the window may still need
        // the event loop, so callers go on to wait for a toast or a file.
        QThreadPool::globalInstance()->waitForDone();
    }
    // The folder is shared by the tests and is not emptied between runs, so a file found there may
    // be an old one.
    std::string folder() {
        const std::string dir = testing::TempDir() + "set_scene/";
        std::filesystem::create_directories(dir);
        return dir;
    }
    unsigned sim_frames(int type) { return sim().traffic().frames_of(type); }

    KObject* page_ = nullptr;
};

TEST_F(SetSceneTest, ButtonsWithoutARowAskForOneAndSendNothing) {
    ASSERT_NO_FATAL_FAILURE(open());
    for (const char* name : {"CALL", "SAVE", "EXPORT"}) {
        click(button(name));
        EXPECT_TRUE(top_texts().contains("Please select a scene!")) << name;
    }
    // Gives a frame sent by mistake time to reach the simulator. The counts are unsigned, so their
    // sum is 0 only if none of the three types arrived.
    run_for(100);
    EXPECT_EQ(sim_frames(1) + sim_frames(17) + sim_frames(90), 0u);
}

TEST_F(SetSceneTest, RecallConfirmedAfterTwoSecondsShowsItsResultAtTheFifthTick) {
    ASSERT_NO_FATAL_FAILURE(open());
    choose_row(2);
    sim().command("silence 1000");  // the first try is lost, the second, 2 s later, is answered
    QElapsedTimer since;
    // Started before the click, so time spent in the click can only lengthen what is measured and
    // the lower limits below still hold.
    since.start();
    click(button("CALL"));
    EXPECT_TRUE(top_texts().contains("CALLING SCENE 2..."));
    ASSERT_TRUE(run_until([] { return scene_call_done; }, RESULT_WAIT_MS));
    // The second try goes out 2 s after the first; 1900 leaves 100 ms for timers that fire early.
    EXPECT_GE(since.elapsed(), 1900);
    // The device has confirmed by now, yet the toast still shows progress: the result waits for
    // its tick and not for the answer.
    EXPECT_TRUE(top_texts().contains("CALLING SCENE 2..."));
    ASSERT_TRUE(top_shows("CALL SUCCESS!", RESULT_WAIT_MS));
    EXPECT_GE(since.elapsed(), 4500);  // timers may fire a little early
    EXPECT_TRUE(run_until([] { return top_texts().isEmpty(); }, 3000));
}

TEST_F(SetSceneTest, CallAndSceneKeysDoNothingWhileASaveShowsProgress) {
    ASSERT_NO_FATAL_FAILURE(open());
    choose_row(4);
    click(button("SAVE"));
    EXPECT_TRUE(top_texts().contains("SAVING TO SCENE 4..."));
    // The device has confirmed the save but the count still runs. The button, the surface key and
    // the direct call are all tried in this stretch, where a check of the confirmation alone would
    // let them through.
    ASSERT_TRUE(run_until([] { return scene_save_done; }, 3000));
    click(button("CALL"));
    sim().command("key 55");  // the surface's scene 2 key
    run_for(300);
    // The argument counts scenes from 0, so 1 means scene 2, the same scene as the key above.
    // False means that the call was refused.
    EXPECT_FALSE(set_scene_call(1));
    EXPECT_TRUE(top_texts().contains("SAVING TO SCENE 4..."));
    EXPECT_EQ(sim_frames(1), 0u);
    ASSERT_TRUE(top_shows("SAVE SUCCESS!", RESULT_WAIT_MS));

    // Once the count stopped the next may start: the device's key recalls scene 2.
    sim().command("key 55");
    ASSERT_TRUE(top_shows("CALLING SCENE 2...", 3000));
    // The recall also moves the choice: row 4 was chosen for the save, and the key selects row 2.
    EXPECT_TRUE(row(2)->is_checked());
}

TEST_F(SetSceneTest, RenameShowsAndStoresTheNewName) {
    ASSERT_NO_FATAL_FAILURE(open());
    choose_row(6);
    click(button("RENAME"));
    enter_text("Chorus");
    EXPECT_EQ(row(6)->findChild<KLabel*>()->text(), "6) Chorus");
    EXPECT_STREQ(dc_scene_name(6), "Chorus");
    // The pending writes count from 0 while dc_scene_name() takes the scene's number, so 5 here
    // and 6 above are the same scene. No longer pending means that the name's write is finished.
    EXPECT_TRUE(run_until([] { return !dc_scene_name_writes().pending(5); }, 3000));
}

TEST_F(SetSceneTest, ExportFromASilentDeviceFailsAboutThreeSecondsAfterTheStart) {
    ASSERT_NO_FATAL_FAILURE(open());
    choose_row(5);
    // The silence outlasts the 6 s wait below, so a late answer can't rescue the export.
    sim().command("silence 20000");
    QElapsedTimer since;
    since.start();
    click(button("EXPORT"));
    EXPECT_TRUE(top_texts().contains("EXPORT FROM SCENE 5..."));
    ASSERT_TRUE(top_shows("EXPORT SCENE FAIL!", 6000));
    EXPECT_GE(since.elapsed(), 2700);
    // The dialog comes only after the scene has been read, so a failed export must not ask for a
    // file name.
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(SetSceneTest, ExportedFileImportsIntoAnotherScene) {
    ASSERT_NO_FATAL_FAILURE(open());
    choose_row(3);
    click(button("SAVE"));  // scene 3 holds slot 80 = 4321
    ASSERT_TRUE(top_shows("SAVE SUCCESS!", RESULT_WAIT_MS));
    ASSERT_TRUE(run_until([] { return top_texts().isEmpty(); }, 3000));

    const std::string path = folder() + "scene3";
    // A file left by an earlier run would satisfy the wait for the new one at once. The name is
    // picked without its ending, and the program is expected to add ".scn".
    std::filesystem::remove(path + ".scn");
    click(button("EXPORT"));
    ASSERT_TRUE(top_shows("EXPORT SCENE SUCCESS!", 10000));
    ASSERT_NO_FATAL_FAILURE(pick(path));
    ASSERT_TRUE(run_until([&] { return std::filesystem::exists(path + ".scn"); }, 3000));
    std::string text = read_file(path + ".scn");
    // Works in place and undoes itself: the same function turns built text into file bytes in the
    // refused files test and turns the bytes back into text here.
    scene_file_xor(text);
    auto read = std::make_unique<SceneTransfer>();
    ASSERT_EQ(scene_file_parse(text.data(), text.size(), *read), SceneFileResult::OK);
    EXPECT_EQ(read->values[MARK_SLOT], 4321);

    // The live mix moves away from 4321, so finding that value again at the end proves that it
    // came from the imported scene.
    dc_set_notify(MARK_SLOT, 5);
    ASSERT_TRUE(device_has(MARK_SLOT, 5));
    choose_row(9);
    click(button("IMPORT"));
    ASSERT_NO_FATAL_FAILURE(pick(path + ".scn"));
    ASSERT_TRUE(top_shows("IMPORT SCENE SUCCESS!", 10000));
    EXPECT_EQ(sim_frames(92), 1u);
    // The names are read again: scene 9 took scene 3's with the file.
    EXPECT_TRUE(run_until([&] { return row(9)->findChild<KLabel*>()->text() == "9) Scene3"; }, 5000));

    ASSERT_TRUE(set_scene_call(8));  // scene 9 now holds the exported mix
    EXPECT_TRUE(run_until([] { return dc_get(MARK_SLOT) == 4321; }, 10000));
}

TEST_F(SetSceneTest, RefusedFilesAndASilentDeviceWriteNothingIntoTheScene) {
    ASSERT_NO_FATAL_FAILURE(open());
    auto scene = std::make_unique<SceneTransfer>();
    const std::string good = scene_file_build(*scene, 1);
    std::string edited = good;
    // The searched text is 8 characters long, so 12 past its start is the fifth character of the
    // data. Flipping the lowest bit turns a '0' into '1' and leaves the text well formed, so only
    // the check can tell.
    edited[edited.find("\"data\":\"") + 12] ^= 1;  // a value digit, the check not made right
    std::string other = good;
    // Both codes have six characters, so the rest of the text keeps its place and only the device
    // code differs.
    other.replace(other.find("0xE001"), 6, "0xE002");
    struct Refused {
        const char* name;
        std::string text;
        const char* toast;
    };
    const Refused files[] = {
        {"cut", good.substr(0, 100), "WRONG SCENE FILE!"},
        {"other", other, "WRONG DEVICE CODE!"},
        {"edited", edited, "IMPORT FAIL!"},
    };
    choose_row(7);
    for (const Refused& f : files) {
        std::string bytes = f.text;
        scene_file_xor(bytes);
        const std::string path = folder() + f.name + ".scn";
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // the dialog opens the file.
        std::ofstream(path, std::ios::binary) << bytes;
        click(button("IMPORT"));
        ASSERT_NO_FATAL_FAILURE(pick(path));
        EXPECT_TRUE(top_shows(f.toast, 3000)) << f.name;
        // Takes the message away before the next round, so its toast can't be mistaken for this
        // one or stand in the way of the next click.
        wdg_toast_hide();
    }
    EXPECT_EQ(sim_frames(91), 0u);

    std::string bytes = good;
    scene_file_xor(bytes);
    std::ofstream(folder() + "good.scn", std::ios::binary) << bytes;
    sim().command("silence 20000");
    click(button("IMPORT"));
    ASSERT_NO_FATAL_FAILURE(pick(folder() + "good.scn"));
    // An intact file gets past the checks that stopped the other three, so the failure that
    // follows comes from the silent device and not from the file.
    ASSERT_TRUE(top_shows("IMPORT TO SCENE 7...", 1000));
    ASSERT_TRUE(top_shows("IMPORT SCENE FAIL!", 6000));
    EXPECT_EQ(sim_frames(92), 0u);
}

// The scene transfers serve one job at a time: a show's scene read and a scene
// export never share the transfer buffer.
TEST_F(SetSceneTest, AShowsScenesAndASceneExportNeverRunTogether) {
    ASSERT_NO_FATAL_FAILURE(open());
    // Replaces the host's save dialog, so a finished show save opens nothing that would hold up
    // the test.
    scr_hooks.show_file_save = [](const std::string&) {};
    choose_row(3);
    click(button("EXPORT"));
    ASSERT_TRUE(set_scene_export_running());
    scr_show_save();
    EXPECT_FALSE(show_scenes_running()) << "a show save during an export";
    ASSERT_TRUE(top_shows("EXPORT SCENE SUCCESS!", 10000));
    // The success toast and the end of the job are separate events. The show save below would be
    // refused while the export still counts as running.
    ASSERT_TRUE(run_until([] { return !set_scene_export_running(); }, 3000));

    scr_show_save();
    ASSERT_TRUE(show_scenes_running());
    // Started directly rather than by the button, so the refusal has to come from the export
    // itself.
    set_scene_export_start(3);
    EXPECT_FALSE(set_scene_export_running()) << "an export during a show's scene read";
    EXPECT_TRUE(run_until([] { return !show_scenes_running(); }, 30000));
}
