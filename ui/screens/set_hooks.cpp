/*
 * Connects the function pointers that the core and the surface call to the settings functions that
 * answer them, so the callers need not know those pages. The small functions above the installer
 * adapt signatures. Installation must come before the first call that is meant to arrive here.
 */
#include "set_hooks.h"

#include "core/surface.h"
#include "core/ui_hooks.h"
#include "set_lock.h"
#include "set_network.h"
#include "set_reset.h"
#include "set_sys.h"
#include "ui/widgets/wdg_toast.h"
#include "values/i18n.h"

namespace {

constexpr int TOAST_FONT = 20;

// The text is a translation key. The duration must not be negative, since the cast to unsigned
// would turn -1 into 4294967295.
void toast(const char* text, uint16_t colour, int ms) {
    wdg_toast_show(i18n_text(text), colour, uint32_t(ms), TOAST_FONT, true);
}

void lock_screen_locked() { lock_screen_open(LOCK_LOCKED); }
void force_lock() { lock_screen_open(LOCK_FORCE); }

}  // namespace

void set_hooks_install() {
    core_ui_hooks.show_device_name = &set_sys_show_device_name;
    core_ui_hooks.show_firmware = &set_sys_show_firmware;
    core_ui_hooks.toast = &toast;
    core_ui_hooks.password_dialog_close = &lock_password_dialog_close;
    core_ui_hooks.factory_reset_done = &reset_dialog_close;
    core_ui_hooks.lock_screen_open = &lock_screen_locked;
    core_ui_hooks.lock_screen_close = &lock_screen_close;
    core_ui_hooks.network_list = &net_ssid_list;
    core_ui_hooks.network_value = &net_show_value;
    core_ui_hooks.network_config_stored = &net_config_stored;
    surface_hooks.force_lock = &force_lock;
}
