/*
 * Builds the title from the link state and the local change count; being online or having no
 * changes gives the bare name.
 */
#include "scr_window_title.h"

#include <cstdio>

#include "core/local_mix.h"
#include "core/sync.h"
#include "values/i18n.h"

std::string scr_window_title() {
    const int changes = local_mix().count();
    if (sync_online() || changes == 0) return "KELVORA";
    char text[128];
    std::snprintf(text, sizeof text, i18n_text("Offline, unsent changes: %d"), changes);
    return std::string("KELVORA - ") + text;
}
