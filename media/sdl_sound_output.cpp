// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdl_sound_output.h"

#include "clip_decoder.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

bool SdlSoundOutput::Open()
{
    if (m_device != 0)
        return true;
    // SDL picks its driver when its audio starts, so starting afresh finds
    // a sound server that came (back) since the last time.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec wanted{};
    wanted.freq = kClipSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512; // about 23 ms: how quickly a new cue cuts in
    wanted.callback = FillBuffer;
    wanted.userdata = &m_playback;
    m_playback = {};
    // No changes allowed: SDL converts to what the hardware takes by itself.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (m_device == 0) {
        // With nothing to play on, SDL's watch for new devices would go on
        // waking the program ten times a second.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void SdlSoundOutput::Close()
{
    if (m_device == 0)
        return;
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundOutput::IsLost() const
{
    return m_device != 0 && SDL_GetAudioDeviceStatus(m_device) == SDL_AUDIO_STOPPED;
}

void SdlSoundOutput::Play(const std::vector<std::int16_t>& clip, std::function<void()> started)
{
    SDL_LockAudioDevice(m_device);
    m_playback = {&clip, 0, std::move(started)};
    SDL_UnlockAudioDevice(m_device);
}

std::size_t SdlSoundOutput::SamplesLeft() const
{
    if (m_device == 0)
        return 0;
    SDL_LockAudioDevice(m_device);
    const std::size_t left = m_playback.Clip == nullptr ? 0 : m_playback.Clip->size() - m_playback.Position;
    SDL_UnlockAudioDevice(m_device);
    return left;
}

void SdlSoundOutput::FillBuffer(void* userdata, std::uint8_t* stream, int length)
{
    auto& playback = *static_cast<Playback*>(userdata);
    const std::size_t wanted = static_cast<std::size_t>(length) / sizeof(std::int16_t);
    std::size_t copied = 0;
    if (playback.Clip != nullptr) {
        if (playback.Position == 0 && playback.Started)
            playback.Started();
        copied = std::min(wanted, playback.Clip->size() - playback.Position);
        std::memcpy(stream, playback.Clip->data() + playback.Position, copied * sizeof(std::int16_t));
        playback.Position += copied;
        if (playback.Position == playback.Clip->size())
            playback.Clip = nullptr;
    }
    // Signed 16-bit silence is all zero bytes.
    std::memset(stream + copied * sizeof(std::int16_t), 0,
                static_cast<std::size_t>(length) - copied * sizeof(std::int16_t));
}
