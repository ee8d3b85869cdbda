#pragma once
// The main of a benchmark that runs the program in its own process: one
// simulator on a loopback address of this process, which the device list
// searches (and nothing else), an offscreen screen of the window's size, then
// the benchmarks.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <cstdio>
#include <string>

#include "sim_process.h"
#include "tests/ui/app_loopback.h"

// The benchmarks on the offscreen screen, with the device list searching
// discover only.
inline int bench_run_on_screen(int argc, char** argv, char** program_argv, const std::string& discover) {
    setenv("KELVORA_DISCOVER", discover.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" KELVORA_OFFSCREEN_CONFIG, 1);
    int qt_argc = 1;
    QApplication qt(qt_argc, program_argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The simulator of this process's first loopback address, started or reported.
inline bool bench_sim_started(const SimProcess& sim) {
    if (sim.ready()) return true;
    std::fprintf(stderr, "the simulator did not start\n");
    return false;
}

inline int bench_program_main(int argc, char** argv, char** program_argv) {
    const std::string address = app_loopback(0);
    SimProcess sim({"--address", address, "--no-tcp", "--stdin-eof-quit"});
    if (!bench_sim_started(sim)) return 1;
    return bench_run_on_screen(argc, argv, program_argv, address);
}
