// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound_cue_player.h"

#include <chrono>
#include <memory>

struct SDL_Thread;

// Plays the embedded clips through SDL2's audio on a thread of the player's
// own, so a cue never waits for SDL or a sound server: the device opens when
// a cue comes and closes after a short silence, and a cue that finds no
// device tries afresh. Without a sound device the player stays silent.
//
// Make it before the toolkit starts threads of its own (before
// QApplication): SDL joins the D-Bus session bus here, and where there is no
// bus yet that forks a launcher, which is only safe while the process has no
// other thread that might hold a lock the child needs.
class SdlSoundCuePlayer final : public SoundCuePlayer {
public:
    // How long going waits for the player's thread by default: closing a
    // device takes a few milliseconds, stopping SDL's device watch up to
    // 100 ms.
    static constexpr std::chrono::milliseconds kLeaveLimit{500};

    explicit SdlSoundCuePlayer(std::chrono::milliseconds leaveLimit = kLeaveLimit);
    // Waits for the player's thread at most the leave limit: one stuck on a
    // hung sound server is left behind, so the program can still end.
    ~SdlSoundCuePlayer() override;
    SdlSoundCuePlayer(const SdlSoundCuePlayer&) = delete;
    SdlSoundCuePlayer& operator=(const SdlSoundCuePlayer&) = delete;

    void PlaySoundCue(SoundCue cue) override;
    CueStart LatestCueStart() const override;

    // True while a device is open.
    bool HasDevice() const;
    // Opens that failed so far.
    int FailedOpens() const;

private:
    // Shared with the thread, which may outlive the player.
    struct Shared;

    std::chrono::milliseconds m_leaveLimit;
    std::shared_ptr<Shared> m_shared;
    SDL_Thread* m_thread = nullptr;
};
