#include "app_main.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "app_init.h"
#include "core/app_flags.h"
#include "core/cmdline.h"
#include "core/preset_file.h"
#include "host_resources.h"
#include "host_window.h"
#include "link/app_clock.h"
#include "link/transport.h"
#include "native_config.h"
#include "port_chooser.h"
#include "quit_signals.h"
#include "splash.h"

namespace {

// DEBUG=yes: the chooser first; closed without OK ends the program. Standard
// output is the console here. False when the program is to end.
bool debug_chooser_and_splash(const NativeConfig& config) {
    if (config.debug && port_chooser_run() == 0) return false;
    splash_run();
    return true;
}

}  // namespace

int app_main(int argc, char** argv) {
    // Qt gets no arguments: every option is the program's own.
    int qt_argc = 1;
    char* qt_argv[] = {argv[0], nullptr};
    QApplication qt(qt_argc, qt_argv);
    quit_signals_catch();

    app_flags.factory_menu = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    preset_check_and_write();
    const CmdlineExit first = app_cmdline_first_pass(argc, argv);
    if (first.exit) return first.status;

    const NativeConfig config = native_config_read();
    if (!debug_chooser_and_splash(config)) return 0;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // the console shows each line as it comes, also through a pipe
    const AppWindow started = app_show_window(argc, argv, config);
    if (started.exit.exit) return started.exit.status;
    quit_signals_watch(started.window.get());
    QApplication::exec();
    // The window closed or a signal came: stop the link's sockets and threads.
    link_close();
    return 0;
}

AppWindow app_show_window(int argc, const char* const* argv, const NativeConfig& config) {
    host_resources_init();
    std::srand(app_tick_ms());

    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {nullptr, {true, -1}};
    auto window = std::make_unique<HostWindow>();
    window->show_fitting(screen->availableGeometry());
    const CmdlineExit exit = app_init(argc, argv, config, *window);
    return {std::move(window), exit};
}
