// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1/farewell_clock.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <algorithm>

namespace {

// How often a wait for a clip's start looks at the player.
constexpr std::chrono::milliseconds kLookEvery{5};

} // namespace

void EventLoopClock::RunUntil(Clock::time_point deadline, const std::function<bool()>& ready)
{
    QEventLoop loop;
    QTimer look;
    look.setSingleShot(true);
    look.setTimerType(Qt::PreciseTimer);
    // Stops, or rearms the single-shot timer: every 5 ms at most while `ready` is given, else once
    // at the deadline. Rounding up keeps, say, 0.3 ms left from counting as zero.
    const auto done = [&] {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if ((ready && ready()) || left.count() <= 0)
            return true;
        look.start(ready ? std::min(left, kLookEvery) : left);
        return false;
    };
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    // A deadline already past or `ready` already true returns without running the loop.
    if (!done())
        loop.exec();
}
