#pragma once
// Process-wide settings. Written during start-up (and by the product check),
// read everywhere on the UI thread. The link's own settings are in link/link_config.h.

struct AppFlags {
    bool factory_menu = false;
    bool global_bar = false;
    bool english = true;
    bool local_device = false;
    bool no_spectrum = false;
    bool no_lock_poll = false;
    bool heartbeat = true;
    bool no_resync = false;
    bool trace_bt = false;
    bool surface_takeover = false;
    int log_level = 0;
};

extern AppFlags app_flags;
