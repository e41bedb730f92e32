// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound_cue_player.h"

#include <string>
#include <string_view>
#include <vector>

// Remembers the cues the window asked for, in order, instead of playing them.
class RecordingSoundCuePlayer final : public SoundCuePlayer {
public:
    void PlaySoundCue(std::string_view name) override { m_cues.emplace_back(name); }

    const std::vector<std::string>& Cues() const { return m_cues; }
    void Clear() { m_cues.clear(); }

private:
    std::vector<std::string> m_cues;
};
