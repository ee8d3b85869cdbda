#pragma once

// The panel lock: slot 3085 from the device opens and closes the lock screen.
// panel_locked is also set and cleared by the lock screen itself. UI thread only.

extern bool panel_locked;

// Called with each received value of slot 3085 (non-zero = locked): on a change
// it opens or closes the lock screen; unlocking refreshes lamps and motor faders.
void panel_lock_check(bool locked);
void panel_lock_reset();  // unlocked, no state seen yet
