#pragma once

// The media service's console lines, gated by media_log_level.

enum MediaLogKind : int {
    MEDIA_ERROR = 0,
    MEDIA_WARNING = 1,
    MEDIA_INFO = 2,
};

// Prints "[ERROR] ", "[WARNING] " or "[INFO] " and the formatted text as one
// line on stdout when media_log_level is above kind.
void media_log(MediaLogKind kind, const char* format, ...) __attribute__((format(printf, 2, 3)));
