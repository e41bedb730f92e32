// SPDX-License-Identifier: GPL-3.0-or-later

#include "title_scroller.h"

#include <cstddef>

namespace {

bool IsContinuationByte(unsigned char byte)
{
    // UTF-8 continuation bytes all have the form 10xxxxxx.
    return (byte & 0xC0) == 0x80;
}

// Bytes taken by the UTF-8 sequence its lead byte announces; 1 for a byte
// that cannot lead one.
std::size_t AnnouncedLength(unsigned char lead)
{
    // 0xC0 and 0xC1 could only start overlong sequences and 0xF5 and above lie beyond Unicode, so
    // they fall through to 1 together with ASCII and stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 1;
}

std::size_t FirstCharacterLength(std::string_view text)
{
    // Callers must pass non-empty text; RotateTitle checks this before calling.
    const std::size_t length = AnnouncedLength(static_cast<unsigned char>(text.front()));
    // A sequence cut off at the end of the text moves only its lead byte.
    if (length > text.size()) {
        return 1;
    }
    // Example: "ö" is C3 B6. The lead byte announces 2, B6 is a continuation byte, so both bytes
    // move together.
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuationByte(static_cast<unsigned char>(text[i]))) {
            return 1;
        }
    }
    return length;
}

} // namespace

std::string_view TitleBaseText()
{
    return "Ternavik - összeadás és kivonás gyakorlása, írta a Ternavik csapata - ";
}

std::string_view RangeSuffix(NumberRange range)
{
    switch (range) {
    case NumberRange::Ten:
        return " 10-es számkör - ";
    case NumberRange::Twenty:
        return " 20-as számkör - ";
    case NumberRange::Hundred:
        return " 100-as számkör - ";
    }
    // This is reached only by a value outside the three enumerators, and it adds nothing to the
    // title.
    return {};
}

std::string FullTitle(NumberRange range)
{
    std::string title(TitleBaseText());
    title += RangeSuffix(range);
    return title;
}

std::string RotateTitle(std::string_view text)
{
    if (text.empty()) {
        return {};
    }
    // Each call moves one character, so calling it once per character brings the title back to its
    // start.
    const std::size_t first = FirstCharacterLength(text);
    std::string rotated(text.substr(first));
    rotated += text.substr(0, first);
    return rotated;
}
