/*
 * Stores each input as a numbered file, from seed_000 on, in the folder start() chose.
 */
#include "seed_writer.h"

#include <cstdio>
#include <fstream>

void SeedWriter::start(const std::string& target) {
    folder_ = root_ / target;
    count_ = 0;
    // Removes an earlier run's seeds, so a shorter set leaves none behind.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
}

void SeedWriter::add(const Bytes& input) {
    char name[16];
    std::snprintf(name, sizeof name, "seed_%03d", count_++);
    std::ofstream out(folder_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(input.data()), std::streamsize(input.size()));
    ok_ = ok_ && bool(out);
}
