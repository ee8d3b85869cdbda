#pragma once

// What the screens ask of the host. Null hooks skip their action.
struct ScrHooks {
    void (*open_device_list)() = nullptr;
};
extern ScrHooks scr_hooks;

void scr_open_device_list();
