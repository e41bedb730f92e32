// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The default SDL2 sound device (no SDL video) and the clip it plays. SDL's
// audio is started only for as long as the device is open, so while nothing
// is open SDL watches no devices and holds no connection to a sound server.
// Used from one thread only.
class SdlSoundOutput {
public:
    SdlSoundOutput() = default;
    ~SdlSoundOutput() { Close(); }
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

    // Starts SDL's audio and opens the current default device, playing
    // silence. False, with SDL's audio shut down again, when either fails.
    // May block as long as a sound server takes to answer or time out.
    bool Open();
    void Close();
    bool IsOpen() const { return m_device != 0; }
    // True when the open device has gone away (its sound server stopped);
    // it stays silent until closed.
    bool IsLost() const;

    // Plays `clip` from its start, cutting short what plays; `clip` must
    // stay alive and unchanged while the device is open. `started` is
    // called on SDL's audio thread as the clip's first samples go to the
    // device.
    void Play(const std::vector<std::int16_t>& clip, std::function<void()> started);
    // Samples of the playing clip not yet handed to the device; 0 when
    // silent.
    std::size_t SamplesLeft() const;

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
