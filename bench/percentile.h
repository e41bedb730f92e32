// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// The nearest-rank percentile: the smallest sample that at least `share`
// (0..1] of the samples do not exceed. 0 for no samples.
template <typename T>
T Percentile(std::vector<T> samples, double share)
{
    if (samples.empty())
        return T{};
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    const auto index = static_cast<std::ptrdiff_t>(std::clamp<std::size_t>(rank, 1, samples.size()) - 1);
    std::nth_element(samples.begin(), samples.begin() + index, samples.end());
    return samples[static_cast<std::size_t>(index)];
}
