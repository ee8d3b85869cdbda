#pragma once
#include <sys/resource.h>

// CPU time (user and system, all threads) and context switches of this
// process so far; two readings give the share of a core over a window.
struct BenchUsage {
    double cpu_s;
    long switches;
};

inline BenchUsage bench_usage_now() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return {double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + 1e-6 * double(r.ru_utime.tv_usec + r.ru_stime.tv_usec),
            r.ru_nvcsw + r.ru_nivcsw};
}

// CPU time (user and system) of this process's children that have ended and
// been waited for.
inline double bench_children_cpu_s() {
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + 1e-6 * double(r.ru_utime.tv_usec + r.ru_stime.tv_usec);
}
