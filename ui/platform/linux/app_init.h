#pragma once
#include "core/cmdline.h"
#include "native_config.h"

class HostWindow;

// Everything of the start-up after the window exists: language, local data
// center test, the second command-line pass, the core state, the link, the
// screens, the device list and the 1-second timer. Tells when the start-up
// ends the program (an unknown option).
CmdlineExit app_init(int argc, const char* const* argv, const NativeConfig& config, HostWindow& window);
