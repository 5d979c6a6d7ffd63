// SPDX-License-Identifier: MIT
// The small statistics every benchmark here uses: medians of interleaved rounds, which stay
// steady on a machine where other work runs now and then.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

using Clock = std::chrono::steady_clock;

inline double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

inline double Microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}
