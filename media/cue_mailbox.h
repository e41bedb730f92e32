// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound_cue_player.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

// What the window's thread hands the sound worker: the newest cue not yet
// taken and whether to stop. Nothing queues: a cue replaces one the worker
// has not taken yet. The worker in turn says whether the newest cue started
// and when it has left, so the owner can wait for it with a limit instead of
// for ever.
class CueMailbox {
public:
    using Clock = std::chrono::steady_clock;

    // A cue and the count of cues posted up to it, which tells a report on
    // an older cue from one on the newest.
    struct PostedCue {
        SoundCue Cue;
        std::uint64_t Number;
    };

    void Post(SoundCue cue);
    void Stop();

    // Waits until a cue or the stop is waiting, or until `until` has passed
    // (for ever without it).
    void Wait(std::optional<Clock::time_point> until);
    bool StopAsked() const;
    // The newest cue posted and not yet taken; empty when there is none.
    std::optional<PostedCue> TakeCue();

    // From any of the player's threads; counts only for the newest cue.
    void ReportStart(std::uint64_t number, CueStart start);
    CueStart LatestCueStart() const;

    // Called by the worker as its very last step.
    void MarkLeft();
    // True when the worker left within `limit`.
    bool WaitUntilLeft(Clock::duration limit);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_posted;
    std::condition_variable m_left;
    std::optional<PostedCue> m_cue;
    std::uint64_t m_postedCount = 0;
    CueStart m_latestStart = CueStart::Never;
    bool m_stop = false;
    bool m_workerLeft = false;
};
