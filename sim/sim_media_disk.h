#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

// A snapshot of the USB disk: a real directory read once when plugged. Each
// folder lists its audio files and subfolders sorted by name; every item has
// an id derived from its path, stable for as long as the path exists (the
// root is id 0). Files are numbered in play order: depth first, in item order.
// The walk is bounded: at most SIM_DISK_FOLDER_ITEMS items per folder (the first
// by name), folders down to SIM_DISK_DEPTH levels below the root (deeper ones
// show empty), SIM_DISK_ENTRIES items in all; symlinked folders are skipped.

constexpr size_t SIM_DISK_FOLDER_ITEMS = 1000;
constexpr int SIM_DISK_DEPTH = 16;
constexpr size_t SIM_DISK_ENTRIES = 65535;

struct SimMediaEntry {
    std::string name;
    uint32_t id = 0;
    uint16_t index = 0;  // item index in its folder
    bool file = false;
    bool last = false;          // the last item of its folder
    uint8_t format = 0;         // files: 1 MP3, 2 WAV, 3 WMA, 4 APE, 5 FLAC, 0 other
    uint32_t seconds = 0;       // files: playing time
    size_t track = 0;           // files: number in play order, from 1
    std::vector<size_t> items;  // folders: entry numbers of the items in order
};

class SimMediaDisk {
public:
    void load(const std::string& root);  // replaces what was there
    void clear();

    // Entries stay valid until the next load or clear.
    const SimMediaEntry* find(uint32_t id) const;
    const SimMediaEntry* item(const SimMediaEntry& folder, size_t index) const;
    const SimMediaEntry* track(size_t number) const;  // 1..track_count
    size_t track_count() const { return tracks_.size(); }

private:
    struct Candidate {
        std::string name;
        bool file = false;
        uintmax_t size = 0;
    };

    void read_folder(size_t folder, const std::filesystem::path& path, const std::string& relative, int depth);
    std::vector<Candidate> read_candidates(const std::filesystem::path& path);
    size_t add_entry(const Candidate& candidate, const std::string& relative);
    uint32_t unique_id(const std::string& relative) const;

    std::vector<SimMediaEntry> entries_;
    std::unordered_map<uint32_t, size_t> by_id_;
    std::vector<size_t> tracks_;
    size_t reads_left_ = 0;  // directory entries the walk may still look at
};
