/*
 * Holds the host's hook table and skips opening the device list while that hook is unset.
 */
#include "scr_hooks.h"

ScrHooks scr_hooks;

void scr_open_device_list() {
    if (scr_hooks.open_device_list) scr_hooks.open_device_list();
}
