// The library scanner walks the simulator's USB disk, a real folder tree.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "media/media.h"
#include "program_fixture.h"

namespace {

// The callbacks capture nothing, so what they report lands here. The reason starts at -1 because 0
// is a valid reason: any value from 0 up means the scan has ended.
std::vector<std::string> found;
int finished_reason = -1, finished_count = -1;
bool attached = false;

// A USB disk: ROOT{a.mp3, notes.txt, Live{Set 1{intro.mp3, 中文.wav}, empty{}}, z.flac}
std::string make_disk() {
    const char* tmp = getenv("TMPDIR");
    std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/usb_XXXXXX";
    // mkdtemp replaces the six X in place, so dir holds the real path from here on. An empty
    // result tells the test that no disk was made.
    if (!mkdtemp(dir.data())) return "";
    namespace fs = std::filesystem;
    fs::create_directories(fs::path(dir) / "Live" / "Set 1");
    fs::create_directories(fs::path(dir) / "Live" / "empty");
    // Four audio files in two folders, and notes.txt, which the scan must pass over.
    for (const char* f : {"a.mp3", "notes.txt", "Live/Set 1/intro.mp3", "Live/Set 1/中文.wav", "z.flac"})
        std::ofstream(fs::path(dir) / f) << std::string(4096, 'x');
    return dir;
}

}  // namespace

TEST_F(ProgramTest, ScannerListsEveryAudioFileOfTheDisk) {
    std::string disk = make_disk();
    ASSERT_FALSE(disk.empty());
    start({"--usb", disk});
    media_callbacks cb{};
    cb.disk_attached = [] { attached = true; };
    cb.file_found = [](const media_node* folder, const char* name, uint32_t, int, bool) {
        found.push_back(std::string(folder->name) + "/" + name);
    };
    cb.scan_finished = [](int count, int reason) { finished_count = count, finished_reason = reason; };
    media_register(cb);
    ASSERT_TRUE(loop->run_until([] { return attached; }, 3000)) << "no status with the disk";

    media_scan_start();
    ASSERT_TRUE(loop->run_until([] { return finished_reason >= 0; }, 15000));
    EXPECT_EQ(finished_reason, 0);
    EXPECT_EQ(finished_count, 4);
    // The order counts too: the root's files come before those of the deeper folder. A file
    // carries only the name of its own folder, "Set 1" and not "Live/Set 1", and "empty" adds no
    // entry.
    EXPECT_EQ(found, (std::vector<std::string>{"ROOT/a.mp3", "ROOT/z.flac", "Set 1/intro.mp3", "Set 1/中文.wav"}));
    // No folder nodes may be left once the scan has finished.
    EXPECT_EQ(media_node_count(), 0);
    std::filesystem::remove_all(disk);
}
