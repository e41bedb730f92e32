// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound_cue_player.h"

#include <chrono>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// Remembers the cues the window asked for, in order, instead of playing them.
// Each clip starts as soon as it is asked for, unless told otherwise.
class RecordingSoundCuePlayer final : public SoundCuePlayer {
public:
    using Clock = std::chrono::steady_clock;

    // Tells the time by `now`: the real time, or a test's own.
    explicit RecordingSoundCuePlayer(std::function<Clock::time_point()> now = &Clock::now)
        : m_now(std::move(now))
    {
    }

    void PlaySoundCue(SoundCue cue) override
    {
        m_cues.push_back(cue);
        m_asked.push_back(m_now());
    }
    CueStart LatestCueStart() const override
    {
        if (m_cues.empty())
            return CueStart::Never;
        const auto scripted = m_starts.find(m_cues.back());
        if (scripted == m_starts.end())
            return CueStart::Started;
        const auto [start, after] = scripted->second;
        return m_now() - m_asked.back() >= after ? start : CueStart::Pending;
    }

    // The cue's clip turns `start` once `after` has passed since it was
    // asked for; Pending keeps it pending for ever, as a hung device would.
    void ScriptStart(SoundCue cue, CueStart start, std::chrono::milliseconds after = {})
    {
        m_starts[cue] = {start, after};
    }

    const std::vector<SoundCue>& Cues() const { return m_cues; }
    // When each cue was asked for.
    const std::vector<Clock::time_point>& Asked() const { return m_asked; }
    void Clear()
    {
        m_cues.clear();
        m_asked.clear();
    }

private:
    struct ScriptedStart {
        CueStart Start;
        std::chrono::milliseconds After;
    };

    std::function<Clock::time_point()> m_now;
    std::vector<SoundCue> m_cues;
    std::vector<Clock::time_point> m_asked;
    std::map<SoundCue, ScriptedStart> m_starts;
};
