#include <fcntl.h>

#include <cstdio>

#include "sim/sim_app.h"

namespace {

// Standard input, output and error that were closed are opened on /dev/null,
// so no socket takes their numbers and gets control lines or console text.
void keep_standard_descriptors() {
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) < 0) open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
}

}  // namespace

// kelvora-sim: a stand-in mixer on loopback addresses for the control program.
int main(int argc, char** argv) {
    keep_standard_descriptors();
    SimOptions options;
    std::string error;
    if (!sim_options_parse(argc, argv, options, error)) {
        std::fprintf(stderr, "kelvora-sim: %s\n%s", error.c_str(), SIM_USAGE);
        return 2;
    }
    if (options.help) {
        std::fputs(SIM_USAGE, stdout);
        return 0;
    }
    sim_app_install_signals();
    SimApp app(options);
    if (!app.start(error)) {
        std::fprintf(stderr, "kelvora-sim: %s\n", error.c_str());
        return 1;
    }
    app.run();
    return 0;
}
