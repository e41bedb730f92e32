// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads an integer as the runtime conversion of a pasted answer does:
// leading spaces skipped, one "+" or "-", hexadecimal after "$", "0x" or
// "0X", leading zeros fine. Anything else, including a trailing space, an
// empty number and a value outside int32, is no number. Total over any bytes.
std::optional<std::int32_t> ConvertAnswer(std::string_view text);

// "'text' nem érvényes egész szám."
std::string ConversionErrorMessage(std::string_view text);
