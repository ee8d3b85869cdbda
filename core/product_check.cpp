/*
 * Lets a matching reply pass; any other sets the stop flags and refuses the link before the hook
 * runs, and nothing here reverts that.
 */
#include "product_check.h"

#include "app_flags.h"
#include "link/link_config.h"
#include "ui_hooks.h"

void product_check(uint16_t code, uint8_t model) {
    if (code == PRODUCT_CODE && model == PRODUCT_MODEL) return;
    app_flags.no_resync = true;
    app_flags.no_lock_poll = true;
    app_flags.heartbeat = false;
    link_config.peer_address = 0;
    link_config.type = LINK_REFUSED;
    if (core_ui_hooks.refused_device) core_ui_hooks.refused_device();
}
