// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer_check.h"

#include "row_name.h"
#include "scripted_random_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row of the key table: a key code and whether AnswerKeyFilter should let it through
// unchanged.
struct KeyCase {
    const char* name;
    char32_t key;
    bool passes;
};

class AnswerKeyFilterTable : public ::testing::TestWithParam<KeyCase> {};

// Only ASCII '0' to '9', backspace (8) and carriage return (13) pass. The table also tries the
// neighbours just outside the digits ('/' and ':'), digits from other scripts, and a digit shifted
// by 0x100000, so a range test that looks only at low bits would fail here.
TEST_P(AnswerKeyFilterTable, passesDigitsBackspaceAndEnterOnly)
{
    const KeyCase& c = GetParam();
    const KeyFilterResult result = AnswerKeyFilter(c.key);
    if (c.passes) {
        EXPECT_EQ(result.Key, c.key);
    } else {
        EXPECT_EQ(result.Key, std::nullopt);
    }
    // Checked on every row, passing or not, so RunsCheck must be set for the Enter key alone and
    // never for other keys that pass, such as digits or backspace.
    EXPECT_EQ(result.RunsCheck, c.key == kEnterKey);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Keys, AnswerKeyFilterTable,
    ::testing::Values(KeyCase{"digitZero", U'0', true}, KeyCase{"digitFive", U'5', true}, KeyCase{"digitNine", U'9', true},
                      KeyCase{"backspace", 8, true}, KeyCase{"enter", 13, true},
                      KeyCase{"slashBelowZero", U'/', false}, KeyCase{"colonAboveNine", U':', false},
                      KeyCase{"letter", U'a', false}, KeyCase{"capitalLetter", U'X', false},
                      KeyCase{"space", U' ', false}, KeyCase{"plus", U'+', false}, KeyCase{"minus", U'-', false},
                      KeyCase{"dollar", U'$', false}, KeyCase{"pasteCtrlV", 22, false},
                      KeyCase{"lineFeed", 10, false}, KeyCase{"tab", 9, false}, KeyCase{"nul", 0, false},
                      KeyCase{"delete", 127, false}, KeyCase{"escape", 27, false},
                      KeyCase{"accentedLetter", U'\u0151', false}, KeyCase{"arabicIndicThree", U'\u0663', false},
                      KeyCase{"fullwidthSeven", U'\uFF17', false},
                      KeyCase{"digitPlusOneMegabyte", U'5' + 0x100000, false}),
    RowName());
// clang-format on

JudgedAnswer Judged(const CheckOutcome& outcome)
{
    // When the outcome is not a JudgedAnswer, this records a failure and returns a default
    // JudgedAnswer. The caller's field checks then run against defaults instead of stopping the
    // test.
    const auto* judged = std::get_if<JudgedAnswer>(&outcome);
    EXPECT_NE(judged, nullptr) << "the answer was not judged";
    return judged ? *judged : JudgedAnswer{};
}

// A run one problem in, with `problem` on screen and the next draws scripted.
class CheckAnswerTest : public ::testing::Test {
protected:
    // Sets up a run one question in. QuestionSeconds starts at 12 so the test can see CheckAnswer
    // reset it to 0, and QuestionCount starts at 1 so it can see the count step to 2.
    void Pose(DrillMode mode, Problem problem)
    {
        m_state.Mode = mode;
        m_state.QuestionCount = 1;
        m_state.QuestionSeconds = 12;
        m_state.Current = problem;
    }

    DrillState m_state;
    ScriptedRandomSource m_random;
};

// The journal line is the problem followed by the text exactly as typed, not the parsed number:
// "07", "000", " 7" and "+7" keep their form. A leading space, a plus sign and "$10" (read as hex
// 16) still count as right.
struct JudgeCase {
    const char* name;
    DrillMode mode;
    Problem problem;
    std::string text;
    bool right;
    std::string journalLine;
};

class CheckAnswerJudging : public CheckAnswerTest, public ::testing::WithParamInterface<JudgeCase> {};

