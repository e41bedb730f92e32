// SPDX-License-Identifier: GPL-3.0-or-later

#include "clip_decoder.h"
#include "cue_mailbox.h"
#include "sound_clips.h"
#include "sound_output.h"
#include "sound_worker.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

using namespace std::chrono_literals;
using Clock = SoundWorker::Clock;

namespace {

// A device that fails to open, or opens only once the test lets it; one that
// starts late starts its clip only when the test says so.
class ScriptedOutput final : public SoundOutput {
public:
    explicit ScriptedOutput(bool opens, bool startsLate = false)
        : m_opens(opens)
        , m_startsLate(startsLate)
    {
    }

    bool Open() override
    {
        ++m_tries;
        if (!m_opens)
            return false;
        std::unique_lock lock(m_mutex);
        m_opening = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_letOpen; });
        m_open = true;
        return true;
    }
    void Close() override
    {
        const std::lock_guard lock(m_mutex);
        if (m_open)
            m_looksAtClose = m_looks;
        m_open = false;
        m_changed.notify_all();
    }
    bool IsOpen() const override { return m_open; }
    bool IsLost() const override { return false; }
    void Play(const std::vector<std::int16_t>& clip, std::function<void()> started) override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_played.push_back(clip);
            m_started = std::move(started);
            m_changed.notify_all();
        }
        if (!m_startsLate)
            StartPlaying();
    }
    // Played out at once: nothing is ever left.
    std::size_t SamplesLeft() const override
    {
        const std::lock_guard lock(m_mutex);
        ++m_looks;
        m_changed.notify_all();
        return 0;
    }

    // The clip's first samples go to the device now.
    void StartPlaying()
    {
        std::function<void()> started;
        {
            const std::lock_guard lock(m_mutex);
            started = std::exchange(m_started, {});
        }
        if (started)
            started();
    }
    // Each true once it holds, within a limit.
    bool WaitUntilPlayed(std::size_t clips)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, 10s, [&] { return m_played.size() >= clips; });
    }
    bool WaitUntilLooked(int looks)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, 10s, [&] { return m_looks >= looks; });
    }
    bool WaitUntilClosed()
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, 10s, [&] { return !m_open; });
    }
    // How often the worker had asked what is left when it closed the device.
    int LooksAtClose()
    {
        const std::lock_guard lock(m_mutex);
        return m_looksAtClose;
    }

    int Tries() const { return m_tries; }
    // True once an open is under way, within a limit.
    bool WaitUntilOpening()
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, 10s, [this] { return m_opening; });
    }
    void LetOpen()
    {
        const std::lock_guard lock(m_mutex);
        m_letOpen = true;
        m_changed.notify_all();
    }
    std::vector<std::vector<std::int16_t>> Played()
    {
        const std::lock_guard lock(m_mutex);
        return m_played;
    }

private:
    const bool m_opens;
    const bool m_startsLate;
    std::atomic<int> m_tries = 0;
    std::atomic<bool> m_open = false;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    mutable int m_looks = 0;
    int m_looksAtClose = -1;
    std::function<void()> m_started;
    bool m_opening = false;
    bool m_letOpen = false;
    std::vector<std::vector<std::int16_t>> m_played;
};

// A worker on a thread of its own, with a clock the test moves; however the
// test ends, the worker is stopped, a blocked open let through, the thread
// joined.
class RunningWorker {
public:
    explicit RunningWorker(bool opens, bool startsLate = false)
        : m_output(opens, startsLate)
    {
    }
    ~RunningWorker()
    {
        m_mailbox.Stop();
        m_output.LetOpen();
    }

    ScriptedOutput& Output() { return m_output; }
    CueMailbox& Mailbox() { return m_mailbox; }
    void SetTime(Clock::duration sinceStart) { m_sinceStart = sinceStart; }

    // Posts the cue and waits, within a limit, until the worker has said
    // whether it started.
    bool Play(SoundCue cue)
    {
        m_mailbox.Post(cue);
        return WaitUntilDecided();
    }
    bool WaitUntilDecided()
    {
        QElapsedTimer waited;
        waited.start();
        while (m_mailbox.LatestCueStart() == CueStart::Pending) {
            if (waited.elapsed() > 10000)
                return false;
            QThread::usleep(200);
        }
        return true;
    }

private:
    const Clock::time_point m_start = Clock::now();
    std::atomic<Clock::duration> m_sinceStart = Clock::duration::zero();
    ScriptedOutput m_output;
    CueMailbox m_mailbox;
    SoundWorker m_worker{m_output, [this] { return m_start + m_sinceStart.load(); }};
    // Last, so it stops before what it uses goes.
    std::jthread m_thread{[this] { m_worker.Run(m_mailbox); }};
};

} // namespace

