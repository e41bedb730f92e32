// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_worker.h"

#include "clip_decoder.h"
#include "sound_clips.h"

#include <algorithm>
#include <utility>

namespace {

SoundWorker::Clock::duration PlayingTime(std::size_t samples)
{
    return std::chrono::duration_cast<SoundWorker::Clock::duration>(std::chrono::duration<double>(
        static_cast<double>(samples) / kClipSampleRate));
}

} // namespace

void SoundWorker::Run(CueMailbox& mailbox)
{
    for (;;) {
        mailbox.Wait(m_closeAt);
        if (mailbox.StopAsked())
            break;
        if (const std::optional<SoundCue> cue = mailbox.TakeCue()) {
            Play(*cue, mailbox);
        } else if (m_closeAt && Clock::now() >= *m_closeAt) {
            // A device that started late may still be playing.
            const std::size_t left = m_output.SamplesLeft();
            if (left == 0 || m_output.IsLost())
                CloseDevice();
            else
                m_closeAt = Clock::now() + PlayingTime(left) + kLinger;
        }
    }
    CloseDevice();
}

void SoundWorker::Play(SoundCue cue, CueMailbox& mailbox)
{
    const std::vector<std::int16_t>* clip = DecodedClip(cue);
    if (clip == nullptr)
        return;
    if (m_output.IsLost())
        CloseDevice();
    if (!m_output.IsOpen()) {
        if (!OpenDevice())
            return;
        // Opening can take a while; a cue asked for meanwhile replaces this one.
        if (const std::optional<SoundCue> newer = mailbox.TakeCue()) {
            if (const std::vector<std::int16_t>* newerClip = DecodedClip(*newer))
                clip = newerClip;
        }
    }
    m_output.Play(*clip);
    m_closeAt = Clock::now() + PlayingTime(clip->size()) + kLinger;
}

bool SoundWorker::OpenDevice()
{
    if (Clock::now() < m_retryAt)
        return false;
    if (!m_output.Open()) {
        ++m_failedOpens;
        m_retryAt = Clock::now() + m_retryWait;
        m_retryWait = std::min(m_retryWait * 2, kLongestRetryWait);
        return false;
    }
    m_retryWait = kFirstRetryWait;
    m_hasDevice = true;
    return true;
}

void SoundWorker::CloseDevice()
{
    m_output.Close();
    m_closeAt.reset();
    m_hasDevice = false;
}

const std::vector<std::int16_t>* SoundWorker::DecodedClip(SoundCue cue)
{
    auto clip = m_clips.find(cue);
    if (clip == m_clips.end()) {
        std::vector<std::int16_t> samples = DecodeClip(SoundClipBytes(SoundCueClip(cue)));
        if (samples.empty())
            return nullptr;
        clip = m_clips.emplace(cue, std::move(samples)).first;
    }
    return &clip->second;
}
