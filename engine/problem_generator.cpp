// SPDX-License-Identifier: GPL-3.0-or-later

#include "problem_generator.h"

#include "random_source.h"

namespace {

std::int32_t Bound(NumberRange range)
{
    // Each enumerator's value is its own upper bound: 10, 20 or 100.
    return static_cast<std::int32_t>(range);
}

} // namespace

Problem GenerateAdditionProblem(RandomSource& random, NumberRange range)
{
    Problem problem;
    // Random(N) yields 0..N-1, so adding 1 puts the sum in 1..N.
    problem.Answer = random.Random(Bound(range)) + 1;
    // Random(Answer + 1) yields 0..Answer. Example: an Answer of 7 gives a FirstTerm in 0..7, and
    // the SecondTerm is the remainder, also in 0..7.
    problem.FirstTerm = random.Random(problem.Answer + 1);
    problem.SecondTerm = problem.Answer - problem.FirstTerm;
    return problem;
}

Problem GenerateSubtractionProblem(RandomSource& random, NumberRange range)
{
    Problem problem;
    // Draws are rejected until SecondTerm <= FirstTerm, so the difference lies in 0..N-1 and is
    // never negative. For Ten, 55 of the 100 possible pairs are kept.
    do {
        problem.FirstTerm = random.Random(Bound(range)) + 1;
        problem.SecondTerm = random.Random(Bound(range)) + 1;
    } while (problem.SecondTerm > problem.FirstTerm);
    problem.Answer = problem.FirstTerm - problem.SecondTerm;
    return problem;
}

Problem GenerateProblem(DrillState& state, RandomSource& random, DrillMode mode, NumberRange range)
{
    // The problem is counted before it is drawn; CheckAnswer's percent and SwitchMode's decrement
    // are built around this increment.
    ++state.QuestionCount;
    switch (mode) {
    case DrillMode::Addition:
        state.Current = GenerateAdditionProblem(random, range);
        break;
    case DrillMode::Subtraction:
        state.Current = GenerateSubtractionProblem(random, range);
        break;
    }
    return state.Current;
}
