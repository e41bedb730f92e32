// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdl_sound_cue_player.h"

#include "cue_mailbox.h"
#include "sdl_sound_output.h"
#include "sound_worker.h"

#include <SDL.h>

struct SdlSoundCuePlayer::Shared {
    CueMailbox mailbox;
    SdlSoundOutput output;
    SoundWorker worker{output};
};

SdlSoundCuePlayer::SdlSoundCuePlayer(std::chrono::milliseconds leaveLimit)
    : m_leaveLimit(leaveLimit)
    , m_shared(std::make_shared<Shared>())
{
    // Set once here, before the thread reads them: SDL's hints have no lock.
    // SDL would otherwise catch SIGINT and SIGTERM, and the program must
    // still end on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Ternavik");
    // One stream plays several cues in a row, so it takes the program's name
    // rather than a cue's.
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Ternavik");
    // Joins the session bus, which every later start of SDL's audio reuses.
    SDL_Init(0);

    // An SDL thread rather than std::thread: SDL frees what it keeps for a
    // thread only for threads of its own.
    auto* handed = new std::shared_ptr<Shared>(m_shared);
    m_thread = SDL_CreateThread(
        [](void* data) {
            const std::shared_ptr<Shared> shared = std::move(*static_cast<std::shared_ptr<Shared>*>(data));
            delete static_cast<std::shared_ptr<Shared>*>(data);
            shared->worker.Run(shared->mailbox);
            shared->mailbox.MarkLeft();
            return 0;
        },
        "ternavik-sound", handed);
    if (m_thread == nullptr)
        delete handed;
}

SdlSoundCuePlayer::~SdlSoundCuePlayer()
{
    m_shared->mailbox.Stop();
    if (m_thread == nullptr)
        return;
    if (m_shared->mailbox.WaitUntilLeft(m_leaveLimit))
        SDL_WaitThread(m_thread, nullptr);
    else
        SDL_DetachThread(m_thread);
}

void SdlSoundCuePlayer::PlaySoundCue(SoundCue cue)
{
    m_shared->mailbox.Post(cue);
}

CueStart SdlSoundCuePlayer::LatestCueStart() const
{
    return m_shared->mailbox.LatestCueStart();
}

bool SdlSoundCuePlayer::HasDevice() const
{
    return m_shared->worker.HasDevice();
}

int SdlSoundCuePlayer::FailedOpens() const
{
    return m_shared->worker.FailedOpens();
}
