#pragma once
#include "core/cmdline.h"
#include "native_config.h"

class HostWindow;
class MainLoop;

// Everything of the start-up after the window exists: language, local data
// center test, the second command-line pass, the core state, the link, the
// screens, the device list and the 1-second timer. Tells when the start-up
// ends the program (an unknown option).
CmdlineExit app_init(int argc, const char* const* argv, const NativeConfig& config, HostWindow& window);

// The core state and the link (nativecfg's LINK, SERIAL_PORT, SERIAL_SPEED),
// then the screens on the window's display; the service starts on the
// returned loop, which the window owns.
MainLoop* app_ui_init(const NativeConfig& config, HostWindow& window);
