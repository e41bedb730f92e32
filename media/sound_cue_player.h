// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// Plays the embedded speech clips. The window talks only to this interface,
// so its tests can record the cues instead of needing a sound device.
class SoundCuePlayer {
public:
    virtual ~SoundCuePlayer() = default;

    // Starts the named clip ("Indulok", "NaNe", ...; case is ignored) and
    // returns at once. A new cue cuts short the one that is playing.
    virtual void PlaySoundCue(std::string_view name) = 0;
};
