/*
 * Sends texts as frames and reads KEY=VALUE lines out of a text. KvReader walks the text by
 * position: next() cuts off a line, split_line() finds key and value in it and copy_field() copies
 * each out as a C string. A line that fails a step is passed over without a report.
 */
#include "link/text_message.h"

#include <cstring>

#include "link/transport.h"

namespace {

constexpr uint8_t TEXT_QUERY_TYPE = 57;
constexpr uint8_t TEXT_COMMAND_TYPE = 58;
constexpr size_t TEXT_COMMAND_MAX = 249;
constexpr size_t KV_FIELD_MAX = 63;

void send_text(uint8_t type, const char* text, size_t len) {
    link_send_frame(type, reinterpret_cast<const uint8_t*>(text), int(len));
}

struct Span {
    const char* begin;
    const char* end;
};

Span trimmed(const char* begin, const char* end) {
    while (begin < end && *begin == ' ') ++begin;
    while (end > begin && end[-1] == ' ') --end;
    return {begin, end};
}

// Copies the span as a C string; false when it is longer than the field allows or the output holds.
bool copy_field(Span span, char* out, size_t out_size) {
    const size_t len = size_t(span.end - span.begin);
    // The last test keeps a byte for the terminator: an output of 8 bytes takes at most 7
    // characters.
    if (out_size == 0 || len > KV_FIELD_MAX || len >= out_size) return false;
    std::memcpy(out, span.begin, len);
    out[len] = '\0';
    return true;
}

// Splits one line into key and value; false for a line without '='.
bool split_line(const char* line, const char* end, Span* key, Span* value) {
    const char* eq = static_cast<const char*>(std::memchr(line, '=', size_t(end - line)));
    if (!eq) return false;
    // The value ends at the first carriage return, so "A = 1\r" gives key "A" and value "1".
    const char* cr = static_cast<const char*>(std::memchr(eq + 1, '\r', size_t(end - eq - 1)));
    *key = trimmed(line, eq);
    *value = trimmed(eq + 1, cr ? cr : end);
    return true;
}

}  // namespace

void text_query(const char* text) { send_text(TEXT_QUERY_TYPE, text, std::strlen(text)); }

void text_command(const char* text) {
    const size_t len = std::strlen(text);
    if (len <= TEXT_COMMAND_MAX) send_text(TEXT_COMMAND_TYPE, text, len);
}

// A null text counts as empty. The text is not copied, so it must outlive the reader.
KvReader::KvReader(const char* text, size_t len) : text_(text), len_(text ? len : 0) {}

bool KvReader::next(char* key, size_t key_size, char* value, size_t value_size) {
    const char* const text_end = text_ + len_;
    while (pos_ < len_) {
        const char* line = text_ + pos_;
        const char* nl = static_cast<const char*>(std::memchr(line, '\n', size_t(text_end - line)));
        const char* line_end = nl ? nl : text_end;
        // Moves past the line before it is parsed, so a skipped line is not read again.
        pos_ = size_t(line_end - text_) + (nl ? 1 : 0);
        Span k, v;
        if (split_line(line, line_end, &k, &v) && copy_field(k, key, key_size) && copy_field(v, value, value_size))
            return true;
    }
    return false;
}

bool KvReader::find(const char* key, char* value, size_t value_size) const {
    // A second reader starts at position 0, which leaves pos_ of this one alone.
    KvReader from_start(text_, len_);
    char line_key[KV_FIELD_MAX + 1];
    while (from_start.next(line_key, sizeof line_key, value, value_size))
        if (std::strcmp(line_key, key) == 0) return true;
    // next() may have left the value of another key here.
    if (value_size > 0) value[0] = '\0';
    return false;
}
