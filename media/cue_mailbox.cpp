// SPDX-License-Identifier: GPL-3.0-or-later

#include "cue_mailbox.h"

#include <utility>

void CueMailbox::Post(SoundCue cue)
{
    {
        const std::lock_guard lock(m_mutex);
        // An untaken cue is overwritten. Numbers start at 1, so a report can be matched to the cue
        // it concerns.
        m_cue = PostedCue{cue, ++m_postedCount};
        // The start stays Pending until the worker reports on this cue's number.
        m_latestStart = CueStart::Pending;
    }
    // The notification comes after the lock is released, so the woken worker does not block on the
    // mutex straight away.
    m_posted.notify_one();
}

void CueMailbox::Stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_posted.notify_one();
}

void CueMailbox::Wait(std::optional<Clock::time_point> until)
{
    std::unique_lock lock(m_mutex);
    // The predicate covers spurious wakeups and a post or stop made before Wait began.
    const auto waiting = [this] { return m_stop || m_cue.has_value(); };
    if (until)
        m_posted.wait_until(lock, *until, waiting);
    else
        m_posted.wait(lock, waiting);
}

bool CueMailbox::StopAsked() const
{
    const std::lock_guard lock(m_mutex);
    return m_stop;
}

std::optional<CueMailbox::PostedCue> CueMailbox::TakeCue()
{
    const std::lock_guard lock(m_mutex);
    // Exchanging with an empty value clears the slot, so the same cue is never taken twice.
    return std::exchange(m_cue, {});
}

void CueMailbox::ReportStart(std::uint64_t number, CueStart start)
{
    const std::lock_guard lock(m_mutex);
    // A late report on an older cue is dropped, so it cannot overwrite the newest cue's state.
    if (number == m_postedCount)
        m_latestStart = start;
}

CueStart CueMailbox::LatestCueStart() const
{
    const std::lock_guard lock(m_mutex);
    return m_latestStart;
}

void CueMailbox::MarkLeft()
{
    {
        const std::lock_guard lock(m_mutex);
        m_workerLeft = true;
    }
    // Every thread waiting in WaitUntilLeft is woken.
    m_left.notify_all();
}

bool CueMailbox::WaitUntilLeft(Clock::duration limit)
{
    std::unique_lock lock(m_mutex);
    // wait_for returns the predicate's final value, so a worker that leaves right at the limit
    // still counts as gone.
    return m_left.wait_for(lock, limit, [this] { return m_workerLeft; });
}
