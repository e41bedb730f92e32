// SPDX-License-Identifier: GPL-3.0-or-later

#include "fifo_reader.h"
#include "sdl_sound_cue_player.h"
#include "sound_clips.h"
#include "wave_header.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace {

using Samples = std::vector<qint16>;

// The clip as SDL decodes it, cut to the fact chunk's count by hand: the
// player must drop the padding of the last ADPCM block by itself.
Samples ReferenceSamples(SoundCue cue)
{
    const QByteArray wav = SoundClipBytes(SoundCueClip(cue));
    const quint32 count = ParseWaveHeader(wav).header.factSamples;
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "ignore");
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.constData(), static_cast<int>(wav.size())), 1, &format, &buffer,
                       &length) == nullptr)
        return {};
    const auto* first = reinterpret_cast<const qint16*>(buffer);
    Samples samples(first, first + std::min<size_t>(count, length / sizeof(qint16)));
    SDL_FreeWAV(buffer);
    return samples;
}

Samples ReadOutput(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const auto* first = reinterpret_cast<const qint16*>(bytes.constData());
    return Samples(first, first + bytes.size() / qsizetype(sizeof(qint16)));
}

// Waits until the disk driver has written `samples` more than `from`, with
// a generous limit for a loaded machine.
bool WaitForOutput(const QString& path, qint64 fromBytes, qint64 samples)
{
    // stdio buffers the driver's writes by a few kilobytes.
    const qint64 wanted = fromBytes + samples * qint64(sizeof(qint16)) + 16384;
    QElapsedTimer timer;
    timer.start();
    while (QFileInfo(path).size() < wanted) {
        if (timer.elapsed() > 15000)
            return false;
        QThread::msleep(20);
    }
    return true;
}

// Each player waits for its thread to the end, however busy the machine:
// a thread left behind would start and stop SDL's audio under the next one.
constexpr std::chrono::milliseconds kWaitForThread{60000};

// Polls `condition` until it holds, for at most `limitMs`.
template <typename Condition>
bool WaitFor(Condition condition, qint64 limitMs = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limitMs)
            return false;
        QThread::msleep(10);
    }
    return true;
}

qsizetype Find(const Samples& haystack, const Samples& needle, qsizetype from = 0)
{
    const auto found = std::search(haystack.begin() + from, haystack.end(), needle.begin(), needle.end());
    return found == haystack.end() ? -1 : found - haystack.begin();
}

bool AllSilent(const Samples& samples, qsizetype from, qsizetype to)
{
    return std::all_of(samples.begin() + from, samples.begin() + to, [](qint16 s) { return s == 0; });
}

} // namespace

Q_DECLARE_METATYPE(SoundCue)

class TestSdlSoundCuePlayer : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void outputHoldsExactlyTheClip_data();
    void outputHoldsExactlyTheClip();
    void secondCueCutsTheFirstShort();
    void leavesTerminationSignalsAlone();
    void staysSilentWithoutADevice_data();
    void staysSilentWithoutADevice();
    void opensForACueAndClosesAfterTheSilence();
    void aBurstOfCuesSharesOneDevice();
    void failedOpensAreRetriedButNotAtEveryCue();
    void retryWaitStartsAfreshAfterAnOpen();
    void deviceThatStopsTakingSamplesIsClosed();

private:
    QTemporaryDir m_dir;
    QString m_output;
};

void TestSdlSoundCuePlayer::init()
{
    QVERIFY(m_dir.isValid());
    m_output =
        m_dir.filePath(QStringLiteral("%1-%2.raw")
                           .arg(QLatin1String(QTest::currentTestFunction()), QLatin1String(QTest::currentDataTag()))
                           .replace(' ', '_'));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", m_output.toLocal8Bit());
}

void TestSdlSoundCuePlayer::cleanup()
{
    qunsetenv("SDL_AUDIODRIVER");
    qunsetenv("SDL_DISKAUDIOFILE");
    qunsetenv("SDL_DISKAUDIODELAY");
}

void TestSdlSoundCuePlayer::outputHoldsExactlyTheClip_data()
{
    QTest::addColumn<SoundCue>("cue");
    for (const SoundCueEntry& entry : kSoundCues)
        QTest::newRow(std::string(entry.Name).c_str()) << entry.Cue;
}

