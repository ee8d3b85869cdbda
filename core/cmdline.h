#pragma once

// The two passes over the command line. The first runs before any window
// exists and may end the process; the second sets the trace and bar flags.

struct CmdlineExit {
    bool exit;   // end the process now
    int status;  // with this status
};

// "-mkdef": rewrite preset.bin when needed, then exit 0. "-wdc": wait for the
// local data center. Everything else is skipped.
CmdlineExit app_cmdline_first_pass(int argc, const char* const* argv);

// "-ps", "-pr", "-gbar", "-log6951" with a value; any other '-' argument is
// reported and ends the process with status 1.
CmdlineExit app_cmdline_second_pass(int argc, const char* const* argv);
