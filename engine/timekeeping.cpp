// SPDX-License-Identifier: GPL-3.0-or-later

#include "timekeeping.h"

namespace {

// Single digits get a leading zero: 5 becomes "05", while 59 stays "59".
std::string TwoDigits(std::int64_t value)
{
    std::string text = std::to_string(value);
    if (text.size() < 2) {
        text.insert(0, 1, '0');
    }
    return text;
}

} // namespace

bool SecondTick(DrillState& state, std::int32_t timeLimitSeconds)
{
    ++state.QuestionSeconds;
    // The clock advances one whole second per tick, whatever the allowance.
    state.ElapsedMs += 1000;
    // Reaching the allowance is still in time; only exceeding it times out.
    if (state.QuestionSeconds > timeLimitSeconds) {
        ++state.TimeoutCount;
        // The counter restarts after a timeout, so a limit of 10 times out on the 11th tick and
        // again 11 ticks later.
        state.QuestionSeconds = 0;
        return true;
    }
    return false;
}

std::string FormatElapsed(std::int64_t ms)
{
    if (ms < 0) {
        return {};
    }
    // Minutes and seconds wrap at 60 but hours never wrap. Example: 3,725,000 ms gives 1, 2 and 5,
    // printed as "1:02:05".
    const std::int64_t hours = ms / 3'600'000;
    const std::int64_t minutes = ms / 60'000 % 60;
    const std::int64_t seconds = ms / 1000 % 60;
    return std::to_string(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string SecondsText(std::int32_t seconds)
{
    return std::to_string(seconds) + " mp";
}

std::string TimeLimitChanged(std::int32_t position)
{
    // The track bar's position is used directly as the number of seconds.
    return SecondsText(position);
}
