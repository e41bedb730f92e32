#pragma once

#include "sound_cue_player.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

struct SDL_Thread;

// Plays the embedded clips through SDL2's audio subsystem (no SDL video).
// The device opens on a thread of the player's own, since reaching a sound
// server can take a while and the window need not wait for it; a cue asked
// for meanwhile plays as soon as the device is open. All clips are decoded
// once, when the device opens, and the device callback copies from them, so
// a clip stays alive while it plays. Without a sound device (or with an SDL
// driver that will not open) the player stays silent and leaves SDL's audio
// shut down.
class SdlSoundCuePlayer final : public SoundCuePlayer {
public:
    SdlSoundCuePlayer();
    ~SdlSoundCuePlayer() override;
    SdlSoundCuePlayer(const SdlSoundCuePlayer&) = delete;
    SdlSoundCuePlayer& operator=(const SdlSoundCuePlayer&) = delete;

    void PlaySoundCue(std::string_view name) override;

    // Waits until the device is open or given up. False when no device
    // opened and every cue is dropped.
    bool HasDevice() const;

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

    // On m_opener: opens the device and decodes the clips.
    void Open();
    // Starts the clip of that name; the device is open.
    void Play(std::string_view clipName);

    // The device callback, on SDL's audio thread.
    static void FillBuffer(void* playback, std::uint8_t* stream, int length);

    // Guards m_opening and m_pendingCue, and keeps cues in the order asked.
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_opened;
    bool m_opening = true;
    // The last cue asked for while the device was opening; empty: none.
    std::string_view m_pendingCue;
    // Written by m_opener before m_opening turns false; read-only after.
    std::uint32_t m_device = 0;
    std::vector<Clip> m_clips;
    Playback m_playback;
    SDL_Thread* m_opener = nullptr;
};
