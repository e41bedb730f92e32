// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

class RandomSource;

inline constexpr char32_t kBackspaceKey = 8;
inline constexpr char32_t kEnterKey = 13;

inline constexpr std::uint32_t kRightAnswerRgb = 0x008000;
inline constexpr std::uint32_t kWrongAnswerRgb = 0xFF0000;

struct KeyFilterResult {
    // What the field receives; nothing means the key is dropped.
    std::optional<char32_t> Key;
    // Enter: run CheckAnswer once, before the key reaches the field.
    bool RunsCheck = false;
};

// Lets digits, Backspace and Enter through and drops every other character.
KeyFilterResult AnswerKeyFilter(char32_t key);

// The field was empty: nothing changed, not even the problem.
struct NothingToCheck {
    bool operator==(const NothingToCheck&) const = default;
};

// The answer was counted. The window appends JournalLine in JournalRgb,
// plays the wrong-answer cue if asked, clears the field, sets the pie to
// SuccessPercent and shows NextProblem, which is already current.
struct JudgedAnswer {
    std::string JournalLine;
    bool Right = false;
    std::uint32_t JournalRgb = 0;
    bool PlaysWrongCue = false;
    std::int32_t SuccessPercent = 0;
    Problem NextProblem;

    bool operator==(const JudgedAnswer&) const = default;
};

// The text is no number: nothing changed and the field keeps its text.
struct ConversionError {
    std::string Message;

    bool operator==(const ConversionError&) const = default;
};

using CheckOutcome = std::variant<NothingToCheck, JudgedAnswer, ConversionError>;

// Judges `text` against the current problem of state.Mode and poses the
// next problem of the same mode in `range`.
CheckOutcome CheckAnswer(DrillState& state, RandomSource& random, NumberRange range, std::string_view text);

// Share of right answers among the problems posed, truncated; 0 before any.
std::int32_t SuccessPercent(const DrillState& state);
