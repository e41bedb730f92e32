// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer_conversion.h"

namespace {

// Value of one digit in `base` (10 or 16), or nothing.
std::optional<std::int64_t> DigitValue(char c, std::int64_t base)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (base == 16 && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (base == 16 && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

bool ConsumePrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

} // namespace

std::optional<std::int32_t> ConvertAnswer(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    const bool negative = ConsumePrefix(text, "-");
    if (!negative) {
        ConsumePrefix(text, "+");
    }
    const bool hex = ConsumePrefix(text, "$") || ConsumePrefix(text, "0x") || ConsumePrefix(text, "0X");
    const std::int64_t base = hex ? 16 : 10;
    if (text.empty()) {
        return std::nullopt;
    }

    // The magnitude may reach 2^31 only for a negative number. Checking
    // before every step keeps the 64-bit accumulator far from overflow,
    // however many digits follow.
    const std::int64_t limit = negative ? std::int64_t{INT32_MAX} + 1 : INT32_MAX;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        const auto digit = DigitValue(c, base);
        if (!digit) {
            return std::nullopt;
        }
        magnitude = magnitude * base + *digit;
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string ConversionErrorMessage(std::string_view text)
{
    std::string message = "'";
    message += text;
    message += "' nem érvényes egész szám.";
    return message;
}
