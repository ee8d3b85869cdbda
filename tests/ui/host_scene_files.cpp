// Scene-file dialogs: what is written, what becomes the pending import text,
// and the hand-over between the file thread and the UI thread.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "core/scene_file_cipher.h"
#include "ui/platform/linux/scene_file_dialogs.h"

namespace {

// A file that cannot be opened reads as an empty string, so a comparison with expected content
// fails without a separate check.
std::string read_bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the file is complete when the
// function returns.
void write_bytes(const std::string& path, std::string bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string scrambled(std::string text) {
    // Changes the text in place; the parameter is a copy, so the caller's string stays readable
    // for later comparison.
    scene_file_xor(text);
    return text;
}

class SceneFilesTest : public testing::Test {
protected:
    SceneFilesTest() : dir_(testing::TempDir() + "scene_files/") {
        std::filesystem::create_directories(dir_);
        // The pending text outlives a single test. Taking it here and again in the destructor
        // drops what is left, so each test starts with none.
        scene_file_take_pending();
    }
    ~SceneFilesTest() override { scene_file_take_pending(); }

    // The dialog the last call opened over the owner.
    QFileDialog* dialog() {
        auto dialogs = owner_.findChildren<QFileDialog*>();
        // Earlier dialogs may still be children of the owner; the last one in the list is the
        // newest.
        return dialogs.isEmpty() ? nullptr : dialogs.last();
    }
    // Chooses a file in the open dialog and waits for the file thread.
    void choose(const std::string& path) {
        pick(path);
        QThreadPool::globalInstance()->waitForDone();
    }
    void pick(const std::string& path) {
        QFileDialog* d = dialog();
        ASSERT_NE(d, nullptr);
        d->selectFile(QString::fromStdString(path));
        // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the call
        // through the base still runs the file dialog's own version.
        static_cast<QDialog*>(d)->accept();  // as the dialog's own button does
    }

    std::string dir_;
    QWidget owner_;
};

TEST_F(SceneFilesTest, SaveWritesTheScrambledTextWithTheScnExtension) {
    const std::string text = "{\"code\":\"0xE001\",\"type\":\"0x21\"}";
    // A leftover from an earlier run could bring up the overwrite question or let the comparison
    // pass on old content.
    std::filesystem::remove(dir_ + "export.scn");
    scene_file_save(text, &owner_);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog()->nameFilters(), (QStringList{"SCN Files (*.scn)", "All Files (*)"}));
    choose(dir_ + "export");
    EXPECT_EQ(read_bytes(dir_ + "export.scn"), scrambled(text));
    EXPECT_FALSE(scene_file_take_pending().has_value());
}

TEST_F(SceneFilesTest, SaveOverAnExistingFileAsksFirst) {
    write_bytes(dir_ + "old.scn", "keep me");
    scene_file_save("new text", &owner_);
    bool asked = false;
    // Queued before choose(), because the question blocks inside accept() until it is answered. If
    // no question is open, asked stays false and the test fails below.
    QTimer::singleShot(0, [&asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        asked = true;
        box->button(QMessageBox::No)->click();
    });
    choose(dir_ + "old.scn");
    EXPECT_TRUE(asked);
    EXPECT_EQ(read_bytes(dir_ + "old.scn"), "keep me");
}

TEST_F(SceneFilesTest, OpenMakesTheUnscrambledFileThePendingTextOnce) {
    write_bytes(dir_ + "scene.scn", scrambled("{\"scenes\":[]}"));
    scene_file_open(&owner_);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->fileMode(), QFileDialog::ExistingFile);
    // pick() and not choose(): waiting for the thread here would leave nothing to poll for.
    pick(dir_ + "scene.scn");

    // The UI thread polls as the scene page does while the file thread reads.
    std::optional<std::string> taken;
    // The time limit turns a hand-over that does not happen into a failed check instead of a hang.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!taken && std::chrono::steady_clock::now() < give_up) {
        taken = scene_file_take_pending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(taken, "{\"scenes\":[]}");
    EXPECT_FALSE(scene_file_take_pending().has_value());
}

TEST_F(SceneFilesTest, EmptyFileGivesAnEmptyTextAndALaterOpenReplacesAnEarlierOne) {
    write_bytes(dir_ + "empty.scn", "");
    write_bytes(dir_ + "first.scn", scrambled("first"));
    write_bytes(dir_ + "second.scn", scrambled("second"));

    scene_file_open(&owner_);
    choose(dir_ + "empty.scn");
    // Needs an optional that holds a value: an empty file is still a file that was opened, unlike
    // nothing pending.
    EXPECT_EQ(scene_file_take_pending(), "");

    scene_file_open(&owner_);
    choose(dir_ + "first.scn");
    // The first text is deliberately not taken in between, so this shows that there is one pending
    // slot and not a queue.
    scene_file_open(&owner_);
    choose(dir_ + "second.scn");
    EXPECT_EQ(scene_file_take_pending(), "second");
}

TEST_F(SceneFilesTest, CancelledOpenLeavesThePendingTextAlone) {
    write_bytes(dir_ + "kept.scn", scrambled("kept"));
    scene_file_open(&owner_);
    choose(dir_ + "kept.scn");

    scene_file_open(&owner_);
    dialog()->reject();
    // Gives any read started by mistake time to finish, so that it would show in the check that
    // follows.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(scene_file_take_pending(), "kept");
}

}  // namespace
