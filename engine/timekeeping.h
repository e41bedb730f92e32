// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill_state.h"

#include <cstdint>
#include <string>

// One tick of the one-second timer. The allowance is read afresh each time,
// so lowering it below the seconds spent times out on the next tick.
// Returns whether this tick counted a timeout.
bool SecondTick(DrillState& state, std::int32_t timeLimitSeconds);

// "H:MM:SS", hours neither padded nor wrapped; empty for a negative clock.
std::string FormatElapsed(std::int64_t ms);

// "45 mp": a count of seconds as the read-outs show it.
std::string SecondsText(std::int32_t seconds);

// The allowance read-out for the track bar's new position.
std::string TimeLimitChanged(std::int32_t position);
