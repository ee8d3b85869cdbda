/*
 * Walks a directory tree into one flat vector in which entry 0 is the root and a folder refers to
 * its items by position. load clears the old state, then read_folder lists a directory through
 * read_candidates, appends its items through add_entry and only then numbers files and descends
 * into subfolders. by_id_ leads from a path-derived id to a position, and tracks_ holds the
 * positions of files in play order. Positions survive the vector growing during the walk, which
 * pointers would not.
 */
#include "sim/sim_media_disk.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr size_t DIRECTORY_READS = size_t{1} << 20;  // over the whole walk
constexpr uintmax_t BYTES_PER_SECOND = 16000;        // 128 kbit/s
constexpr uint32_t LONGEST_SECONDS = 255 * 60 + 59;  // what the status fields can carry

struct Extension {
    const char* text;
    uint8_t format;
};
constexpr Extension AUDIO_EXTENSIONS[] = {{"mp3", 1},  {"wav", 2}, {"wma", 3}, {"ape", 4},
                                          {"flac", 5}, {"aac", 0}, {"m4a", 0}, {"ogg", 0}};

char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Folds only a, so b must already be in lower case.
bool same_text_folded(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i)
        if (fold(a[i]) != b[i]) return false;
    // Both texts must end together: "mp" and "mp3x" both fail against "mp3".
    return i == a.size() && b[i] == '\0';
}

// The format index of an audio file name, or -1 for any other name.
int audio_format(const std::string& name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return -1;
    // Only the text after the last dot counts: "a.b.MP3" gives format 1, while "song." leaves an
    // empty extension that matches nothing.
    const std::string extension = name.substr(dot + 1);
    for (const Extension& e : AUDIO_EXTENSIONS)
        if (same_text_folded(extension, e.text)) return e.format;
    return -1;
}

// Names compare without regard to ASCII case, then byte by byte.
bool name_before(const std::string& a, const std::string& b) {
    const auto folded_less = [](char x, char y) {
        return static_cast<unsigned char>(fold(x)) < static_cast<unsigned char>(fold(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), folded_less)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), folded_less)) return false;
    // Names that differ only in case fall back to byte order, "A.mp3" before "a.mp3", so the
    // result does not depend on the order the directory is read in.
    return a < b;
}

uint32_t fnv1a(const std::string& text) {
    uint32_t hash = 2166136261u;
    // The cast keeps bytes from 0x80 up from being sign-extended into the high bits of the hash.
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

// Estimates playing time from size alone: 480000 bytes give 30 s, an empty file gives 1 s, and the
// cap is 15359 s. Clamping comes before the cast so that a huge size cannot be truncated to a
// small one.
uint32_t seconds_of(uintmax_t size) {
    return static_cast<uint32_t>(std::clamp<uintmax_t>(size / BYTES_PER_SECOND, 1, LONGEST_SECONDS));
}

}  // namespace

void SimMediaDisk::clear() {
    // The root exists even on an empty disk, so id 0 can be found after clear and read_folder can
    // start at entry 0.
    entries_.assign(1, SimMediaEntry{});
    by_id_.clear();
    by_id_.emplace(0, 0);
    tracks_.clear();
}

void SimMediaDisk::load(const std::string& root) {
    clear();
    // One budget is shared by the whole recursion, so it is set here and not per folder.
    reads_left_ = DIRECTORY_READS;
    read_folder(0, fs::path(root), std::string(), 0);
}

const SimMediaEntry* SimMediaDisk::find(uint32_t id) const {
    const auto it = by_id_.find(id);
    return it == by_id_.end() ? nullptr : &entries_[it->second];
}

const SimMediaEntry* SimMediaDisk::item(const SimMediaEntry& folder, size_t index) const {
    return index < folder.items.size() ? &entries_[folder.items[index]] : nullptr;
}

const SimMediaEntry* SimMediaDisk::track(size_t number) const {
    // Number 0 must be refused before the subtraction, which would wrap.
    return number >= 1 && number <= tracks_.size() ? &entries_[tracks_[number - 1]] : nullptr;
}