void TestSdlSoundCuePlayer::outputHoldsExactlyTheClip()
{
    QFETCH(SoundCue, cue);
    // Faster than real time: here only the content counts.
    qputenv("SDL_DISKAUDIODELAY", "2");
    const Samples clip = ReferenceSamples(cue);
    QVERIFY(clip.size() > 10000);
    {
        SdlSoundCuePlayer player(kWaitForThread);
        player.PlaySoundCue(cue);
        QVERIFY(WaitForOutput(m_output, 0, qint64(clip.size())));
    }
    const Samples output = ReadOutput(m_output);
    const qsizetype start = Find(output, clip);
    QVERIFY2(start >= 0, "the clip's samples are not in the output");
    // Silence around it: nothing else played, nothing repeated.
    QVERIFY(AllSilent(output, 0, start));
    QVERIFY(AllSilent(output, start + qsizetype(clip.size()), qsizetype(output.size())));
    QVERIFY(qsizetype(output.size()) > start + qsizetype(clip.size()) + 1000);
}

void TestSdlSoundCuePlayer::secondCueCutsTheFirstShort()
{
    const Samples first = ReferenceSamples(SoundCue::NeBogdossMar);
    const Samples second = ReferenceSamples(SoundCue::NaNe);
    QVERIFY(!first.empty() && !second.empty());
    {
        SdlSoundCuePlayer player(kWaitForThread);
        player.PlaySoundCue(SoundCue::NeBogdossMar);
        QVERIFY(WaitFor([&] { return player.HasDevice(); }));
        // The callback plays in real time, so 400 ms cannot finish a 1.09 s clip.
        QThread::msleep(400);
        const qint64 before = QFileInfo(m_output).size();
        player.PlaySoundCue(SoundCue::NaNe);
        QVERIFY(WaitForOutput(m_output, before, qint64(second.size())));
    }
    const Samples output = ReadOutput(m_output);
    const qsizetype start = Find(output, Samples(first.begin(), first.begin() + 2000));
    QVERIFY2(start >= 0, "the first clip never started");
    const qsizetype cut = Find(output, second, start);
    QVERIFY2(cut > start, "the second clip is not in the output after the first");

    const qsizetype played = cut - start;
    QVERIFY2(played < qsizetype(first.size()), qPrintable(QString::number(played)));
    QVERIFY(std::equal(output.begin() + start, output.begin() + cut, first.begin()));
    // Together they take less time than the two clips end to end.
    QVERIFY(cut + qsizetype(second.size()) - start < qsizetype(first.size() + second.size()));
    QVERIFY(AllSilent(output, cut + qsizetype(second.size()), qsizetype(output.size())));
}

void TestSdlSoundCuePlayer::leavesTerminationSignalsAlone()
{
    // SDL installs its handlers only over the default ones, so start there.
    // std::signal, which Windows has too, reads a handler by replacing it.
    const auto oldTerm = std::signal(SIGTERM, SIG_DFL);
    const auto oldInt = std::signal(SIGINT, SIG_DFL);
    auto term = SIG_ERR;
    auto interrupt = SIG_ERR;
    {
        SdlSoundCuePlayer player(kWaitForThread);
        player.PlaySoundCue(SoundCue::NaNe);
        // SDL's audio is started by then.
        QVERIFY(WaitFor([&] { return player.HasDevice(); }));
        term = std::signal(SIGTERM, SIG_DFL);
        interrupt = std::signal(SIGINT, SIG_DFL);
    }
    std::signal(SIGTERM, oldTerm);
    std::signal(SIGINT, oldInt);
    QVERIFY(term == SIG_DFL);
    QVERIFY(interrupt == SIG_DFL);
}

void TestSdlSoundCuePlayer::staysSilentWithoutADevice_data()
{
    QTest::addColumn<QByteArray>("driver");
    QTest::addColumn<QString>("diskFile");
    QTest::newRow("driver does not exist") << QByteArray("nosuchdriver") << QString();
    QTest::newRow("driver fails to open") << QByteArray("disk") << QStringLiteral("/nonexistent/dir/out.raw");
}

