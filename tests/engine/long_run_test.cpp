// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_state.h"
#include "timekeeping.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr int kThirtyDaysOfTicks = 30 * 24 * 3600;

struct LongRunCase {
    const char* name;
    std::int32_t allowance;
    std::int32_t timeouts;
    std::int32_t secondsIntoQuestion;
};

class ThirtyDaysOfTicks : public ::testing::TestWithParam<LongRunCase> {};

// A program left running for a month, at each end of the allowance: every
// counter keeps counting and the clock neither wraps nor goes blank.
TEST_P(ThirtyDaysOfTicks, clockReadsSevenHundredTwentyHoursAndEveryCounterHolds)
{
    const LongRunCase& c = GetParam();
    DrillState state;
    state.Current = {2, 3, 5};
    state.QuestionCount = 1;

    for (int i = 0; i < kThirtyDaysOfTicks; ++i) {
        SecondTick(state, c.allowance);
    }

    EXPECT_EQ(FormatElapsed(state.ElapsedMs), "720:00:00");
    EXPECT_EQ(state.TimeoutCount, c.timeouts);
    EXPECT_EQ(state.QuestionSeconds, c.secondsIntoQuestion);
    EXPECT_EQ(ReadCounters(state), (CounterReadouts{0, 0, 0, c.timeouts}));
    EXPECT_EQ(state.Current, (Problem{2, 3, 5}));
}

// One timeout for every allowance + 1 ticks, worked out by hand.
INSTANTIATE_TEST_SUITE_P(Allowances, ThirtyDaysOfTicks,
                         ::testing::Values(LongRunCase{"tightestOneSecond", 1, 1'296'000, 0},
                                           LongRunCase{"defaultThirtySeconds", 30, 83'612, 28},
                                           LongRunCase{"loosestHundredTwentySeconds", 120, 21'421, 59}),
                         RowName());

} // namespace
