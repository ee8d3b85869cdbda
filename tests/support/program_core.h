#pragma once

#include "core_loop.h"
#include "sim_process.h"

// The program's core set up as the running program has it after Connect: store
// with defaults, service state, surface, media, a visible page, and the link on
// the chosen transport to the simulator (UDP 2, TCP 3, serial 1). Ends with the
// full read that Connect starts.
void program_connect(const SimProcess& sim, int link_type);
void program_disconnect();

// Every slot, scene name and channel name of the last full read has arrived
// (meters, which visible pages keep asking for, aside).
bool program_read_done();
// What the program that Connect started still waits for: null once it is
// online and this connection's full read has started and is done, else which
// of these is missing first.
const char* program_connect_pending();

// Runs the loop until the connection's full reads are over (online, the first
// sync 2.1 s after going online done, every slot and name read) or timeout_ms
// pass; false on time-out.
bool program_wait_full_read(CoreLoop& loop, int timeout_ms);
