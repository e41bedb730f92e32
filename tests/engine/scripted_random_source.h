// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "random_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

// Hands out a fixed list of draws and records what the engine asked for.
class ScriptedRandomSource final : public RandomSource {
public:
    ScriptedRandomSource() = default;
    explicit ScriptedRandomSource(std::initializer_list<std::int32_t> draws)
        : m_draws(draws)
    {
    }

    void Script(std::initializer_list<std::int32_t> draws) { m_draws.insert(m_draws.end(), draws); }

    std::int32_t Random(std::int32_t n) override
    {
        m_bounds.push_back(n);
        // Throwing ends a loop that would otherwise redraw forever.
        if (m_draws.empty()) {
            throw std::logic_error("unscripted draw Random(" + std::to_string(n) + ")");
        }
        const std::int32_t draw = m_draws.front();
        m_draws.pop_front();
        EXPECT_LT(draw, n) << "scripted draw outside Random(" << n << ")";
        return draw;
    }

    void Seed(std::uint32_t seed) override { m_seeds.push_back(seed); }

    // The n of every Random(n) so far, in order.
    const std::vector<std::int32_t>& Bounds() const { return m_bounds; }
    const std::vector<std::uint32_t>& Seeds() const { return m_seeds; }
    bool Exhausted() const { return m_draws.empty(); }

private:
    std::deque<std::int32_t> m_draws;
    std::vector<std::int32_t> m_bounds;
    std::vector<std::uint32_t> m_seeds;
};
