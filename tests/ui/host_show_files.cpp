// Show-file dialogs: the text is written as it is under the ".kshow" name, and
// an opened file reaches the program from the file thread: a good show joins
// the store and the local changes, a damaged one changes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QThreadPool>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/dc_store.h"
#include "core/local_mix.h"
#include "core/show_file.h"
#include "core/show_store.h"
#include "core/sync.h"
#include "ui/platform/linux/show_file_dialogs.h"

namespace {

constexpr uint16_t SLOT = 76;

std::string read_bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ShowFilesTest : public testing::Test {
protected:
    ShowFilesTest() : dir_(testing::TempDir() + "show_files/") {
        std::filesystem::create_directories(dir_);
        dc_load_defaults();
        sync_init();
    }

    QFileDialog* dialog() {
        auto dialogs = owner_.findChildren<QFileDialog*>();
        return dialogs.isEmpty() ? nullptr : dialogs.last();
    }
    // Chooses a file in the open dialog, waits for the file thread and takes
    // what it handed to the UI thread.
    void choose(const std::string& path) {
        QFileDialog* d = dialog();
        ASSERT_NE(d, nullptr);
        d->selectFile(QString::fromStdString(path));
        static_cast<QDialog*>(d)->accept();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
    std::string show_text() {
        auto show = show_new();
        show_from_store(*show);
        show->values[SLOT] = 0x1234;
        return show_file_build(*show);
    }

    std::string dir_;
    QWidget owner_;
};

}  // namespace

TEST_F(ShowFilesTest, SaveWritesTheTextUnderTheKshowName) {
    const std::string text = show_text();
    std::filesystem::remove(dir_ + "gig.kshow");
    show_file_save(text, &owner_);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog()->nameFilters(), (QStringList{"Show Files (*.kshow)", "All Files (*)"}));
    choose(dir_ + "gig");
    EXPECT_EQ(read_bytes(dir_ + "gig.kshow"), text);
}

TEST_F(ShowFilesTest, AnOpenedShowReachesTheProgramOnlyWhenItIsWhole) {
    const std::string good = show_text();
    struct Case {
        const char* name;
        std::string bytes;
        bool taken;
    } cases[] = {
        {"empty", "", false},
        {"truncated", good.substr(0, good.size() / 3), false},
        {"whole", good, true},
    };
    for (const Case& c : cases) {
        const std::string path = dir_ + c.name + ".kshow";
        std::ofstream(path, std::ios::binary) << c.bytes;
        show_file_open(&owner_);
        choose(path);
        EXPECT_EQ(dc_get(SLOT) == 0x1234, c.taken) << c.name;
        EXPECT_EQ(local_mix().empty(), !c.taken) << c.name;
    }
}
