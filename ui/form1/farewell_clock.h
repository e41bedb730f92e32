// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <functional>

// What the farewell tells the time by and waits with, so its tests can let
// the time pass without waiting for it.
class FarewellClock {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~FarewellClock() = default;

    virtual Clock::time_point Now() const = 0;
    // Returns once `ready` holds or `deadline` has passed; without `ready`,
    // at the deadline.
    virtual void RunUntil(Clock::time_point deadline, const std::function<bool()>& ready) = 0;
};

// The real time, with the event loop running all along the waits: for the
// desktop the program goes on answering (a compositor marks a window that
// stops answering as hung).
class EventLoopClock final : public FarewellClock {
public:
    Clock::time_point Now() const override { return Clock::now(); }
    // Looks at `ready` every few milliseconds.
    void RunUntil(Clock::time_point deadline, const std::function<bool()>& ready) override;
};
