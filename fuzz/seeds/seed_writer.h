#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Writes the seed files of each fuzz target below root/<target>/.
class SeedWriter {
public:
    explicit SeedWriter(std::filesystem::path root) : root_(std::move(root)) {}

    // The target's folder, made empty; a target without seeds still gets one.
    void start(const std::string& target);
    void add(const Bytes& input);
    bool ok() const { return ok_; }

private:
    std::filesystem::path root_;
    std::filesystem::path folder_;
    int count_ = 0;
    bool ok_ = true;
};

// One function per target, each writing the cases the unit tests use in that
// target's input form.
void frame_next_seeds(SeedWriter& w);
void text_messages_seeds(SeedWriter& w);
void listing_stream_seeds(SeedWriter& w);
void media_player_seeds(SeedWriter& w);
void sync_frames_seeds(SeedWriter& w);
void scene_transfer_seeds(SeedWriter& w);
void scene_file_seeds(SeedWriter& w);
void fat_read_seeds(SeedWriter& w);
void show_file_seeds(SeedWriter& w);
