/*
 * Prints one prefixed line when the level is above the kind, whose value is also the index into
 * the prefix table.
 */
#include "media/media_log.h"

#include <cstdarg>
#include <cstdio>

#include "media/media.h"

int media_log_level = 0;

void media_log(MediaLogKind kind, const char* format, ...) {
    if (media_log_level <= kind) return;
    static const char* const prefixes[] = {"[ERROR] ", "[WARNING] ", "[INFO] "};
    std::fputs(prefixes[kind], stdout);
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
    std::fputc('\n', stdout);
}
