#pragma once
#include <sys/resource.h>

// User and system CPU time of one getrusage reading, in seconds.
inline double bench_cpu_seconds(const rusage& r) {
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + 1e-6 * double(r.ru_utime.tv_usec + r.ru_stime.tv_usec);
}

// CPU time (user and system, all threads) and context switches of this
// process so far; two readings give the share of a core over a window.
struct BenchUsage {
    double cpu_s;
    long switches;
};

inline BenchUsage bench_usage_now() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return {bench_cpu_seconds(r), r.ru_nvcsw + r.ru_nivcsw};
}

// CPU time of this process's children that have ended and been waited for.
inline double bench_children_cpu_s() {
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return bench_cpu_seconds(r);
}
