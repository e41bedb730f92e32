// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_state.h"

#include "problem_generator.h"
#include "random_source.h"

std::string_view OperatorSign(DrillMode mode)
{
    switch (mode) {
    case DrillMode::Addition:
        return "+";
    case DrillMode::Subtraction:
        return "-";
    }
    // This is reached only by a value outside the two enumerators, and it gives an empty sign.
    return {};
}

Problem StartDrill(DrillState& state, RandomSource& random, std::uint32_t clockSeed)
{
    state.ElapsedMs = 0;
    // Seeding comes before the first draw, so the first problem already depends on clockSeed.
    random.Seed(clockSeed);
    state.Mode = DrillMode::Addition;
    state.CorrectCount = 0;
    state.WrongCount = 0;
    state.QuestionCount = 0;
    state.QuestionSeconds = 0;
    state.TimeoutCount = 0;
    // GenerateProblem lifts QuestionCount from 0 to 1, so ReadCounters shows a Total of 0.
    return GenerateProblem(state, random, DrillMode::Addition, NumberRange::Ten);
}

void ResetCounters(DrillState& state)
{
    state.CorrectCount = 0;
    state.WrongCount = 0;
    // The count is 1 rather than 0 because the problem still on screen stays counted, and
    // ReadCounters then shows a Total of 0.
    state.QuestionCount = 1;
    state.QuestionSeconds = 0;
    state.TimeoutCount = 0;
}

Problem SwitchMode(DrillState& state, RandomSource& random, DrillMode mode, NumberRange range)
{
    state.Mode = mode;
    // With QuestionCount 3, the count drops to 2 and GenerateProblem brings it back to 3. With
    // QuestionCount 1 nothing is taken off, so the count becomes 2.
    if (state.QuestionCount > 1) {
        --state.QuestionCount;
    }
    return GenerateProblem(state, random, mode, range);
}

CounterReadouts ReadCounters(const DrillState& state)
{
    // The Total leaves out the problem on screen, which has not been answered yet.
    return {state.CorrectCount, state.WrongCount, state.QuestionCount - 1, state.TimeoutCount};
}
