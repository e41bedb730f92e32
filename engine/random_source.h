// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

// The engine's one source of chance, passed in so tests can fix it.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // 0 <= k < n, every value equally likely. Returns 0 when n < 1.
    virtual std::int32_t Random(std::int32_t n) = 0;
    virtual void Seed(std::uint32_t seed) = 0;
};

class MersenneRandomSource final : public RandomSource {
public:
    std::int32_t Random(std::int32_t n) override;
    void Seed(std::uint32_t seed) override;

private:
    std::mt19937 m_engine;
};

// Low 32 bits of the monotonic clock, for seeding at drill start.
std::uint32_t ClockSeed();
