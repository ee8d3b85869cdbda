/*
 * Builds a tree of placeholder audio files: each folder is created, then each empty file, which is
 * stretched to its playing length without writing audio. The first failed step returns "" and
 * leaves what was already made on disk.
 */
#include "usb_disk.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

constexpr long BYTES_PER_SECOND = 16000;  // what the simulator takes for 128 kbit/s

std::string folder_name(int f) {
    char name[64];
    std::snprintf(name, sizeof name, f % 5 == 4 ? "现场录音 %03d" : "Album %03d", f);
    return name;
}

std::string file_name(int f, int i) {
    char name[256];
    if (i == 0)
        std::snprintf(name, sizeof name, "%03d-%02d A very long title of a recording that goes on and on, "
                      "live at the hall with the orchestra and the choir, remastered edition, "
                      "extended mix with every encore played that night (%d).mp3", f, i, f);
    else if (i % 5 == 4)
        std::snprintf(name, sizeof name, "%03d-%02d 歌曲 第%d首.wav", f, i, i);
    else
        std::snprintf(name, sizeof name, "%03d-%02d Track.mp3", f, i);
    return name;
}

}  // namespace

std::string usb_disk_make(const std::string& parent, const std::string& name, const UsbDiskShape& shape) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root = fs::path(parent) / name;
    fs::remove_all(root, ec);
    for (int f = 0; f < shape.folders; ++f) {
        const fs::path folder = root / folder_name(f);
        // create_directories is also false for a folder that already exists, so one left behind by
        // remove_all ends the build.
        if (!fs::create_directories(folder, ec)) return "";
        for (int i = 0; i < shape.files_per_folder; ++i) {
            const fs::path file = folder / file_name(f, i);
            // The temporary stream creates the file and closes it again; resize_file needs an
            // existing file.
            if (!std::ofstream(file)) return "";
            // The default 50 seconds give 50 * 16000 = 800000 bytes.
            fs::resize_file(file, uintmax_t(shape.seconds * BYTES_PER_SECOND), ec);
            if (ec) return "";
        }
    }
    return root.string();
}
