#pragma once

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

// What every benchmark program needs around its measurements.

// Stops the program with `what` when a step of the set-up failed: a figure over broken data means nothing.
inline void require(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "failed: %s\n", what);
        std::exit(1);
    }
}

// The process's peak resident memory, as the kernel counts it.
inline double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // kilobytes on Linux
}