TEST_P(CheckAnswerJudging, countsWritesTheLineAndPosesTheNextProblemOfTheMode)
{
    const JudgeCase& c = GetParam();
    Pose(c.mode, c.problem);
    // These two draws become the next problem; the same draws give a different problem in each
    // mode.
    m_random.Script({3, 1});

    const CheckOutcome outcome = CheckAnswer(m_state, m_random, NumberRange::Ten, c.text);
    const JudgedAnswer judged = Judged(outcome);

    EXPECT_EQ(judged.JournalLine, c.journalLine);
    EXPECT_EQ(judged.Right, c.right);
    // Right answers are logged in green (0x008000), wrong ones in red (0xFF0000).
    EXPECT_EQ(judged.JournalRgb, c.right ? 0x008000u : 0xFF0000u);
    EXPECT_EQ(judged.PlaysWrongCue, !c.right);
    // With one problem answered, the share is all or nothing: 100 or 0.
    EXPECT_EQ(judged.SuccessPercent, c.right ? 100 : 0);
    EXPECT_EQ(m_state.CorrectCount, c.right ? 1 : 0);
    EXPECT_EQ(m_state.WrongCount, c.right ? 0 : 1);
    // The per-question clock restarts for the next problem.
    EXPECT_EQ(m_state.QuestionSeconds, 0);
    EXPECT_EQ(m_state.QuestionCount, 2);
    EXPECT_EQ(m_state.Mode, c.mode);
    const Problem next = c.mode == DrillMode::Addition ? Problem{1, 3, 4} : Problem{4, 2, 2};
    EXPECT_EQ(judged.NextProblem, next);
    EXPECT_EQ(m_state.Current, next);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Answers, CheckAnswerJudging,
    ::testing::Values(JudgeCase{"rightAddition", DrillMode::Addition, {3, 4, 7}, "7", true, "3+4=7"},
                      JudgeCase{"rightSumWithZeroFirstTerm", DrillMode::Addition, {0, 9, 9}, "9", true, "0+9=9"},
                      JudgeCase{"wrongAddition", DrillMode::Addition, {0, 9, 9}, "10", false, "0+9=10"},
                      JudgeCase{"rightSubtractionWithLeadingZero", DrillMode::Subtraction, {12, 5, 7}, "07", true, "12-5=07"},
                      JudgeCase{"leadingZeroKeptInTheLine", DrillMode::Addition, {2, 3, 5}, "05", true, "2+3=05"},
                      JudgeCase{"wrongSubtraction", DrillMode::Subtraction, {9, 4, 5}, "6", false, "9-4=6"},
                      JudgeCase{"zeroAnswer", DrillMode::Subtraction, {7, 7, 0}, "000", true, "7-7=000"},
                      JudgeCase{"pastedSpaceBeforeDigit", DrillMode::Addition, {3, 4, 7}, " 7", true, "3+4= 7"},
                      JudgeCase{"pastedPlusSign", DrillMode::Addition, {3, 4, 7}, "+7", true, "3+4=+7"},
                      JudgeCase{"pastedHex", DrillMode::Addition, {8, 8, 16}, "$10", true, "8+8=$10"},
                      JudgeCase{"pastedNegative", DrillMode::Subtraction, {5, 5, 0}, "-1", false, "5-5=-1"}),
    RowName());
// clang-format on

TEST_F(CheckAnswerTest, emptyFieldChangesNothing)
{
    Pose(DrillMode::Addition, {3, 4, 7});
    const DrillState before = m_state;

    // An empty field is not an answer: nothing is counted and no draw is taken.
    EXPECT_EQ(CheckAnswer(m_state, m_random, NumberRange::Ten, ""), CheckOutcome{NothingToCheck{}});
    EXPECT_EQ(m_state, before);
    // Bounds lists the upper bound of every draw requested, so an empty list means no next problem
    // was drawn.
    EXPECT_TRUE(m_random.Bounds().empty());
}

// The expected message quotes the text verbatim, so a trailing space must show inside the quotes.
// A trailing space is rejected although a leading one is accepted. "99999999999" is rejected
// because it does not fit a 32-bit integer.
struct UnreadableCase {
    const char* name;
    std::string text;
    std::string message;
};

class CheckAnswerUnreadable : public CheckAnswerTest, public ::testing::WithParamInterface<UnreadableCase> {};

