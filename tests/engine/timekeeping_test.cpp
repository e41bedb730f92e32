// SPDX-License-Identifier: GPL-3.0-or-later

#include "timekeeping.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct TickCase {
    const char* name;
    std::int32_t allowance;
    int ticks;
    std::int32_t questionSeconds;
    std::int32_t timeouts;
};

class SecondTickTable : public ::testing::TestWithParam<TickCase> {};

// Each tick adds a second. When the seconds would pass the allowance, the tick counts a timeout
// and resets them to 0, so timeouts come every allowance + 1 ticks. With 30, tick 31 times out,
// and 45 ticks leave 14 seconds. With 1, nine ticks time out at ticks 2, 4, 6 and 8 and end on 1.
TEST_P(SecondTickTable, timesOutOnceTheAllowanceIsExceeded)
{
    const TickCase& c = GetParam();
    DrillState state;
    int timeoutTicks = 0;

    for (int i = 0; i < c.ticks; ++i) {
        // SecondTick returns true exactly on the ticks that time out.
        timeoutTicks += SecondTick(state, c.allowance) ? 1 : 0;
    }

    EXPECT_EQ(state.QuestionSeconds, c.questionSeconds);
    EXPECT_EQ(state.TimeoutCount, c.timeouts);
    EXPECT_EQ(timeoutTicks, c.timeouts) << "the return value must report each timeout";
    // The clock gains 1000 ms on every tick, timeout or not.
    EXPECT_EQ(state.ElapsedMs, std::int64_t{c.ticks} * 1000);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Allowances, SecondTickTable,
    ::testing::Values(TickCase{"oneSecondFirstTick", 1, 1, 1, 0}, TickCase{"oneSecondSecondTick", 1, 2, 0, 1},
                      TickCase{"oneSecondEveryOtherTick", 1, 9, 1, 4},
                      TickCase{"thirtyAtTheLimit", 30, 30, 30, 0}, TickCase{"thirtyOnePastTheLimit", 30, 31, 0, 1},
                      TickCase{"thirtyRunsOnAfterTimeout", 30, 45, 14, 1},
                      TickCase{"thirtyTwoFullRounds", 30, 62, 0, 2},
                      TickCase{"oneTwentyAtTheLimit", 120, 120, 120, 0},
                      TickCase{"oneTwentyOnePastTheLimit", 120, 121, 0, 1}),
    RowName());
// clang-format on

TEST(SecondTick, loweringTheAllowanceBelowTheSecondsSpentTimesOutNextTick)
{
    DrillState state;
    for (int i = 0; i < 10; ++i) {
        SecondTick(state, 30);
    }

    // Ten seconds spent plus this tick makes 11, which is above the new allowance of 5.
    EXPECT_TRUE(SecondTick(state, 5));
    EXPECT_EQ(state.QuestionSeconds, 0);
    EXPECT_EQ(state.TimeoutCount, 1);
}

// A tick changes only the clock, seconds and timeout fields.
TEST(SecondTick, leavesTheProblemAndAnswerCountsAlone)
{
    DrillState state;
    state.Current = {3, 4, 7};
    state.QuestionCount = 5;
    state.CorrectCount = 2;
    state.WrongCount = 2;

    SecondTick(state, 1);
    SecondTick(state, 1);

    EXPECT_EQ(state.Current, (Problem{3, 4, 7}));
    EXPECT_EQ(state.QuestionCount, 5);
    EXPECT_EQ(state.CorrectCount, 2);
    EXPECT_EQ(state.WrongCount, 2);
}

// The clock used to wrap negative, and so go blank, after 24 days 20 hours.
TEST(SecondTick, clockShowsSixHundredHoursAfterSixHundredHoursOfTicks)
{
    DrillState state;
    // 2,160,000 ticks make 2,160,000,000 ms, beyond what an int32 holds.
    for (int i = 0; i < 600 * 3600; ++i) {
        SecondTick(state, 120);
    }
    EXPECT_EQ(FormatElapsed(state.ElapsedMs), "600:00:00");
}

struct ElapsedCase {
    const char* name;
    std::int64_t ms;
    std::string text;
};

class FormatElapsedTable : public ::testing::TestWithParam<ElapsedCase> {};

// Hours are unbounded, minutes and seconds take two digits, and part seconds are dropped.
// INT32_MAX ms is 2,147,483 s, which is 596 h, 31 min and 23 s. Negative input gives empty text.
TEST_P(FormatElapsedTable, writesHoursMinutesSeconds)
{
    EXPECT_EQ(FormatElapsed(GetParam().ms), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Clock, FormatElapsedTable,
    ::testing::Values(ElapsedCase{"zero", 0, "0:00:00"}, ElapsedCase{"partSecondTruncated", 999, "0:00:00"},
                      ElapsedCase{"oneSecond", 1000, "0:00:01"}, ElapsedCase{"fiftyNineSeconds", 59'000, "0:00:59"},
                      ElapsedCase{"oneMinute", 60'000, "0:01:00"}, ElapsedCase{"tenMinutes", 600'000, "0:10:00"},
                      ElapsedCase{"justUnderAnHour", 3'599'999, "0:59:59"}, ElapsedCase{"oneHour", 3'600'000, "1:00:00"},
                      ElapsedCase{"oneHourTwoMinutesThreeSeconds", 3'723'000, "1:02:03"},
                      ElapsedCase{"twentyFiveHoursUnwrapped", 90'000'000, "25:00:00"},
                      ElapsedCase{"oldWrapPoint", INT32_MAX, "596:31:23"},
                      ElapsedCase{"pastOldWrapPoint", std::int64_t{INT32_MAX} + 5001, "596:31:28"},
                      ElapsedCase{"sixHundredHours", 2'160'000'000, "600:00:00"},
                      ElapsedCase{"int64Max", INT64_MAX, "2562047788015:12:55"},
                      ElapsedCase{"minusOne", -1, ""}, ElapsedCase{"int64Min", INT64_MIN, ""}),
    RowName());
// clang-format on

struct SecondsTextCase {
    const char* name;
    std::int32_t seconds;
    std::string text;
};

class TimeLimitChangedTable : public ::testing::TestWithParam<SecondsTextCase> {};

TEST_P(TimeLimitChangedTable, writesThePositionInSeconds)
{
    // Both functions give the same text, the number then a fixed unit. The 0 row lies outside the
    // allowance range of 1 to 120.
    EXPECT_EQ(TimeLimitChanged(GetParam().seconds), GetParam().text);
    EXPECT_EQ(SecondsText(GetParam().seconds), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Allowances, TimeLimitChangedTable,
                         ::testing::Values(SecondsTextCase{"smallest", 1, "1 mp"}, SecondsTextCase{"atStart", 30, "30 mp"},
                                           SecondsTextCase{"odd", 45, "45 mp"}, SecondsTextCase{"largest", 120, "120 mp"},
                                           SecondsTextCase{"zeroSpent", 0, "0 mp"}),
                         RowName());
// clang-format on

} // namespace
