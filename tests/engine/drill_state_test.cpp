// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_state.h"

#include "answer_check.h"
#include "row_name.h"
#include "scripted_random_source.h"

#include <gtest/gtest.h>

namespace {

// A run in some later state, so that start and reset have work to undo.
DrillState BusyState()
{
    // Every field is moved off its default, so a test comparing whole states can see exactly which
    // fields a call touched.
    DrillState state;
    state.Mode = DrillMode::Subtraction;
    state.CorrectCount = 5;
    state.WrongCount = 3;
    state.QuestionCount = 9;
    state.QuestionSeconds = 17;
    state.TimeoutCount = 2;
    state.ElapsedMs = 754'000;
    // {9, 4, 5} is a valid subtraction, matching the Subtraction mode set above.
    state.Current = {9, 4, 5};
    return state;
}

TEST(StartDrill, clearsTheRunAndPosesAnAdditionInTheTenRange)
{
    DrillState state = BusyState();
    // Addition draws Random(10) + 1 as the sum, then Random(sum + 1) as the first term. Here 6
    // gives sum 7, and 2 gives 2 + 5, hence the bounds {10, 8}.
    ScriptedRandomSource random{6, 2};

    const Problem first = StartDrill(state, random, 0xC0FFEEu);

    EXPECT_EQ(random.Seeds(), std::vector<std::uint32_t>{0xC0FFEEu});
    EXPECT_EQ(random.Bounds(), (std::vector<std::int32_t>{10, 8}));
    EXPECT_EQ(first, (Problem{2, 5, 7}));
    EXPECT_EQ(state.Current, first);
    // Start always returns to addition even though the busy state was in subtraction.
    EXPECT_EQ(state.Mode, DrillMode::Addition);
    // The count of 1 is the problem now on screen, which ReadCounters subtracts, so the readout
    // total is 0.
    EXPECT_EQ(state.QuestionCount, 1);
    EXPECT_EQ(state.QuestionSeconds, 0);
    EXPECT_EQ(state.ElapsedMs, 0);
    EXPECT_EQ(ReadCounters(state), (CounterReadouts{0, 0, 0, 0}));
}

TEST(ResetCounters, zeroesTheReadoutsAndKeepsModeClockAndProblem)
{
    DrillState state = BusyState();

    // The count drops to 1 rather than 0 because the current problem stays on screen and is still
    // posed.
    ResetCounters(state);

    // The expectation is built from a fresh busy state, so whole-state equality proves Mode,
    // ElapsedMs and Current are untouched.
    DrillState expected = BusyState();
    expected.CorrectCount = 0;
    expected.WrongCount = 0;
    expected.QuestionCount = 1;
    expected.QuestionSeconds = 0;
    expected.TimeoutCount = 0;
    EXPECT_EQ(state, expected);
    EXPECT_EQ(ReadCounters(state), (CounterReadouts{0, 0, 0, 0}));
}

TEST(ReadCounters, showsOneQuestionFewerThanPosed)
{
    // The readouts appear in the order right, wrong, total, timeouts. Total is 9 posed minus the
    // one on screen, giving 8.
    EXPECT_EQ(ReadCounters(BusyState()), (CounterReadouts{5, 3, 8, 2}));
}

struct SwitchCase {
    const char* name;
    std::int32_t countBefore;
    std::int32_t countAfter;
};

class SwitchModeCounting : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchModeCounting, posesAProblemWithoutInflatingTheTotal)
{
    DrillState state = BusyState();
    state.Mode = DrillMode::Addition;
    state.QuestionCount = GetParam().countBefore;
    // Subtraction draws Random(20) + 1 for each term, first term first. Here 7 and 2 give 8 - 3 =
    // 5.
    ScriptedRandomSource random{7, 2};

    const Problem posed = SwitchMode(state, random, DrillMode::Subtraction, NumberRange::Twenty);

    // The rows show a switch raising the count only from 1 to 2. At 2 or more it stays where it
    // was.
    EXPECT_EQ(state.QuestionCount, GetParam().countAfter);
    EXPECT_EQ(state.Mode, DrillMode::Subtraction);
    EXPECT_EQ(random.Bounds(), (std::vector<std::int32_t>{20, 20}));
    EXPECT_EQ(posed, (Problem{8, 3, 5}));
    EXPECT_EQ(state.Current, posed);
    EXPECT_EQ(state.QuestionSeconds, 17) << "a switch must not restart the problem's time";
}

INSTANTIATE_TEST_SUITE_P(Counts, SwitchModeCounting,
                         ::testing::Values(SwitchCase{"firstProblemOnScreen", 1, 2},
                                           SwitchCase{"secondProblemOnScreen", 2, 2},
                                           SwitchCase{"afterThreeAnswers", 4, 4}),
                         RowName());

TEST(SwitchMode, toTheActiveModeStillPosesAFreshProblem)
{
    DrillState state = BusyState();
    // Ten-range subtraction with draws 5 and 1 gives 6 - 2 = 4. The count stays 9 even though the
    // mode does not change.
    ScriptedRandomSource random{5, 1};

    SwitchMode(state, random, DrillMode::Subtraction, NumberRange::Ten);

    EXPECT_EQ(state.Current, (Problem{6, 2, 4}));
    EXPECT_EQ(state.QuestionCount, 9);
}

TEST(SwitchMode, twiceInARowAfterStartCountsOneQuestion)
{
    DrillState state;
    // Start with draws 0 and 0 poses 0 + 1 = 1. The later scripts give 4 - 2, then a sum of 5
    // split as 2 + 3.
    ScriptedRandomSource random{0, 0};
    StartDrill(state, random, 1);

    random.Script({3, 1, 4, 2});
    SwitchMode(state, random, DrillMode::Subtraction, NumberRange::Ten);
    EXPECT_EQ(ReadCounters(state).Total, 1);
    SwitchMode(state, random, DrillMode::Addition, NumberRange::Ten);
    EXPECT_EQ(ReadCounters(state).Total, 1);
}

TEST(SwitchMode, switchBeforeFirstAnswerHalvesTheFirstRightAnswer)
{
    DrillState state;
    ScriptedRandomSource random{0, 0};
    // Start leaves the count at 1 and the switch raises it to 2, so the pinned 50 percent follows
    // the only right answer.
    StartDrill(state, random, 1);
    random.Script({6, 2});
    SwitchMode(state, random, DrillMode::Subtraction, NumberRange::Ten);
    ASSERT_EQ(state.Current.Answer, 4);

    // These draws pose the problem that follows the judged answer.
    random.Script({5, 5});
    const auto outcome = CheckAnswer(state, random, NumberRange::Ten, "4");

    // ASSERT stops the test before std::get could throw on another alternative.
    ASSERT_TRUE(std::holds_alternative<JudgedAnswer>(outcome));
    EXPECT_EQ(std::get<JudgedAnswer>(outcome).SuccessPercent, 50);
}

TEST(OperatorSign, matchesTheMode)
{
    EXPECT_EQ(OperatorSign(DrillMode::Addition), "+");
    EXPECT_EQ(OperatorSign(DrillMode::Subtraction), "-");
}

} // namespace
