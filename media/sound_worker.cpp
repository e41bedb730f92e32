// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_worker.h"

#include "clip_decoder.h"
#include "sound_clips.h"

#include <algorithm>
#include <utility>

namespace {

SoundWorker::Clock::duration PlayingTime(std::size_t samples)
{
    return std::chrono::duration_cast<SoundWorker::Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(samples) / kClipSampleRate));
}

} // namespace

SoundWorker::SoundWorker(SoundOutput& output, std::function<Clock::time_point()> now)
    : m_output(output)
    , m_now(std::move(now))
{
}

void SoundWorker::Run(CueMailbox& mailbox)
{
    for (;;) {
        mailbox.Wait(m_closeAt);
        if (mailbox.StopAsked())
            break;
        if (const std::optional<CueMailbox::PostedCue> posted = mailbox.TakeCue()) {
            Play(*posted, mailbox);
        } else if (const Clock::time_point now = m_now(); m_closeAt && now >= *m_closeAt) {
            // A device that started late may still be playing, or have just
            // played its clip out; one that took nothing since the last look
            // (its server hangs) never will.
            const std::size_t left = m_output.SamplesLeft();
            if (left == 0 && !m_output.IsLost() && now < m_lingerEnd.load()) {
                m_closeAt = m_lingerEnd.load();
            } else if (left == 0 || left == m_leftAtLastLook || m_output.IsLost()) {
                CloseDevice();
            } else {
                m_leftAtLastLook = left;
                m_closeAt = now + PlayingTime(left) + kLinger;
            }
        }
    }
    CloseDevice();
}

void SoundWorker::Play(CueMailbox::PostedCue posted, CueMailbox& mailbox)
{
    const std::vector<std::int16_t>* clip = DecodedClip(posted.Cue);
    if (m_output.IsLost())
        CloseDevice();
    if (clip == nullptr || !OpenDevice()) {
        mailbox.ReportStart(posted.Number, CueStart::Never);
        return;
    }
    // Opening can take a while; a cue asked for meanwhile replaces this one.
    if (const std::optional<CueMailbox::PostedCue> newer = mailbox.TakeCue()) {
        clip = DecodedClip(newer->Cue);
        posted = *newer;
        if (clip == nullptr) {
            mailbox.ReportStart(posted.Number, CueStart::Never);
            return;
        }
    }
    // The close is first due as if the clip started at once; the start, which
    // may come on the device's thread before Play returns, puts it off.
    const Clock::duration playing = PlayingTime(clip->size());
    m_closeAt = m_now() + playing + kLinger;
    m_lingerEnd = Clock::time_point::min();
    m_output.Play(*clip, [this, &mailbox, number = posted.Number, playing] {
        m_lingerEnd = m_now() + playing + kLinger;
        mailbox.ReportStart(number, CueStart::Started);
    });
    m_leftAtLastLook.reset();
}

bool SoundWorker::OpenDevice()
{
    if (m_output.IsOpen())
        return true;
    if (m_now() < m_retryAt)
        return false;
    if (!m_output.Open()) {
        ++m_failedOpens;
        m_retryAt = m_now() + m_retryWait;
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
