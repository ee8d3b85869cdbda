/*
 * Resolves a path one element at a time, starting from a made-up entry for the root directory.
 * Each element is checked for forbidden characters and searched for in the directory that the
 * previous one named, and the entry found becomes the next place to search. The result tells a
 * missing last element from a missing directory on the way.
 */
#include "fat/fat_path.h"

#include <cstring>

#include "fat/dir_read.h"

namespace {

constexpr size_t MAX_ELEMENT = 255;

bool is_separator(char c) { return c == '/' || c == '\\'; }

char fold(char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; }

bool same_name(const char* element, size_t length, const char* name) {
    // The terminator test stops at a shorter name; the test after the loop refuses a longer one.
    for (size_t i = 0; i < length; ++i)
        if (name[i] == '\0' || fold(element[i]) != fold(name[i])) return false;
    return name[length] == '\0';
}

bool valid_element(const char* element, size_t length) {
    if (length > MAX_ELEMENT) return false;
    for (size_t i = 0; i < length; ++i) {
        // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for control characters.
        unsigned char c = static_cast<unsigned char>(element[i]);
        // The control character test also keeps a zero byte from strchr, which would match it with
        // the end of its list.
        if (c < 0x20 || std::strchr("\"*:<>?|", c) != nullptr) return false;
    }
    return true;
}

FatResult strip_drive(const FatVolume& volume, const char*& path) {
    // The empty path is tested first, so path[1] is read only when it exists.
    if (path[0] == '\0' || path[1] != ':') return FatResult::ok;
    if (path[0] != char('0' + volume.drive)) return FatResult::invalid_drive;
    path += 2;
    return FatResult::ok;
}

// Looks for one element in the directory that starts at `cluster`.
FatResult find_in(FatVolume& volume, uint32_t cluster, const char* element, size_t length, FatEntry& out, bool& found) {
    DirCursor cursor;
    found = false;
    FatResult opened = dir_cursor_open(volume, cursor, cluster);
    if (opened != FatResult::ok) return opened;
    for (;;) {
        bool end = false;
        FatResult result = dir_read_entry(volume, cursor, out, end);
        if (result != FatResult::ok || end) return result;
        // Dot entries are reported too, so "." and ".." in a path match the entries stored in a
        // subdirectory. Here out holds the last entry scanned, and is the answer only when found
        // is set.
        if (same_name(element, length, out.name) || same_name(element, length, out.short_name)) {
            found = true;
            return FatResult::ok;
        }
    }
}

}  // namespace

FatResult fat_path_find(FatVolume& volume, const char* path, FatEntry& out) {
    if (!volume.mounted) return FatResult::not_ready;
    FatResult result = strip_drive(volume, path);
    if (result != FatResult::ok) return result;
    out = FatEntry{};
    out.attributes = FAT_ATTR_DIRECTORY;
    for (;;) {
        while (is_separator(*path)) ++path;
        if (*path == '\0') return FatResult::ok;
        size_t length = 0;
        while (path[length] != '\0' && !is_separator(path[length])) ++length;
        // Elements are checked as they are reached, so a missing directory is reported before a
        // bad name behind it.
        if (!valid_element(path, length)) return FatResult::invalid_name;
        // In "a.txt/b" the element b has no directory to be in.
        if (!fat_entry_is_directory(out)) return FatResult::no_path;
        bool found = false;
        // The first cluster is passed by value, so the search may overwrite out.
        result = find_in(volume, out.first_cluster, path, length, out, found);
        if (result != FatResult::ok) return result;
        path += length;
        if (!found) {
            while (is_separator(*path)) ++path;
            // If x.png is missing from "res/x.png" the answer is no_file; if res is missing, more
            // path follows and it is no_path. Trailing separators do not count as more.
            return *path == '\0' ? FatResult::no_file : FatResult::no_path;
        }
    }
}
