// SPDX-License-Identifier: GPL-3.0-or-later

#include "title_scroller.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Independent oracle: UTF-8 of a sequence of code points.
std::string Utf8(std::u32string_view text)
{
    // Encodes code points with the standard UTF-8 layout. For example, U+00E1 becomes 0xC0 | (0xE1
    // >> 6) = 0xC3, then 0x80 | (0xE1 & 0x3F) = 0xA1.
    std::string bytes;
    for (const char32_t c : text) {
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Code points from 0x10000 up take four bytes, with the top three bits in the lead
            // byte.
            bytes += static_cast<char>(0xF0 | (c >> 18));
            bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

struct RotationCase {
    const char* name;
    std::u32string text;
};

class RotateTitleCycle : public ::testing::TestWithParam<RotationCase> {};

// Every step must equal the UTF-8 of the same rotation done on code points,
// so no step splits a character, and the last step is the start again.
TEST_P(RotateTitleCycle, movesWholeCharactersAndReturnsToTheStart)
{
    const std::u32string& chars = GetParam().text;
    std::string title = Utf8(chars);
    for (std::size_t step = 1; step <= chars.size(); ++step) {
        title = RotateTitle(title);
        // At the last step, substr(step) is empty, so the expected text is the original again.
        const std::u32string expected = chars.substr(step) + chars.substr(0, step);
        ASSERT_EQ(title, Utf8(expected)) << "step " << step;
    }
    EXPECT_EQ(title, Utf8(chars));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, RotateTitleCycle,
    ::testing::Values(RotationCase{"asciiWithSpace", U"abc "}, RotationCase{"singleCharacter", U"x"},
                      RotationCase{"twoByteLetterFirst", U"\u00E1rv\u00EDzt\u0171r\u0151"},
                      RotationCase{"onlyAccentedLetters", U"\u0151\u0171\u00E1\u00F6\u00FC"},
                      RotationCase{"threeAndFourByteCharacters", U"a\u20ACb\U0001F600c"},
                      RotationCase{"tenRangeTitle", U"Ternavik sz\u00E1mk\u00F6r - "}),
    RowName());
// clang-format on

TEST(RotateTitle, fourAsciiCharactersMoveTheFirstToTheEnd)
{
    // One step moves the first character, 'a', to the end.
    EXPECT_EQ(RotateTitle("abc "), "bc a");
}

class FullTitleCycle : public ::testing::TestWithParam<NumberRange> {};

TEST_P(FullTitleCycle, returnsToTheStartAfterOneStepPerCharacter)
{
    const std::string start = FullTitle(GetParam());
    std::size_t characters = 0;
    for (const char byte : start) {
        // Only bytes of the form 10xxxxxx are continuations, so counting the rest counts
        // characters.
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    std::string title = start;
    // Not returning earlier than the character count shows each step moves exactly one character.
    for (std::size_t step = 1; step < characters; ++step) {
        title = RotateTitle(title);
        ASSERT_NE(title, start) << "back at the start after only " << step << " steps";
        ASSERT_EQ(title.size(), start.size());
        // A front byte that is never a continuation byte proves no step began mid-character.
        ASSERT_NE(static_cast<unsigned char>(title.front()) & 0xC0, 0x80) << "split character at step " << step;
    }
    EXPECT_EQ(RotateTitle(title), start);
}

INSTANTIATE_TEST_SUITE_P(Ranges, FullTitleCycle,
                         ::testing::Values(NumberRange::Ten, NumberRange::Twenty, NumberRange::Hundred), RangeName());

struct BrokenCase {
    const char* name;
    std::string text;
    std::string firstStep;
};

// The rows show that a continuation byte at the front, or a lead byte without enough continuation
// bytes after it, moves to the end as a single byte.
class RotateTitleBrokenText : public ::testing::TestWithParam<BrokenCase> {};

// Broken UTF-8 is never put into the title; a byte that starts no complete
// character moves alone, and no step loses or invents bytes.
TEST_P(RotateTitleBrokenText, movesStrayBytesAloneWithoutLosingAny)
{
    const std::string& text = GetParam().text;
    std::string title = RotateTitle(text);
    EXPECT_EQ(title, GetParam().firstStep);
    for (std::size_t step = 0; step < 2 * text.size(); ++step) {
        title = RotateTitle(title);
        ASSERT_EQ(title.size(), text.size());
        // Every rotation of the text appears in the text written twice, so a miss means bytes were
        // lost, added or reordered.
        ASSERT_NE((text + text).find(title), std::string::npos) << "not a rotation at step " << step;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Bytes, RotateTitleBrokenText,
    ::testing::Values(BrokenCase{"loneContinuationByte", "\x80" "abc", "abc\x80"},
                      BrokenCase{"truncatedTwoByte", "\xC3", "\xC3"},
                      BrokenCase{"truncatedThreeByte", "\xE2\x82", "\x82\xE2"},
                      BrokenCase{"leadByteThenAscii", "\xC5" "A\xC5\x91", "A\xC5\x91\xC5"},
                      BrokenCase{"fourByteLeadWithTooFewBytes", "\xF0\x9F\x98", "\x9F\x98\xF0"},
                      BrokenCase{"invalidLeadBytes", "\xC0\xC1\xF5\xFF", "\xC1\xF5\xFF\xC0"},
                      BrokenCase{"continuationWrapsToLead", "\x91" "x\xC5", "x\xC5\x91"}),
    RowName());
// clang-format on

TEST(RotateTitle, emptyTextStaysEmpty)
{
    // Empty input must return empty rather than read a first character.
    EXPECT_EQ(RotateTitle(""), "");
}

TEST(TitleBaseText, namesTheProgramAndEndsWithTheSeparator)
{
    const std::string_view base = TitleBaseText();
    EXPECT_TRUE(base.starts_with("Ternavik "));
    EXPECT_TRUE(base.ends_with(" - "));
    // The length check compares against the prefix and separator with nothing between them, so
    // some text must sit in the middle.
    EXPECT_GT(base.size(), std::string_view("Ternavik  - ").size()) << "the attribution is missing";
}

struct SuffixCase {
    const char* name;
    NumberRange range;
    std::string suffix;
};

class RangeSuffixTable : public ::testing::TestWithParam<SuffixCase> {};

TEST_P(RangeSuffixTable, namesTheRangeAfterTheBase)
{
    EXPECT_EQ(RangeSuffix(GetParam().range), GetParam().suffix);
    // The full title is the base followed by the range suffix, so it too ends with the separator
    // that joins end to start while rotating.
    EXPECT_EQ(FullTitle(GetParam().range), std::string(TitleBaseText()) + GetParam().suffix);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Ranges, RangeSuffixTable,
    ::testing::Values(SuffixCase{"ten", NumberRange::Ten, " 10-es sz\u00E1mk\u00F6r - "},
                      SuffixCase{"twenty", NumberRange::Twenty, " 20-as sz\u00E1mk\u00F6r - "},
                      SuffixCase{"hundred", NumberRange::Hundred, " 100-as sz\u00E1mk\u00F6r - "}),
    RowName());
// clang-format on

} // namespace
