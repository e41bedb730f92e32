// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound_output.h"

// The default SDL2 sound device (no SDL video) and the clip it plays. SDL's
// audio is started only for as long as the device is open, so while nothing
// is open SDL watches no devices and holds no connection to a sound server.
class SdlSoundOutput final : public SoundOutput {
public:
    SdlSoundOutput() = default;
    ~SdlSoundOutput() override { Close(); }
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

    // Starts SDL's audio too; a failure shuts it down again.
    bool Open() override;
    void Close() override;
    bool IsOpen() const override { return m_device != 0; }
    // The device is lost when its sound server stopped.
    bool IsLost() const override;
    // `started` is called on SDL's audio thread.
    void Play(const std::vector<std::int16_t>& clip, std::function<void()> started) override;
    std::size_t SamplesLeft() const override;

private:
    // What the device callback reads; touched outside the callback only
    // under the device lock.
    struct Playback {
        const std::vector<std::int16_t>* Clip = nullptr; // null: silence
        std::size_t Position = 0;                        // samples played
        std::function<void()> Started;
    };

    // The device callback, on SDL's audio thread.
    static void FillBuffer(void* playback, std::uint8_t* stream, int length);

    std::uint32_t m_device = 0;
    Playback m_playback;
};
