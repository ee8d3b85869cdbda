#pragma once
#include <cstddef>

// key=value lines inside frames: type 57 queries, type 58 commands.

void text_query(const char* text);    // type 57
void text_command(const char* text);  // type 58; texts over 249 bytes are not sent

// Reads a text of a given length: lines of KEY=VALUE, spaces around key and
// value ignored, lines without '=' skipped.
class KvReader {
public:
    KvReader(const char* text, size_t len);
    // The next pair; false at the end. Keys and values longer than 63 bytes skip the line.
    bool next(char* key, size_t key_size, char* value, size_t value_size);
    // The value of the first line with the key, from the start, without moving the reader;
    // false (and an empty value) when not found.
    bool find(const char* key, char* value, size_t value_size) const;

private:
    const char* text_;
    size_t len_;
    size_t pos_ = 0;
};
