// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form1/farewell_clock.h"
#include "sound_cue_player.h"

#include <array>
#include <chrono>

class QWidget;

// The goodbye once leaving is confirmed: "Viszlat", a wait, "ABulinakVege",
// a wait. For the child the window stands still all along: its timers do not
// tick and keys, clicks and queued presses are dropped. For the desktop the
// program goes on answering (a compositor marks a window that stops
// answering as hung), so the waits run the event loop (EventLoopClock)
// rather than sleep.
struct FarewellStep {
    SoundCue Cue;
    // From the moment the clip starts to play, so each clip plays out before
    // the next cue cuts it short.
    std::chrono::milliseconds Wait;
};

inline constexpr std::array<FarewellStep, 2> kFarewellSteps{{
    {SoundCue::Viszlat, std::chrono::milliseconds(1300)},
    {SoundCue::ABulinakVege, std::chrono::milliseconds(2500)},
}};

// How long the steps together wait for their clips to start: enough for a
// sink waking from suspend or a headset connecting, and a device that never
// plays still lets the program end within about 6 s. A clip that will not be
// heard (no device) has its wait counted from its cue.
inline constexpr std::chrono::milliseconds kFarewellStartAllowance{2200};

// Says goodbye through `sounds` while `window` stands still; returns when
// both waits, told by `clock`, are over.
void SayFarewell(SoundCuePlayer& sounds, QWidget& window, FarewellClock& clock);
