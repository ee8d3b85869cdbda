#include "app_init.h"

#include <cstdio>
#include <vector>

#include "core/app_flags.h"
#include "core/dc_store.h"
#include "core/slots.h"
#include "core/surface.h"
#include "core/sync.h"
#include "core/ui_hooks.h"
#include "host_window.h"
#include "link/discovery.h"
#include "link/link_config.h"
#include "link/local_datacenter.h"
#include "link/transport.h"
#include "main_loop.h"
#include "media/media.h"
#include "screen_hooks.h"
#include "ui/kit/wdg_style.h"
#include "ui/screens/dev_list.h"
#include "ui/screens/refused_device.h"
#include "ui/screens/scr_edit_prebuild.h"
#include "ui/screens/scr_hooks.h"
#include "ui/screens/scr_init.h"
#include "ui/screens/scr_player.h"
#include "values/i18n.h"
#include "values/val_step.h"

namespace {

constexpr int SCREEN_FONT = 20;

void apply_link_settings(const NativeConfig& config) {
    link_config.type = config.link_type;
    if (!config.serial_port.empty()) link_config.serial_port = config.serial_port;
    if (config.serial_speed > 0) link_config.serial_speed = config.serial_speed;
}

void phones_step(int delta) { val_step_and_store(SLOT_PHONES_LEVEL, delta, 0); }

// CONNECT=<IPv4>: as if that device had been chosen in the list.
void connect_configured(const NativeConfig& config) {
    const std::vector<uint32_t> address = discover_parse_list(config.connect.c_str());
    if (address.size() == 1) dev_list_connect(address.front());
}

// The screen the pages are built on: the whole display, 20-px text.
KObject* active_screen(QWidget* display) {
    auto* screen = new KObject(display);
    wdg_style_box(screen, LV_PCT(100), LV_PCT(100), 0, 0, 0x0000, 0, 0);
    screen->style().set_text_font(SCREEN_FONT);
    screen->set_scrollable(false);
    screen->show();
    return screen;
}

// The core state, the screens on the window's display, then the link
// (nativecfg's LINK, SERIAL_PORT, SERIAL_SPEED); the service starts on the
// returned loop, which the window owns.
MainLoop* app_ui_init(const NativeConfig& config, HostWindow& window) {
    dc_load_defaults();
    sync_init();
    surface_init();
    surface_hooks.phones_step = phones_step;
    media_init();
    scr_player_register_media();
    apply_link_settings(config);
    scr_init(active_screen(window.display()));
    scr_hooks.open_device_list = dev_list_open;
    screen_hooks_install(window);
    core_ui_hooks.dev_list_is_open = dev_list_is_open;
    core_ui_hooks.refused_device = refused_device_show;
    // The screens are built first, so a connection's first request follows the
    // link's opening at once.
    link_open();
    auto* loop = new MainLoop(&window);
    QObject::connect(loop, &MainLoop::second, &window, [&window] { screen_title_follow(window); });
    return loop;
}

}  // namespace

CmdlineExit app_init(int argc, const char* const* argv, const NativeConfig& config, HostWindow& window) {
    i18n_init(i18n_languages);
    i18n_set_locale(config.lang.c_str());
    app_flags.english = config.lang == "en";

    app_flags.local_device = local_datacenter_test();
    std::printf("local device: %s\r\n", app_flags.local_device ? "true" : "false");

    std::printf("parsing cmdline...\n");
    const CmdlineExit cmdline = app_cmdline_second_pass(argc, argv);
    if (cmdline.exit) return cmdline;
    std::printf("parse cmdline finished!\n");
    std::fflush(stdout);
    media_log_level = app_flags.log_level;

    MainLoop* loop = app_ui_init(config, window);
    dev_list_set_discover(config.discover);
    dev_list_open();
    if (!config.connect.empty()) {
        connect_configured(config);
        dc_service();  // the full read's first request goes before the first paint
    }
    loop->start_second_tick();
    // Opening an editor later only shows it.
    scr_edit_prebuild_start();
    return cmdline;
}
