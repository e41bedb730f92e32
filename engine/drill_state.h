// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

class RandomSource;

// Which operation the child practises.
enum class DrillMode : std::uint8_t { Addition = 0, Subtraction = 1 };

// Upper bound of the numbers drawn; chosen by the window, never stored here.
enum class NumberRange : std::int32_t { Ten = 10, Twenty = 20, Hundred = 100 };

struct Problem {
    std::int32_t FirstTerm = 0;
    std::int32_t SecondTerm = 0;
    std::int32_t Answer = 0;

    bool operator==(const Problem&) const = default;
};

// The one record of a practice run. It lives as long as the program.
struct DrillState {
    DrillMode Mode = DrillMode::Addition;
    std::int32_t CorrectCount = 0;
    std::int32_t WrongCount = 0;
    // Problems posed, counting the one on screen; the user sees one less.
    std::int32_t QuestionCount = 0;
    std::int32_t QuestionSeconds = 0;
    std::int32_t TimeoutCount = 0;
    // 64 bits: the clock must keep counting through any realistic run.
    std::int64_t ElapsedMs = 0;
    Problem Current;

    bool operator==(const DrillState&) const = default;
};

// The four counter read-outs, as the window shows them.
struct CounterReadouts {
    std::int32_t Right = 0;
    std::int32_t Wrong = 0;
    std::int32_t Total = 0;
    std::int32_t OverTime = 0;

    bool operator==(const CounterReadouts&) const = default;
};

// "+" or "-".
std::string_view OperatorSign(DrillMode mode);

// Begins the practice run: clears the clock and the counters, seeds the
// random source and poses the first problem, an addition in the 10-range
// (the window selects that range before it shows the problem).
Problem StartDrill(DrillState& state, RandomSource& random, std::uint32_t clockSeed);

// Zeroes the counters; the mode, the clock and the problem on screen stay.
void ResetCounters(DrillState& state);

// Poses a fresh problem of `mode`. The count of problems stays put unless
// the one on screen was the first, so switching never inflates the total.
Problem SwitchMode(DrillState& state, RandomSource& random, DrillMode mode, NumberRange range);

CounterReadouts ReadCounters(const DrillState& state);
