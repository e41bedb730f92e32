// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdl_sound_cue_player.h"

#include "clip_decoder.h"
#include "sound_clips.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

SdlSoundCuePlayer::SdlSoundCuePlayer()
{
    // SDL would otherwise catch SIGINT and SIGTERM, and the program must
    // still end on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Ternavik");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;

    SDL_AudioSpec wanted{};
    wanted.freq = kClipSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;  // about 23 ms: how quickly a new cue cuts in
    wanted.callback = FillBuffer;
    wanted.userdata = &m_playback;
    // No changes allowed: SDL converts to what the hardware takes by itself.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (m_device == 0) {
        // With nothing to play on, SDL's watch for new devices would go on
        // waking the program ten times a second. Stopping it waits for its
        // next wake, up to 100 ms, so that wait is kept off the start-up.
        m_shutdown = std::thread([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); });
        return;
    }

    for (const std::string_view name : kSoundClipNames) {
        std::vector<std::int16_t> samples = DecodeClip(SoundClipBytes(name));
        if (!samples.empty())
            m_clips.push_back({name, std::move(samples)});
    }
    SDL_PauseAudioDevice(m_device, 0);
}

SdlSoundCuePlayer::~SdlSoundCuePlayer()
{
    if (m_shutdown.joinable())
        m_shutdown.join();
    if (m_device == 0)
        return;
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundCuePlayer::PlaySoundCue(std::string_view name)
{
    if (m_device == 0)
        return;
    const auto clip = std::ranges::find(m_clips, SoundClipName(name), &Clip::name);
    if (clip == m_clips.end())
        return;
    SDL_LockAudioDevice(m_device);
    m_playback = {&clip->samples, 0};
    SDL_UnlockAudioDevice(m_device);
}

void SdlSoundCuePlayer::FillBuffer(void* userdata, std::uint8_t* stream, int length)
{
    auto& playback = *static_cast<Playback*>(userdata);
    const std::size_t wanted = static_cast<std::size_t>(length) / sizeof(std::int16_t);
    std::size_t copied = 0;
    if (playback.clip != nullptr) {
        copied = std::min(wanted, playback.clip->size() - playback.position);
        std::memcpy(stream, playback.clip->data() + playback.position, copied * sizeof(std::int16_t));
        playback.position += copied;
        if (playback.position == playback.clip->size())
            playback.clip = nullptr;
    }
    // Signed 16-bit silence is all zero bytes.
    std::memset(stream + copied * sizeof(std::int16_t), 0, static_cast<std::size_t>(length) - copied * sizeof(std::int16_t));
}
