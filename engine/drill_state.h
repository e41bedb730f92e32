#pragma once

#include <cstdint>

// Which operation the child practises.
enum class DrillMode : std::uint8_t { Addition = 0, Subtraction = 1 };

// Upper bound of the numbers drawn; chosen by the window, never stored here.
enum class NumberRange : std::int32_t { Ten = 10, Twenty = 20, Hundred = 100 };

struct Problem {
    std::int32_t FirstTerm = 0;
    std::int32_t SecondTerm = 0;
    std::int32_t Answer = 0;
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
};
