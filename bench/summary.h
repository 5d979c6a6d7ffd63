// SPDX-License-Identifier: MIT
// The closing figures of a benchmark program: printed, and when QUELLORY_BENCH_SUMMARY names a
// file, added to it as well, so that `make bench` can show the figures of all programs together
// after their long tables.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

// printf-style; call it for every line of the summary.
inline void SummaryLine(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    if (const char* path = std::getenv("QUELLORY_BENCH_SUMMARY")) {
        if (std::FILE* file = std::fopen(path, "a")) {
            va_start(arguments, format);
            std::vfprintf(file, format, arguments);
            va_end(arguments);
            std::fclose(file);
        }
    }
}
