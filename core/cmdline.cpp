/*
 * Scans the arguments twice, each pass returning whether the process should end and with what
 * status. The first acts on the two start-up jobs; the second stores option values in link_config
 * and app_flags, and stops at the first option it does not know.
 */
#include "cmdline.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app_flags.h"
#include "link/link_config.h"
#include "link/local_datacenter.h"
#include "preset_file.h"

namespace {

constexpr CmdlineExit go_on{false, 0};

// The value of an option: the next argument as a decimal integer, 0 when missing.
int take_value(int argc, const char* const* argv, int* i) {
    if (*i + 1 >= argc) return 0;
    // Moving the caller's index keeps the value from being scanned as an option: in "-log6951 -1"
    // the -1 would otherwise be reported as unknown.
    ++*i;
    return int(std::strtol(argv[*i], nullptr, 10));
}

}  // namespace

CmdlineExit app_cmdline_first_pass(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-mkdef") == 0) {
            preset_check_and_write();
            return {true, 0};
        }
        // The outcome is only printed; a failed wait does not end the process.
        if (std::strcmp(argv[i], "-wdc") == 0) {
            std::printf("waiting datacenter...\n");
            std::printf(local_datacenter_wait() ? "ok!\n" : "error!\n");
            std::fflush(stdout);
        }
    }
    return go_on;
}

CmdlineExit app_cmdline_second_pass(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (a[0] != '-') continue;
        if (std::strcmp(a, "-ps") == 0)
            link_config.trace_tx = take_value(argc, argv, &i) != 0;
        else if (std::strcmp(a, "-pr") == 0)
            link_config.trace_rx = take_value(argc, argv, &i) != 0;
        else if (std::strcmp(a, "-gbar") == 0)
            app_flags.global_bar = take_value(argc, argv, &i) != 0;
        else if (std::strcmp(a, "-log6951") == 0)
            app_flags.log_level = take_value(argc, argv, &i);
        else if (std::strcmp(a, "-wdc") != 0) {
            std::printf("unknow parameter '%s'!\n", a);
            std::fflush(stdout);
            return {true, 1};
        }
    }
    return go_on;
}
