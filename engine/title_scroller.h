// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill_state.h"

#include <string>
#include <string_view>

// All titles are UTF-8.

// "Ternavik", an attribution, and the separator " - ".
std::string_view TitleBaseText();

// " 10-es számkör - " and its siblings.
std::string_view RangeSuffix(NumberRange range);

std::string FullTitle(NumberRange range);

// Moves the first character to the end. A character is one whole UTF-8
// sequence; a byte that starts no complete sequence moves on its own, so
// broken text is rotated bytewise rather than rejected.
std::string RotateTitle(std::string_view text);
