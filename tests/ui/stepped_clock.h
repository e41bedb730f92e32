// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form1/farewell_clock.h"

#include <QCoreApplication>

#include <functional>
#include <map>
#include <thread>
#include <utility>

// A farewell's time, passing a millisecond at a time only while the farewell
// waits, so a farewell of seconds is over in milliseconds. Each millisecond
// runs what a test arranged for it and then the events due.
class SteppedClock final : public FarewellClock {
public:
    static constexpr std::chrono::milliseconds kStep{1};

    // With `realStarts`, a wait for a clip's start takes as long in real time
    // as it does here: for a player whose clips start on a thread of its own.
    explicit SteppedClock(bool realStarts = false)
        : m_realStarts(realStarts)
    {
    }

    Clock::time_point Now() const override { return m_now; }
    void RunUntil(Clock::time_point deadline, const std::function<bool()>& ready) override
    {
        while (!(ready && ready()) && m_now < deadline) {
            m_now += kStep;
            if (ready && m_realStarts)
                std::this_thread::sleep_for(kStep);
            while (!m_arranged.empty() && m_arranged.begin()->first <= m_now) {
                const std::function<void()> act = std::move(m_arranged.begin()->second);
                m_arranged.erase(m_arranged.begin());
                act();
            }
            QCoreApplication::processEvents();
        }
    }

    // Runs `act` once this clock reaches `after` from now.
    void At(Clock::duration after, std::function<void()> act) { m_arranged.emplace(m_now + after, std::move(act)); }

private:
    Clock::time_point m_now = Clock::now();
    bool m_realStarts;
    std::multimap<Clock::time_point, std::function<void()>> m_arranged;
};
