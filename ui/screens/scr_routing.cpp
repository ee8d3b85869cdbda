/*
 * Fills the hook tables of the core and the surface with functions of the screen tree, so calls
 * made through those tables end up in the screens. Parameter changes, names and encoder steps go
 * through thin adapters that pass them to scr_root(), while page openers and the online display
 * are hooked in directly. No state is kept here.
 */
#include "scr_routing.h"

#include <cstdio>

#include "core/channel_copy.h"
#include "core/dc_hooks.h"
#include "core/surface.h"
#include "core/ui_hooks.h"
#include "scr_forward.h"
#include "scr_nav.h"
#include "scr_pager.h"
#include "scr_param_frame.h"
#include "scr_status.h"
#include "scr_surface_view.h"
#include "set_hooks.h"
#include "set_scene.h"
#include "ui/widgets/wdg_toast.h"
#include "values/i18n.h"

namespace {

// True once the root has a current page; a desc alone does not count.
bool page_exists() { return scr_current_page(scr_root(), 0).page != nullptr; }

void page_param_changed(uint16_t slot, uint16_t value, int flag) {
    scr_forward_param_changed(scr_root(), slot, value, uint8_t(flag));
}

// The hook hands over an int, the forwarder takes 8 bits, so n must fit 0 to 255.
void scene_name(int n, const char* name) { scr_forward_scene_name(scr_root(), uint8_t(n), name); }

void channel_name(int position, const char* name) { scr_forward_channel_name(scr_root(), uint8_t(position), name); }

void page_encoder(int encoder, int step) { scr_forward_encoder(scr_root(), encoder, step); }

void open_editor(int kind, int channel) { scr_open_editor(kind, channel); }

// Local changes the device never confirmed were dropped: the engineer is told.
void changes_dropped(int count) {
    // snprintf cuts a long translation to the buffer. Only the phrase is translated and the count
    // goes in front, so 3 dropped changes start the text with "3 ".
    char text[128];
    std::snprintf(text, sizeof text, "%d %s", count, i18n_text("changes were not confirmed by the mixer"));
    wdg_toast_show(text, TOAST_RED, 2 * TOAST_MS, 0, false);
}

}  // namespace

void scr_routing_install() {
    scr_param_frame_install(&page_param_changed);
    core_ui_hooks.page_exists = &page_exists;
    core_ui_hooks.on_scene_name = &scene_name;
    core_ui_hooks.on_channel_name = &channel_name;
    core_ui_hooks.show_online = &scr_show_online;
    core_ui_hooks.changes_dropped = &changes_dropped;
    core_ui_hooks.copy_busy_clear = &copy_busy_clear;
    surface_hooks.shown = &scr_surface_view;
    surface_hooks.page_encoder = &page_encoder;
    surface_hooks.open_channel_page = &scr_open_channel_page;
    surface_hooks.open_editor = &open_editor;
    surface_hooks.open_player = &scr_open_player;
    surface_hooks.open_settings = &scr_open_settings;
    set_hooks_install();
    set_scene_install();
}
