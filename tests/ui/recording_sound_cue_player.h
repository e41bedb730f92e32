// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound_cue_player.h"

#include <vector>

// Remembers the cues the window asked for, in order, instead of playing them.
class RecordingSoundCuePlayer final : public SoundCuePlayer {
public:
    void PlaySoundCue(SoundCue cue) override { m_cues.push_back(cue); }

    const std::vector<SoundCue>& Cues() const { return m_cues; }
    void Clear() { m_cues.clear(); }

private:
    std::vector<SoundCue> m_cues;
};
