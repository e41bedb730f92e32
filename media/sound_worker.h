// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cue_mailbox.h"
#include "sound_output.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// The sound player's own thread of work: takes cues from the mailbox, opens
// the device when a cue comes, plays it and closes the device again once it
// has been silent for a short while, or once it stopped taking samples. A cue
// that finds no open device tries the current default device afresh, but not
// sooner than a wait that grows with each failed open. Tells the mailbox
// whether each cue started.
class SoundWorker {
public:
    using Clock = CueMailbox::Clock;

    // Silence after a clip has played before the device closes: a burst of
    // wrong answers, or the farewell's two clips, reuse one stream.
    static constexpr Clock::duration kLinger = std::chrono::milliseconds(1500);
    // The wait after the first failed open; it doubles with each further
    // failure up to the longest.
    static constexpr Clock::duration kFirstRetryWait = std::chrono::milliseconds(500);
    static constexpr Clock::duration kLongestRetryWait = std::chrono::seconds(8);

    // Plays through `output`, which must outlive it; tells the time by `now`.
    explicit SoundWorker(SoundOutput& output, std::function<Clock::time_point()> now = &Clock::now);

    // Returns when the mailbox asks it to stop, with the device closed.
    void Run(CueMailbox& mailbox);

    bool HasDevice() const { return m_hasDevice; }
    int FailedOpens() const { return m_failedOpens; }

private:
    void Play(CueMailbox::PostedCue posted, CueMailbox& mailbox);
    // Opens the device unless the last failure was too recent.
    bool OpenDevice();
    void CloseDevice();
    // The decoded clip of the cue; null when it does not decode.
    const std::vector<std::int16_t>* DecodedClip(SoundCue cue);

    // Decoded on first use, so clips never played are never decoded. A map,
    // since the device reads a clip by its address; Run closes the device
    // before it returns, so they outlive its reading.
    std::map<SoundCue, std::vector<std::int16_t>> m_clips;
    SoundOutput& m_output;
    std::function<Clock::time_point()> m_now;
    // When the device closes unless another cue comes; empty while closed.
    std::optional<Clock::time_point> m_closeAt;
    // Samples of the clip still to play when the close was last put off.
    std::optional<std::size_t> m_leftAtLastLook;
    // When the playing clip's silence is over, once it has started (set on
    // the device's thread): a server slow to start a stream must not eat
    // into it.
    std::atomic<Clock::time_point> m_lingerEnd = Clock::time_point::min();
    Clock::time_point m_retryAt;
    Clock::duration m_retryWait = kFirstRetryWait;
    std::atomic<bool> m_hasDevice = false;
    std::atomic<int> m_failedOpens = 0;
};
