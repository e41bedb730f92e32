#include "sdl_sound_cue_player.h"

#include "clip_decoder.h"
#include "sound_clips.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

SdlSoundCuePlayer::SdlSoundCuePlayer()
{
    // An SDL thread rather than std::thread: SDL frees what it keeps for a
    // thread only for threads of its own.
    m_opener = SDL_CreateThread(
        [](void* player) {
            static_cast<SdlSoundCuePlayer*>(player)->Open();
            return 0;
        },
        "ternavik-sound", this);
    if (m_opener == nullptr)
        Open();
}

void SdlSoundCuePlayer::Open()
{
    // SDL would otherwise catch SIGINT and SIGTERM, and the program must
    // still end on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Ternavik");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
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
            // With nothing to play on, SDL's watch for new devices would go
            // on waking the program ten times a second.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            for (const std::string_view name : kSoundClipNames) {
                std::vector<std::int16_t> samples = DecodeClip(SoundClipBytes(name));
                if (!samples.empty())
                    m_clips.push_back({name, std::move(samples)});
            }
            SDL_PauseAudioDevice(m_device, 0);
        }
    }
    {
        const std::lock_guard lock(m_mutex);
        m_opening = false;
        if (m_device != 0 && !m_pendingCue.empty())
            Play(m_pendingCue);
    }
    m_opened.notify_all();
}

SdlSoundCuePlayer::~SdlSoundCuePlayer()
{
    SDL_WaitThread(m_opener, nullptr);
    if (m_device == 0)
        return;
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundCuePlayer::HasDevice() const
{
    std::unique_lock lock(m_mutex);
    m_opened.wait(lock, [this] { return !m_opening; });
    return m_device != 0;
}

void SdlSoundCuePlayer::PlaySoundCue(std::string_view name)
{
    const std::lock_guard lock(m_mutex);
    if (m_opening)
        m_pendingCue = SoundClipName(name);
    else if (m_device != 0)
        Play(SoundClipName(name));
}

void SdlSoundCuePlayer::Play(std::string_view clipName)
{
    const auto clip = std::ranges::find(m_clips, clipName, &Clip::name);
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