void TestSdlSoundCuePlayer::staysSilentWithoutADevice()
{
    QFETCH(QByteArray, driver);
    QFETCH(QString, diskFile);
    qputenv("SDL_AUDIODRIVER", driver);
    if (!diskFile.isEmpty())
        qputenv("SDL_DISKAUDIOFILE", diskFile.toLocal8Bit());

    QElapsedTimer timer;
    {
        SdlSoundCuePlayer player(kWaitForThread);
        player.PlaySoundCue(SoundCue::Indulok);
        player.PlaySoundCue(SoundCue::NaNe);
        QVERIFY(WaitFor([&] { return player.FailedOpens() > 0; }));
        QVERIFY(!player.HasDevice());
        timer.start();
    }
    // Going waits for no device and leaves SDL's audio shut down. The bound
    // leaves room for a busy machine and still catches a wait for the
    // player's thread to give up.
    QVERIFY2(timer.elapsed() < 200, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    QCOMPARE(SDL_WasInit(SDL_INIT_AUDIO), Uint32{0});
}

void TestSdlSoundCuePlayer::opensForACueAndClosesAfterTheSilence()
{
    const Samples nane = ReferenceSamples(SoundCue::NaNe);
    const Samples indulok = ReferenceSamples(SoundCue::Indulok);
    QVERIFY(!nane.empty() && !indulok.empty());
    SdlSoundCuePlayer player(kWaitForThread);
    // No stream before the first cue.
    QThread::msleep(300);
    QVERIFY(!player.HasDevice());
    QVERIFY(!QFileInfo::exists(m_output));
    QCOMPARE(SDL_WasInit(SDL_INIT_AUDIO), Uint32{0});

    QElapsedTimer sinceCue;
    sinceCue.start();
    player.PlaySoundCue(SoundCue::NaNe);
    QVERIFY(WaitFor([&] { return player.HasDevice(); }));
    QVERIFY(WaitFor([&] { return !player.HasDevice(); }));
    // The clip (1.03 s) plays out, then the device lingers about 1.5 s.
    QVERIFY2(sinceCue.elapsed() >= 2300, qPrintable(QStringLiteral("closed after %1 ms").arg(sinceCue.elapsed())));
    // Nothing of SDL's audio is left running.
    QCOMPARE(SDL_WasInit(SDL_INIT_AUDIO), Uint32{0});
    const Samples first = ReadOutput(m_output);
    const qsizetype start = Find(first, nane);
    QVERIFY2(start >= 0, "the clip did not play out before the device closed");
    QVERIFY(AllSilent(first, start + qsizetype(nane.size()), qsizetype(first.size())));

    // The next cue opens it again (the disk driver starts a new file).
    player.PlaySoundCue(SoundCue::Indulok);
    QVERIFY(WaitFor([&] { return player.HasDevice(); }));
    QVERIFY(WaitForOutput(m_output, 0, qint64(indulok.size())));
    QVERIFY(Find(ReadOutput(m_output), indulok) >= 0);
}

void TestSdlSoundCuePlayer::aBurstOfCuesSharesOneDevice()
{
    const Samples nane = ReferenceSamples(SoundCue::NaNe);
    // Its opening is found again below, so it must not be silence.
    QVERIFY(nane.size() > 2000 && !AllSilent(nane, 0, 2000));
    SdlSoundCuePlayer player(kWaitForThread);
    player.PlaySoundCue(SoundCue::NaNe);
    QVERIFY(WaitFor([&] { return player.HasDevice(); }));
    // While the first still plays, so the linger is far off.
    QThread::msleep(300);
    player.PlaySoundCue(SoundCue::NaNe);
    QVERIFY(WaitForOutput(m_output, QFileInfo(m_output).size(), qint64(nane.size())));
    QVERIFY(player.HasDevice());

    // A second device would have started the file afresh.
    const Samples output = ReadOutput(m_output);
    const qsizetype first = Find(output, Samples(nane.begin(), nane.begin() + 2000));
    QVERIFY(first >= 0);
    QVERIFY2(Find(output, nane, first + 2000) > first, "the second cue is not in the same stream");
    QCOMPARE(player.FailedOpens(), 0);
}

void TestSdlSoundCuePlayer::failedOpensAreRetriedButNotAtEveryCue()
{
    const Samples nane = ReferenceSamples(SoundCue::NaNe);
    QVERIFY(!nane.empty());
    const QString later = m_dir.filePath(QStringLiteral("later"));
    const QString output = later + QStringLiteral("/out.raw");
    qputenv("SDL_DISKAUDIOFILE", output.toLocal8Bit());

    SdlSoundCuePlayer player(kWaitForThread);
    // Twenty wrong answers in a second while nothing can open: the waits
    // between tries (0.5 s, then 1 s) allow two at most.
    for (int cue = 0; cue < 20; ++cue) {
        player.PlaySoundCue(SoundCue::NaNe);
        QThread::msleep(50);
    }
    QVERIFY(WaitFor([&] { return player.FailedOpens() > 0; }));
    QVERIFY2(player.FailedOpens() <= 2, qPrintable(QString::number(player.FailedOpens())));
    QVERIFY(!player.HasDevice());

    // The device can open now: a later cue finds it.
    QVERIFY(QDir().mkpath(later));
    QVERIFY(WaitFor(
        [&] {
            player.PlaySoundCue(SoundCue::NaNe);
            QThread::msleep(100);
            return player.HasDevice();
        },
        20000));
    QVERIFY(WaitForOutput(output, 0, qint64(nane.size())));
    QVERIFY(Find(ReadOutput(output), nane) >= 0);
}

// A sound server that comes, goes and comes back: once a device has opened,
// the first try after the next failure is as soon as the very first was.
void TestSdlSoundCuePlayer::retryWaitStartsAfreshAfterAnOpen()
{
    const QString server = m_dir.filePath(QStringLiteral("comes-and-goes"));
    qputenv("SDL_DISKAUDIOFILE", (server + QStringLiteral("/out.raw")).toLocal8Bit());
    SdlSoundCuePlayer player(kWaitForThread);
    const auto playUntil = [&](auto condition) {
        return WaitFor(
            [&] {
                player.PlaySoundCue(SoundCue::NaNe);
                QThread::msleep(20);
                return condition();
            },
            20000);
    };
    // Three failed opens: the wait before a fourth has grown to 4 s.
    QVERIFY(playUntil([&] { return player.FailedOpens() >= 3; }));
    QVERIFY(QDir().mkpath(server));
    QVERIFY(playUntil([&] { return player.HasDevice(); }));
    QVERIFY(WaitFor([&] { return !player.HasDevice(); }));

    QVERIFY(QDir(server).removeRecursively());
    const int failedBefore = player.FailedOpens();
    QVERIFY(playUntil([&] { return player.FailedOpens() > failedBefore; }));
    QElapsedTimer sinceFailure;
    sinceFailure.start();
    QVERIFY(QDir().mkpath(server));
    QVERIFY(playUntil([&] { return player.HasDevice(); }));
    QVERIFY2(sinceFailure.elapsed() < 1500,
             qPrintable(QStringLiteral("opened %1 ms after the failure").arg(sinceFailure.elapsed())));
}

// A sound server that hangs while the device is open takes no more samples;
// the device is closed anyway, not kept open for ever for a clip that never
// ends. SDL's disk driver writing into a FIFO that its reader stops reading
// stands in for it.
void TestSdlSoundCuePlayer::deviceThatStopsTakingSamplesIsClosed()
{
#ifndef F_SETPIPE_SZ
    QSKIP("needs a pipe whose buffer can be made small");
#else
    const Samples clip = ReferenceSamples(SoundCue::Viszlat);
    QVERIFY(!clip.empty());
    const QByteArray fifo = m_dir.filePath(QStringLiteral("hangs")).toLocal8Bit();
    QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
    qputenv("SDL_DISKAUDIOFILE", fifo);

    // Opened before the device writes a whole period.
    FifoReader reader(fifo, {.PipeBytes = 4096, .Paused = true});
    bool closed = false;
    {
        SdlSoundCuePlayer player(kWaitForThread);
        player.PlaySoundCue(SoundCue::Viszlat);
        // Two looks after the clip's time and the linger (about 2.4 s each)
        // find no progress; the server comes back well after that.
        std::this_thread::sleep_for(std::chrono::milliseconds(8000));
        reader.Resume();
        // A device still open would play the rest of the clip now.
        closed = WaitFor([&] { return !player.HasDevice(); });
    }
    const QByteArray written = reader.Finish();
    QVERIFY(reader.Sized());
    QVERIFY(closed);
    const Samples output(reinterpret_cast<const qint16*>(written.constData()),
                         reinterpret_cast<const qint16*>(written.constData()) + written.size() / 2);
    QVERIFY2(Find(output, Samples(clip.begin(), clip.begin() + 2000)) >= 0, "the clip never started");
    QVERIFY2(Find(output, clip) < 0, "the device stayed open until the clip had played");
#endif
}

QTEST_GUILESS_MAIN(TestSdlSoundCuePlayer)
#include "tst_sdl_sound_cue_player.moc"
