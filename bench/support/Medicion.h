#pragma once

#include <QtGlobal>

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

// Benchmarks run without a screen: on Qt's offscreen platform unless the caller names another.
// Call before the application object is made.
inline void runHeadless()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The process's peak resident memory, as the kernel counts it.
inline double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // kilobytes on Linux
}
