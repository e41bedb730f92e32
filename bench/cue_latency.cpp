// SPDX-License-Identifier: GPL-3.0-or-later

// Cue latency at a real sound server: from PlaySoundCue to the cue's first
// loud sample recorded from the monitor of the sink it plays to. Cold runs
// find the device closed, warm ones while it lingers after the last cue. The
// recording's own delay (a fragment of 5 ms) is included.
//
// Usage: cue_latency RUNS MONITOR_SOURCE   (PULSE_SERVER names the server)
// Prints: cold p50_us P50 p95_us P95 / warm p50_us P50 p95_us P95
#include "percentile.h"

#include "clip_decoder.h"
#include "sdl_sound_cue_player.h"
#include "sound_clips.h"

#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Loud: above a third of the clip's peak, far from where resampling in the
// server could lift a quieter sample over it.
int g_loud = 1000;
constexpr int kFragmentSamples = kClipSampleRate / 200; // 5 ms

// When the first loud sample arrived after Arm(), from a recording thread.
class LoudnessWatch {
public:
    explicit LoudnessWatch(const char* monitor)
    {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, kClipSampleRate, 1};
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.fragsize = kFragmentSamples * sizeof(std::int16_t);
        int error = 0;
        m_stream = pa_simple_new(nullptr, "ternavik-bench", PA_STREAM_RECORD, monitor, "cue latency", &spec, nullptr,
                                 &attr, &error);
        if (m_stream != nullptr)
            m_thread = std::thread([this] { Record(); });
    }
    ~LoudnessWatch()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_stream != nullptr)
            pa_simple_free(m_stream);
    }
    bool Recording() const { return m_stream != nullptr; }
    Clock::time_point LastLoud() const { return Clock::time_point(Clock::duration(m_lastLoud.load())); }
    void Arm()
    {
        m_firstLoud = 0;
        m_armed = true;
    }
    // The first loud sample since Arm(); waits up to 5 s.
    std::optional<Clock::time_point> FirstLoud() const
    {
        const auto limit = Clock::now() + std::chrono::seconds(5);
        while (m_firstLoud.load() == 0 && Clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (m_firstLoud.load() == 0)
            return std::nullopt;
        return Clock::time_point(Clock::duration(m_firstLoud.load()));
    }

private:
    void Record()
    {
        std::vector<std::int16_t> chunk(kFragmentSamples);
        while (!m_stop) {
            if (pa_simple_read(m_stream, chunk.data(), chunk.size() * sizeof(std::int16_t), nullptr) < 0)
                return;
            const Clock::time_point arrived = Clock::now();
            for (std::size_t i = 0; i < chunk.size(); ++i) {
                if (std::abs(chunk[i]) <= g_loud)
                    continue;
                // The sample was captured this long before the chunk came.
                const auto before = std::chrono::duration_cast<Clock::duration>(
                    std::chrono::duration<double>(static_cast<double>(chunk.size() - i) / kClipSampleRate));
                const auto at = (arrived - before).time_since_epoch().count();
                m_lastLoud = arrived.time_since_epoch().count();
                if (m_armed.exchange(false))
                    m_firstLoud = at;
                break;
            }
        }
    }

    pa_simple* m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_armed = false;
    std::atomic<Clock::rep> m_firstLoud = 0;
    std::atomic<Clock::rep> m_lastLoud = 0;
};

// How far into the clip its first loud sample lies.
Clock::duration LeadIn(SoundCue cue)
{
    const std::vector<std::int16_t> samples = DecodeClip(SoundClipBytes(SoundCueClip(cue)));
    for (const std::int16_t sample : samples)
        g_loud = std::max(g_loud, std::abs(sample) / 3);
    std::size_t first = 0;
    while (first < samples.size() && std::abs(samples[first]) <= g_loud)
        ++first;
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(first) / kClipSampleRate));
}

template <typename Condition>
bool WaitFor(Condition condition)
{
    const auto limit = Clock::now() + std::chrono::seconds(15);
    while (!condition()) {
        if (Clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RUNS MONITOR_SOURCE\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const Clock::duration leadIn = LeadIn(SoundCue::NaNe);
    LoudnessWatch watch(argv[2]);
    if (!watch.Recording()) {
        std::fprintf(stderr, "cannot record %s\n", argv[2]);
        return 1;
    }
    // A new recording delivers its first second late; let it settle.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    SdlSoundCuePlayer player;
    std::vector<long> cold;
    std::vector<long> warm;
    const auto measure = [&](std::vector<long>& into) {
        watch.Arm();
        const Clock::time_point asked = Clock::now();
        player.PlaySoundCue(SoundCue::NaNe);
        const std::optional<Clock::time_point> heard = watch.FirstLoud();
        if (!heard)
            return false;
        into.push_back(
            static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(*heard - asked - leadIn).count()));
        return true;
    };
    const auto quietFor = [&](Clock::duration span) { return Clock::now() - watch.LastLoud() > span; };
    for (int run = 0; run < runs; ++run) {
        // Cold: the device closed after the last cue's linger.
        if (!WaitFor([&] { return !player.HasDevice() && quietFor(std::chrono::milliseconds(300)); }) || !measure(cold))
            return 1;
        // Warm: the clip (1.03 s) has ended, the device still lingers.
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        if (!WaitFor([&] { return quietFor(std::chrono::milliseconds(100)); }) || !player.HasDevice() || !measure(warm))
            return 1;
    }
    const auto us = [](const std::vector<long>& v, double share) { return Percentile(v, share); };
    std::printf("cold p50_us %ld p95_us %ld warm p50_us %ld p95_us %ld\n", us(cold, 0.5), us(cold, 0.95), us(warm, 0.5),
                us(warm, 0.95));
    return 0;
}
