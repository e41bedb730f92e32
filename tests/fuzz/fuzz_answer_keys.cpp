// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer_check.h"
#include "answer_conversion.h"
#include "fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool IsDigit(char32_t key)
{
    return key >= U'0' && key <= U'9';
}

// What a field that holds only the keys the filter let through converts to,
// by the standard library's reading of plain decimal digits.
void CheckFieldConversion(const std::string& field)
{
    std::int32_t expected = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), expected);
    const bool fits = error == std::errc() && end == field.data() + field.size();
    const auto value = ConvertAnswer(field);
    FuzzCheck(value.has_value() == fits, "digits convert exactly when they fit in 32 bits");
    if (value)
        FuzzCheck(*value == expected, "digits convert to their decimal value");
}

} // namespace

// Any run of keys typed into the answer field: only digits reach it as text,
// Backspace and Enter pass unchanged, and only Enter asks for a check.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    std::string field;
    while (input.remaining_bytes() > 0) {
        const auto key = input.ConsumeIntegral<char32_t>();
        const KeyFilterResult result = AnswerKeyFilter(key);
        const bool passes = IsDigit(key) || key == kBackspaceKey || key == kEnterKey;
        FuzzCheck(result.Key.has_value() == passes, "digits, Backspace and Enter pass; nothing else");
        FuzzCheck(!result.Key || *result.Key == key, "a key passes unchanged");
        FuzzCheck(result.RunsCheck == (key == kEnterKey), "only Enter asks for a check");
        if (result.RunsCheck)
            CheckFieldConversion(field);
        if (!result.Key)
            continue;
        if (IsDigit(*result.Key))
            field += static_cast<char>(*result.Key);
        else if (*result.Key == kBackspaceKey && !field.empty())
            field.pop_back();
    }
    CheckFieldConversion(field);
    return 0;
}