// An unreadable answer neither counts as wrong nor moves on: the state stays as it was and nothing
// is drawn.
TEST_P(CheckAnswerUnreadable, reportsTheTextAndChangesNothing)
{
    Pose(DrillMode::Subtraction, {9, 4, 5});
    const DrillState before = m_state;

    const CheckOutcome outcome = CheckAnswer(m_state, m_random, NumberRange::Ten, GetParam().text);

    EXPECT_EQ(outcome, CheckOutcome{ConversionError{GetParam().message}});
    EXPECT_EQ(m_state, before);
    EXPECT_TRUE(m_random.Bounds().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, CheckAnswerUnreadable,
    ::testing::Values(UnreadableCase{"letters", "abc", "'abc' nem érvényes egész szám."},
                      UnreadableCase{"trailingSpace", "5 ", "'5 ' nem érvényes egész szám."},
                      UnreadableCase{"onlySpaces", "  ", "'  ' nem érvényes egész szám."},
                      UnreadableCase{"signOnly", "-", "'-' nem érvényes egész szám."},
                      UnreadableCase{"accented", "ő", "'ő' nem érvényes egész szám."},
                      UnreadableCase{"tooLarge", "99999999999", "'99999999999' nem érvényes egész szám."}),
    RowName());
// clang-format on

TEST_F(CheckAnswerTest, rightWrongRightShowsOneHundredFiftySixtySix)
{
    Pose(DrillMode::Addition, {1, 1, 2});
    // Three answers need three next problems, so the script holds three pairs of draws. The third
    // answer "3" must match the problem drawn after the second.
    m_random.Script({1, 1, 2, 0, 0, 0});
    std::vector<std::int32_t> percents;

    for (const char* text : {"2", "9", "3"}) {
        percents.push_back(Judged(CheckAnswer(m_state, m_random, NumberRange::Ten, text)).SuccessPercent);
    }

    // The share is taken after each answer, truncated: 1 of 1 gives 100, 1 of 2 gives 50, 2 of 3
    // gives 200/3 = 66.67, shown as 66.
    EXPECT_EQ(percents, (std::vector<std::int32_t>{100, 50, 66}));
    EXPECT_EQ(ReadCounters(m_state), (CounterReadouts{2, 1, 3, 0}));
}

TEST_F(CheckAnswerTest, nextProblemIsDrawnInTheRangeGiven)
{
    Pose(DrillMode::Subtraction, {9, 4, 5});
    // The range is passed straight to the draws. Worked through: draws 99 and 0 under bound 100
    // give the subtraction 100-1=99.
    m_random.Script({99, 0});

    const JudgedAnswer judged = Judged(CheckAnswer(m_state, m_random, NumberRange::Hundred, "5"));

    EXPECT_EQ(m_random.Bounds(), (std::vector<std::int32_t>{100, 100}));
    EXPECT_EQ(judged.NextProblem, (Problem{100, 1, 99}));
}

// Answering touches only the answer counters and the question clock; the timeout count and elapsed
// time belong to other code.
TEST_F(CheckAnswerTest, untouchedCountersAndClockStay)
{
    Pose(DrillMode::Addition, {3, 4, 7});
    m_state.TimeoutCount = 4;
    m_state.ElapsedMs = 61'000;
    m_random.Script({0, 0});

    CheckAnswer(m_state, m_random, NumberRange::Ten, "7");

    EXPECT_EQ(m_state.TimeoutCount, 4);
    EXPECT_EQ(m_state.ElapsedMs, 61'000);
}

struct PercentCase {
    const char* name;
    std::int32_t correct;
    std::int32_t questions;
    std::int32_t percent;
};

class SuccessPercentTable : public ::testing::TestWithParam<PercentCase> {};

// Zero questions gives 0 rather than a division by zero. 30,000,000 × 100 = 3,000,000,000 exceeds
// the int32 maximum of 2,147,483,647, so the 100 expected there holds only if the product is
// computed wider than 32 bits.
TEST_P(SuccessPercentTable, truncatesTowardsZero)
{
    DrillState state;
    state.CorrectCount = GetParam().correct;
    state.QuestionCount = GetParam().questions;
    EXPECT_EQ(SuccessPercent(state), GetParam().percent);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Shares, SuccessPercentTable,
    ::testing::Values(PercentCase{"allRight", 3, 3, 100}, PercentCase{"twoOfThree", 2, 3, 66},
                      PercentCase{"oneOfSeven", 1, 7, 14}, PercentCase{"noneRight", 0, 5, 0},
                      PercentCase{"beforeAnyProblem", 0, 0, 0},
                      PercentCase{"countsBeyondInt32TimesHundred", 30'000'000, 30'000'000, 100}),
    RowName());
// clang-format on

} // namespace
