// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound_cue_player.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <thread>
#include <vector>

// Plays the embedded clips through SDL2's audio subsystem (no SDL video).
// All clips are decoded once, when the player is made, and the device
// callback copies from them, so a clip stays alive while it plays. Without a
// sound device (or with an SDL driver that will not open) the player stays
// silent and leaves SDL's audio shut down.
class SdlSoundCuePlayer final : public SoundCuePlayer {
public:
    SdlSoundCuePlayer();
    ~SdlSoundCuePlayer() override;
    SdlSoundCuePlayer(const SdlSoundCuePlayer&) = delete;
    SdlSoundCuePlayer& operator=(const SdlSoundCuePlayer&) = delete;

    void PlaySoundCue(std::string_view name) override;

    // False when no device opened and every cue is dropped.
    bool HasDevice() const { return m_device != 0; }

private:
    struct Clip {
        std::string_view name;
        std::vector<std::int16_t> samples;
    };

    // What the device callback reads; touched outside the callback only
    // under the device lock.
    struct Playback {
        const std::vector<std::int16_t>* clip = nullptr;  // null: silence
        std::size_t position = 0;                          // samples played
    };

    // The device callback, on SDL's audio thread.
    static void FillBuffer(void* playback, std::uint8_t* stream, int length);

    std::uint32_t m_device = 0;
    // Shuts SDL's audio down again when no device opened.
    std::thread m_shutdown;
    std::vector<Clip> m_clips;
    Playback m_playback;
};
