// SPDX-License-Identifier: GPL-3.0-or-later

#include "problem_generator.h"

#include "random_source.h"
#include "row_name.h"
#include "scripted_random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

struct ScriptedCase {
    const char* name;
    DrillMode mode;
    NumberRange range;
    std::vector<std::int32_t> draws;
    Problem expected;
    std::vector<std::int32_t> expectedBounds;
};

// Addition e.g. Hundred with 99, 37 gives sum 100 = 37 + 63. Subtraction redraws both terms while
// the second is larger. 2,6 gives 3 - 7 and 0,9 gives 1 - 10, so only 8,3 is used, giving 9 - 4.
class GenerateProblemScripted : public ::testing::TestWithParam<ScriptedCase> {};

TEST_P(GenerateProblemScripted, drawsInOrderCountsAndStoresTheProblem)
{
    const ScriptedCase& c = GetParam();
    ScriptedRandomSource random;
    // Appending one draw at a time queues the same list a single Script call would.
    for (const std::int32_t draw : c.draws) {
        random.Script({draw});
    }
    DrillState state;
    // Starting from 3 and expecting 4 shows GenerateProblem counts the problem it poses.
    state.QuestionCount = 3;

    const Problem posed = GenerateProblem(state, random, c.mode, c.range);

    EXPECT_EQ(posed, c.expected);
    EXPECT_EQ(state.Current, c.expected);
    EXPECT_EQ(state.QuestionCount, 4);
    EXPECT_EQ(random.Bounds(), c.expectedBounds);
    // An empty script proves the generator used exactly the listed draws, no fewer.
    EXPECT_TRUE(random.Exhausted());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    kDraws, GenerateProblemScripted,
    ::testing::Values(
        ScriptedCase{"additionSplitsTheSumFirstTermZero", DrillMode::Addition, NumberRange::Ten, {5, 0}, {0, 6, 6}, {10, 7}},
        ScriptedCase{"additionSplitsTheSumSecondTermZero", DrillMode::Addition, NumberRange::Ten, {5, 6}, {6, 0, 6}, {10, 7}},
        ScriptedCase{"additionLargestSumInHundred", DrillMode::Addition, NumberRange::Hundred, {99, 37}, {37, 63, 100}, {100, 101}},
        ScriptedCase{"additionSmallestSum", DrillMode::Addition, NumberRange::Twenty, {0, 1}, {1, 0, 1}, {20, 2}},
        ScriptedCase{"subtractionFirstTermDrawnFirst", DrillMode::Subtraction, NumberRange::Twenty, {11, 4}, {12, 5, 7}, {20, 20}},
        ScriptedCase{"subtractionRedrawsBothWhenSecondIsLarger", DrillMode::Subtraction, NumberRange::Ten, {2, 6, 0, 9, 8, 3}, {9, 4, 5}, {10, 10, 10, 10, 10, 10}},
        ScriptedCase{"subtractionEqualTermsGiveZero", DrillMode::Subtraction, NumberRange::Ten, {6, 6}, {7, 7, 0}, {10, 10}}),
    RowName());
// clang-format on

// Observed count of a value against its expected count: within five
// standard deviations, which a fixed seed keeps stable and a skewed
// generator would not meet.
void ExpectNearExpected(std::int64_t observed, double expected, const std::string& what)
{
    // The tolerance is 5 * sqrt(expected) + 1. For example, Ten expects 200,000 / 10 = 20,000 per
    // sum and allows about ±708.
    EXPECT_NEAR(static_cast<double>(observed), expected, 5.0 * std::sqrt(expected) + 1.0) << what;
}

constexpr int kDraws = 200'000;

class GeneratorDistribution : public ::testing::TestWithParam<NumberRange> {
protected:
    // The enum's value is the range bound itself, 10, 20 or 100, as RangeName also assumes.
    std::int32_t N() const { return static_cast<std::int32_t>(GetParam()); }
    MersenneRandomSource m_random;

    // A fixed seed makes every run draw the same 200,000 problems, so the tolerances hold or fail
    // consistently.
    void SetUp() override { m_random.Seed(20240611u); }
};

TEST_P(GeneratorDistribution, additionSumsAreUniformAndEveryTermSplitOccurs)
{
    std::map<std::int32_t, std::int64_t> sums;
    std::map<std::pair<std::int32_t, std::int32_t>, std::int64_t> splits;
    for (int i = 0; i < kDraws; ++i) {
        const Problem p = GenerateAdditionProblem(m_random, GetParam());
        ASSERT_EQ(p.FirstTerm + p.SecondTerm, p.Answer);
        ASSERT_GE(p.FirstTerm, 0);
        ASSERT_GE(p.SecondTerm, 0);
        // The sum is drawn offset by one, so 0 + 0 must never appear.
        ASSERT_GE(p.Answer, 1) << "0 + 0 posed";
        ASSERT_LE(p.Answer, N());
        ++sums[p.Answer];
        ++splits[{p.FirstTerm, p.SecondTerm}];
    }
    // All N sums from 1 to N must occur.
    ASSERT_EQ(sums.size(), static_cast<std::size_t>(N()));
    for (const auto& [sum, count] : sums) {
        ExpectNearExpected(count, static_cast<double>(kDraws) / N(), "sum " + std::to_string(sum));
    }
    // Every split of every sum, from 0 + s to s + 0.
    EXPECT_EQ(splits.size(), static_cast<std::size_t>(N() * (N() + 3) / 2));
}

TEST_P(GeneratorDistribution, subtractionPairsAreUniformAndNoTermIsZero)
{
    std::map<std::int32_t, std::int64_t> answers;
    std::map<std::pair<std::int32_t, std::int32_t>, std::int64_t> pairs;
    for (int i = 0; i < kDraws; ++i) {
        const Problem p = GenerateSubtractionProblem(m_random, GetParam());
        ASSERT_EQ(p.FirstTerm - p.SecondTerm, p.Answer);
        // With the second term at least 1 and never above the first, answers run from 0 to N - 1.
        ASSERT_GE(p.SecondTerm, 1);
        ASSERT_GE(p.FirstTerm, p.SecondTerm);
        ASSERT_LE(p.FirstTerm, N());
        ++answers[p.Answer];
        ++pairs[{p.FirstTerm, p.SecondTerm}];
    }
    // These are the pairs 1 <= second <= first <= N. Ten has 55 of them.
    const std::int32_t pairCount = N() * (N() + 1) / 2;
    EXPECT_EQ(pairs.size(), static_cast<std::size_t>(pairCount));
    // Answer d is reached by N - d of the equally likely pairs: 0 most often,
    // N - 1 once, N never.
    ASSERT_EQ(answers.size(), static_cast<std::size_t>(N()));
    for (const auto& [answer, count] : answers) {
        // For example, Ten with answer 0 expects 200,000 * 10 / 55, about 36,364.
        ExpectNearExpected(count, static_cast<double>(kDraws) * (N() - answer) / pairCount,
                           "answer " + std::to_string(answer));
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, GeneratorDistribution,
                         ::testing::Values(NumberRange::Ten, NumberRange::Twenty, NumberRange::Hundred), RangeName());

} // namespace
