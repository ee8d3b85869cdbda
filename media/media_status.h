#pragma once
#include <cstdint>

// The last media status, kept by media_on_status.

void media_status_reset();
// Counts as a status received now (a scan start does this).
void media_status_seen(uint32_t now);
// After MEDIA_IDLE_MS without status: no source, stopped, nothing attached.
// Callbacks only for what changes.
void media_status_idle_check(uint32_t now);
