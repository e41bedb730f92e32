// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer_check.h"

#include "answer_conversion.h"
#include "problem_generator.h"

namespace {

// Joins the two terms, the mode's sign and the answer text exactly as typed, so a padded or hex
// answer is logged as entered. Example: 7, 5, Addition and "12" give "7+5=12".
std::string JournalLine(DrillMode mode, const Problem& problem, std::string_view text)
{
    std::string line = std::to_string(problem.FirstTerm);
    line += OperatorSign(mode);
    line += std::to_string(problem.SecondTerm);
    line += '=';
    line += text;
    return line;
}

} // namespace

KeyFilterResult AnswerKeyFilter(char32_t key)
{
    // Backspace and Enter must pass so the field can still be edited and submitted. A rejected key
    // returns the default result: no key and no check.
    const bool passes = key == kBackspaceKey || key == kEnterKey || (key >= U'0' && key <= U'9');
    if (!passes) {
        return {};
    }
    return {key, key == kEnterKey};
}

CheckOutcome CheckAnswer(DrillState& state, RandomSource& random, NumberRange range, std::string_view text)
{
    // An empty field leaves the counters, the timer and the current problem untouched.
    if (text.empty()) {
        return NothingToCheck{};
    }
    const auto value = ConvertAnswer(text);
    if (!value) {
        return ConversionError{ConversionErrorMessage(text)};
    }

    JudgedAnswer judged;
    // The comparison uses the converted value, so " 12", "+12" and "$C" all count as right when
    // the answer is 12.
    judged.Right = *value == state.Current.Answer;
    if (judged.Right) {
        ++state.CorrectCount;
    } else {
        ++state.WrongCount;
    }
    judged.JournalLine = JournalLine(state.Mode, state.Current, text);
    judged.JournalRgb = judged.Right ? kRightAnswerRgb : kWrongAnswerRgb;
    judged.PlaysWrongCue = !judged.Right;
    // The per-question seconds restart here, so the next problem gets its full allowance from
    // SecondTick.
    state.QuestionSeconds = 0;
    // The percent is taken before GenerateProblem raises QuestionCount, so the answered problem is
    // still the last one counted. Example: 3 right with QuestionCount 4 gives 75.
    judged.SuccessPercent = SuccessPercent(state);
    judged.NextProblem = GenerateProblem(state, random, state.Mode, range);
    return judged;
}

std::int32_t SuccessPercent(const DrillState& state)
{
    if (state.QuestionCount < 1) {
        return 0;
    }
    // The 64-bit product cannot overflow for any int32 CorrectCount. The division truncates: 2
    // right of 3 gives 66.
    return static_cast<std::int32_t>(std::int64_t{state.CorrectCount} * 100 / state.QuestionCount);
}
