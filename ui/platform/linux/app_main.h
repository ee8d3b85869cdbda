#pragma once
#include <memory>

#include "core/cmdline.h"
#include "host_window.h"
#include "native_config.h"

// The program: the start-up in its fixed order, then the Qt event loop until
// the window closes. Returns the process exit status: 0 normally (also after
// -mkdef and a chooser closed without OK), -1 when no window can be made,
// 1 for an unknown option.
int app_main(int argc, char** argv);

// The start-up after the splash: the resource disk, the window shown on the
// primary screen and app_init, which leaves the device list open. exit tells
// when the program is to end before the event loop (-1 without a screen, and
// then no window).
struct AppWindow {
    std::unique_ptr<HostWindow> window;
    CmdlineExit exit;
};
AppWindow app_show_window(int argc, const char* const* argv, const NativeConfig& config);