class TestSoundWorker : public QObject {
    Q_OBJECT

private slots:
    void failedOpensBackOffToTheLongestWait();
    void cueThatReplacedAnotherDuringTheOpenStartsAsItself();
    void silenceAfterALateStartCountsFromTheClip();
};

// With no sound server a cue is told at once that it will not be heard; the
// opens are tried again, first after half a second, each wait twice the last
// up to 8 s. A wrong answer every 100 ms, for a minute.
void TestSoundWorker::failedOpensBackOffToTheLongestWait()
{
    RunningWorker worker(false);
    std::vector<qint64> triedAtMs;
    constexpr auto kEvery = 100ms;
    for (auto now = 0ms; now <= 60s; now += kEvery) {
        worker.SetTime(now);
        const int before = worker.Output().Tries();
        QVERIFY2(worker.Play(SoundCue::NaNe), qPrintable(QStringLiteral("no answer at %1 ms").arg(now.count())));
        QCOMPARE(worker.Mailbox().LatestCueStart(), CueStart::Never);
        if (worker.Output().Tries() > before)
            triedAtMs.push_back(now.count());
    }
    QVERIFY(!triedAtMs.empty());
    QCOMPARE(triedAtMs.front(), 0);
    std::vector<qint64> waitsMs;
    for (std::size_t i = 1; i < triedAtMs.size(); ++i)
        waitsMs.push_back(triedAtMs[i] - triedAtMs[i - 1]);
    // Tries at 0, 0.5, 1.5, 3.5, 7.5, 15.5, 23.5 ... 55.5 s.
    const std::vector<qint64> expected{500, 1000, 2000, 4000, 8000, 8000, 8000, 8000, 8000, 8000};
    QCOMPARE(waitsMs, expected);
}

// A wrong answer's cue opens a slow device; "Viszlat", asked for meanwhile,
// takes its place, and its start is the one told.
void TestSoundWorker::cueThatReplacedAnotherDuringTheOpenStartsAsItself()
{
    RunningWorker worker(true);
    worker.Mailbox().Post(SoundCue::NaNe);
    QVERIFY(worker.Output().WaitUntilOpening());
    worker.Mailbox().Post(SoundCue::Viszlat);
    worker.Output().LetOpen();
    QVERIFY(worker.WaitUntilDecided());
    QCOMPARE(worker.Mailbox().LatestCueStart(), CueStart::Started);
    const std::vector<std::vector<std::int16_t>> played = worker.Output().Played();
    QCOMPARE(played.size(), std::size_t(1));
    QVERIFY(played[0] == DecodeClip(SoundClipBytes(SoundCueClip(SoundCue::Viszlat))));
}

// A server slow to start the stream (a sink waking up) plays "Viszlat" 1.2 s
// late: the device stays open for the whole silence after the clip, so the
// farewell's next clip finds it open, rather than closing as soon as the
// clip's length and the silence have passed since the cue.
void TestSoundWorker::silenceAfterALateStartCountsFromTheClip()
{
    RunningWorker worker(true, true);
    worker.Output().LetOpen();
    worker.Mailbox().Post(SoundCue::Viszlat);
    QVERIFY(worker.Output().WaitUntilPlayed(1));
    const std::size_t samples = DecodeClip(SoundClipBytes(SoundCueClip(SoundCue::Viszlat))).size();
    const auto clip = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(samples) / kClipSampleRate));
    constexpr Clock::duration kLate = 1200ms;
    worker.SetTime(kLate);
    worker.Output().StartPlaying();
    QVERIFY(worker.WaitUntilDecided());

    // The clip has played out, and the silence since the cue is over.
    worker.SetTime(clip + SoundWorker::kLinger + 10ms);
    QVERIFY(worker.Output().WaitUntilLooked(1));
    // The silence since the clip is over.
    worker.SetTime(kLate + clip + SoundWorker::kLinger + 10ms);
    QVERIFY(worker.Output().WaitUntilClosed());
    QCOMPARE(worker.Output().LooksAtClose(), 2);
}

QTEST_GUILESS_MAIN(TestSoundWorker)
#include "tst_sound_worker.moc"
