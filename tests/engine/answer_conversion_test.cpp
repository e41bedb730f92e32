// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer_conversion.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ConversionCase {
    const char* name;
    std::string text;
    std::optional<std::int32_t> expected;
};

class ConvertAnswerTable : public ::testing::TestWithParam<ConversionCase> {};

// Streaming the text between double quotes makes leading and trailing spaces visible when a row
// fails.
TEST_P(ConvertAnswerTable, readsLikeTheRuntimeConversion)
{
    EXPECT_EQ(ConvertAnswer(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// The Accepted rows below allow spaces only before one optional sign, then decimal digits or hex
// after "$", "0x" or "0X". For example, "0XaB" reads as 10 * 16 + 11 = 171. Both int32 ends are
// accepted, including "-2147483648", whose magnitude is one above INT32_MAX. A thousand leading
// zeros still read as 42, so zeros alone do not trip the range check. NoNumber names the empty
// optional so rejected rows read as a column.
const std::optional<std::int32_t> NoNumber = std::nullopt;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Accepted, ConvertAnswerTable,
    ::testing::Values(ConversionCase{"digit", "7", 7}, ConversionCase{"threeDigits", "100", 100},
                      ConversionCase{"zero", "0", 0}, ConversionCase{"leadingZero", "05", 5},
                      ConversionCase{"twoLeadingZeros", "007", 7}, ConversionCase{"allZeros", "000", 0},
                      ConversionCase{"leadingSpaces", "   7", 7}, ConversionCase{"plusSign", "+7", 7},
                      ConversionCase{"minusSign", "-7", -7}, ConversionCase{"minusZero", "-0", 0},
                      ConversionCase{"spacesThenSign", "  -12", -12},
                      ConversionCase{"dollarHex", "$1F", 31}, ConversionCase{"dollarHexLower", "$ff", 255},
                      ConversionCase{"zeroXHex", "0x10", 16}, ConversionCase{"zeroCapitalXHex", "0XaB", 171},
                      ConversionCase{"signedHex", "-$10", -16}, ConversionCase{"plusZeroXHex", " +0x7", 7},
                      ConversionCase{"int32Max", "2147483647", INT32_MAX},
                      ConversionCase{"int32Min", "-2147483648", INT32_MIN},
                      ConversionCase{"hexInt32Max", "$7FFFFFFF", INT32_MAX},
                      ConversionCase{"hexInt32Min", "-$80000000", INT32_MIN},
                      ConversionCase{"thousandLeadingZeros", std::string(1000, '0') + "42", 42}),
    RowName());

// Anything after the digits rejects, even one space or newline. Only spaces may lead, not a tab.
// The sign must precede "$" or "0x". Decimal text may not contain hex letters. The embedded NUL
// row shows the whole string length is read, not just up to the first NUL. One past either int32
// end rejects in both bases, and ten thousand nines reject rather than wrap.
INSTANTIATE_TEST_SUITE_P(
    Rejected, ConvertAnswerTable,
    ::testing::Values(ConversionCase{"onlySpaces", "   ", NoNumber}, ConversionCase{"trailingSpace", "7 ", NoNumber},
                      ConversionCase{"innerSpace", "1 2", NoNumber}, ConversionCase{"spaceAfterSign", "- 7", NoNumber},
                      ConversionCase{"leadingTab", "\t7", NoNumber}, ConversionCase{"trailingNewline", "7\n", NoNumber},
                      ConversionCase{"signOnly", "-", NoNumber}, ConversionCase{"plusOnly", "+", NoNumber},
                      ConversionCase{"twoSigns", "+-7", NoNumber}, ConversionCase{"doubleMinus", "--7", NoNumber},
                      ConversionCase{"dollarOnly", "$", NoNumber}, ConversionCase{"zeroXOnly", "0x", NoNumber},
                      ConversionCase{"signAfterDollar", "$-1", NoNumber}, ConversionCase{"hexDigitInDecimal", "1F", NoNumber},
                      ConversionCase{"hexBeyondF", "$1G", NoNumber}, ConversionCase{"letter", "a", NoNumber},
                      ConversionCase{"digitsThenLetter", "12a", NoNumber}, ConversionCase{"decimalPoint", "1.5", NoNumber},
                      ConversionCase{"digitGrouping", "1,000", NoNumber},
                      ConversionCase{"accentedLetter", "\xC3\xA9", NoNumber},
                      ConversionCase{"fullwidthDigit", "\xEF\xBC\x97", NoNumber},
                      ConversionCase{"loneHighByte", "7\xFF", NoNumber},
                      ConversionCase{"embeddedNul", std::string("7\0" "1", 3), NoNumber},
                      ConversionCase{"aboveInt32Max", "2147483648", NoNumber},
                      ConversionCase{"belowInt32Min", "-2147483649", NoNumber},
                      ConversionCase{"hexAboveInt32Max", "$80000000", NoNumber},
                      ConversionCase{"hexAllOnes", "$FFFFFFFF", NoNumber},
                      ConversionCase{"twentyDigits", "99999999999999999999", NoNumber},
                      ConversionCase{"tenThousandNines", std::string(10000, '9'), NoNumber}),
    RowName());
// clang-format on

TEST(ConvertAnswer, everySingleByteTextIsADigitOrNoNumber)
{
    // Every one-byte text is tried, so a lone sign, "$", space or high byte must all come out as
    // no number.
    for (int byte = 0; byte < 256; ++byte) {
        // On platforms where char is signed, bytes 128 to 255 reach ConvertAnswer as negative
        // chars and must still be rejected.
        const std::string text(1, static_cast<char>(byte));
        const auto value = ConvertAnswer(text);
        if (byte >= '0' && byte <= '9') {
            // For example, byte 55 ('7') expects 55 - 48 = 7.
            EXPECT_EQ(value, byte - '0');
        } else {
            EXPECT_EQ(value, NoNumber) << "byte " << byte;
        }
    }
}

TEST(ConversionErrorMessage, quotesTheTextAndEndsWithAFullStop)
{
    // The text is quoted unchanged inside single quotes, trailing and inner spaces included. The
    // fuzz harness relies on that "'text' " prefix.
    EXPECT_EQ(ConversionErrorMessage("abc"), "'abc' nem érvényes egész szám.");
    EXPECT_EQ(ConversionErrorMessage("7 "), "'7 ' nem érvényes egész szám.");
    EXPECT_EQ(ConversionErrorMessage("   "), "'   ' nem érvényes egész szám.");
}

} // namespace
