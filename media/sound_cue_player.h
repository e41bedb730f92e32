// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The cues the window plays, one per speech clip it uses.
enum class SoundCue {
    Indulok,
    NaNe,
    NeBogdossMar,
    Viszlat,
    ABulinakVege,
};

// Each cue's name as the design spells it and the resource name of its clip
// (:/sounds/CLIP.wav): the one place that ties a cue to a clip.
struct SoundCueEntry {
    SoundCue Cue;
    std::string_view Name;
    std::string_view Clip;
};

inline constexpr std::array<SoundCueEntry, 5> kSoundCues{{
    {SoundCue::Indulok, "Indulok", "INDULOK"},
    {SoundCue::NaNe, "NaNe", "NANE"},
    {SoundCue::NeBogdossMar, "NeBogdossMar", "NEBOGDOSSMAR"},
    {SoundCue::Viszlat, "Viszlat", "VISZLAT"},
    {SoundCue::ABulinakVege, "ABulinakVege", "ABULINAKVEGE"},
}};

// Listed in the order of the enum, so a cue is its own index.
static_assert([] {
    for (std::size_t i = 0; i < kSoundCues.size(); ++i) {
        if (static_cast<std::size_t>(kSoundCues[i].Cue) != i)
            return false;
    }
    return true;
}());

constexpr std::string_view SoundCueClip(SoundCue cue)
{
    return kSoundCues[static_cast<std::size_t>(cue)].Clip;
}

// Whether the clip of the cue asked for last has begun to play.
enum class CueStart {
    Pending, // waiting for a device
    Started, // its first samples went to the device
    Never,   // it will not be heard: no device, or a newer cue came first
};

// Plays the embedded speech clips. The window talks only to this interface,
// so its tests can record the cues instead of needing a sound device.
class SoundCuePlayer {
public:
    virtual ~SoundCuePlayer() = default;

    // Starts the cue's clip and returns at once. A new cue cuts short the
    // one that is playing.
    virtual void PlaySoundCue(SoundCue cue) = 0;
    // How far the last cue asked for got; a device may take a while to
    // open, so a clip can start well after its cue.
    virtual CueStart LatestCueStart() const = 0;
};