// Appends all items of the folder first, then visits them in order. relative is empty for the root
// and otherwise ends in "/", so ids are hashed from texts such as "Music/a.mp3".
void SimMediaDisk::read_folder(size_t folder, const fs::path& path, const std::string& relative, int depth) {
    for (const Candidate& candidate : read_candidates(path)) {
        // entries_ also counts the root, so this test still lets in exactly SIM_DISK_ENTRIES
        // items.
        if (entries_.size() > SIM_DISK_ENTRIES) break;
        const size_t entry = add_entry(candidate, relative + candidate.name);
        entries_[entry].index = static_cast<uint16_t>(entries_[folder].items.size());
        entries_[folder].items.push_back(entry);
    }
    // Marked after the loop because the entry limit may end the list early.
    if (!entries_[folder].items.empty()) entries_[entries_[folder].items.back()].last = true;
    // A reference to the items would dangle once the recursion makes entries_ reallocate.
    const std::vector<size_t> items = entries_[folder].items;  // the walk below grows entries_
    for (const size_t entry : items) {
        if (entries_[entry].file) {
            tracks_.push_back(entry);
            entries_[entry].track = tracks_.size();
        } else if (depth < SIM_DISK_DEPTH) {
            const std::string name = entries_[entry].name;
            read_folder(entry, path / name, relative + name + "/", depth + 1);
        }
    }
}

// The audio files and real folders of one directory, the first by name order only.
std::vector<SimMediaDisk::Candidate> SimMediaDisk::read_candidates(const fs::path& path) {
    std::vector<Candidate> kept;  // a max-heap by name while reading
    const auto by_name = [](const Candidate& a, const Candidate& b) { return name_before(a.name, b.name); };
    std::error_code ec;
    fs::directory_iterator it(path, ec);
    // Skipped entries use up the budget too, since the decrement sits in the loop header. A
    // directory that cannot be opened yields an empty list.
    for (; !ec && it != fs::directory_iterator() && reads_left_ > 0; it.increment(ec), --reads_left_) {
        std::error_code status_ec;
        // Does not follow links, so a link to a folder is not taken as a directory and fails the
        // regular-file test below. This keeps the walk out of link cycles.
        const fs::file_status own = it->symlink_status(status_ec);
        if (status_ec) continue;
        Candidate candidate{it->path().filename().string(), !fs::is_directory(own), 0};
        if (candidate.file) {
            // A link to a regular file is accepted, judged by the link's own name.
            const fs::file_status target = fs::is_symlink(own) ? it->status(status_ec) : own;
            if (status_ec || !fs::is_regular_file(target) || audio_format(candidate.name) < 0) continue;
            const uintmax_t size = it->file_size(status_ec);
            candidate.size = status_ec ? 0 : size;
        }
        kept.push_back(std::move(candidate));
        std::push_heap(kept.begin(), kept.end(), by_name);
        // Dropping the greatest name whenever the limit is passed leaves the first names in order,
        // with at most one extra held at a time.
        if (kept.size() > SIM_DISK_FOLDER_ITEMS) {
            std::pop_heap(kept.begin(), kept.end(), by_name);
            kept.pop_back();
        }
    }
    std::sort_heap(kept.begin(), kept.end(), by_name);
    return kept;
}

size_t SimMediaDisk::add_entry(const Candidate& candidate, const std::string& relative) {
    SimMediaEntry entry;
    entry.name = candidate.name;
    // Must run before the entry is registered, or the id would collide with itself.
    entry.id = unique_id(relative);
    entry.file = candidate.file;
    if (entry.file) {
        entry.format = static_cast<uint8_t>(audio_format(candidate.name));
        entry.seconds = seconds_of(candidate.size);
    }
    entries_.push_back(std::move(entry));
    by_id_.emplace(entries_.back().id, entries_.size() - 1);
    return entries_.size() - 1;
}

// The path's hash, moved on past ids already given (and past the root's 0).
uint32_t SimMediaDisk::unique_id(const std::string& relative) const {
    // If the hash is already taken the next free number is used, so among colliding paths the one
    // added first keeps the plain hash. Stepping past 0xFFFFFFFF wraps to 0, which the root holds,
    // and goes on to 1.
    uint32_t id = fnv1a(relative);
    while (by_id_.count(id) != 0) ++id;
    return id;
}
