#pragma once

// Fills the core's and the surface's hooks that the settings pages answer:
// device name and firmware, network values, toasts, the password dialog, the
// factory reset, the lock screen and the surface's lock key.
void set_hooks_install();
