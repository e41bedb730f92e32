// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_source.h"

#include <chrono>

std::int32_t MersenneRandomSource::Random(std::int32_t n)
{
    // uniform_int_distribution(0, n - 1) needs n >= 1, so n of 0 or below returns 0 instead.
    if (n < 1) {
        return 0;
    }
    std::uniform_int_distribution<std::int32_t> distribution(0, n - 1);
    return distribution(m_engine);
}

void MersenneRandomSource::Seed(std::uint32_t seed)
{
    m_engine.seed(seed);
}

std::uint32_t ClockSeed()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // Only the low 32 bits of the tick count are kept, and the tick unit depends on the clock.
    return static_cast<std::uint32_t>(ticks);
}
