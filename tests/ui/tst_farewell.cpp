// SPDX-License-Identifier: GPL-3.0-or-later

#include "farewell.h"
#include "form1_fixture.h"

#include "clip_decoder.h"
#include "sdl_sound_cue_player.h"
#include "sound_clips.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextEdit>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

qint64 Ms(Clock::duration duration)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

// Room for a busy machine above a wait; below it there is none.
constexpr qint64 kLateBy = 400;
// Except this: the farewell looks for a clip's start every few milliseconds,
// and the time it spends noticing comes off the next clip's allowance.
constexpr qint64 kNoticedLateBy = 20;

} // namespace

Q_DECLARE_METATYPE(CueStart)

class TestFarewell : public QObject {
    Q_OBJECT

private slots:
    void eachWaitRunsFromItsClipsStart_data();
    void eachWaitRunsFromItsClipsStart();
    void windowStandsStillButKeepsAnswering();
    void slowlyOpeningDevicePlaysBothClipsInFull_data();
    void slowlyOpeningDevicePlaysBothClipsInFull();
};

void TestFarewell::eachWaitRunsFromItsClipsStart_data()
{
    QTest::addColumn<CueStart>("firstStart");
    QTest::addColumn<int>("firstAfter");
    QTest::addColumn<CueStart>("secondStart");
    QTest::addColumn<int>("secondAfter");
    // From "Viszlat" asked for to "ABulinakVege" asked for, and from there
    // to the end.
    QTest::addColumn<int>("firstGap");
    QTest::addColumn<int>("secondGap");
    QTest::newRow("no device") << CueStart::Never << 0 << CueStart::Never << 0 << 1300 << 2500;
    QTest::newRow("no device, found out slowly") << CueStart::Never << 400 << CueStart::Never << 0 << 1300 << 2500;
    QTest::newRow("device opens in 0.5 s") << CueStart::Started << 500 << CueStart::Started << 0 << 1800 << 2500;
    QTest::newRow("both clips start 1 s late")
        << CueStart::Started << 1000 << CueStart::Started << 1000 << 2300 << 3500;
    // The allowance for starts, 2.2 s, is spent; the end comes at 6 s.
    QTest::newRow("device never plays") << CueStart::Pending << 0 << CueStart::Pending << 0 << 3500 << 2500;
    QTest::newRow("second clip outlasts the allowance")
        << CueStart::Started << 1500 << CueStart::Pending << 0 << 2800 << 3200;
}

void TestFarewell::eachWaitRunsFromItsClipsStart()
{
    QFETCH(CueStart, firstStart);
    QFETCH(int, firstAfter);
    QFETCH(CueStart, secondStart);
    QFETCH(int, secondAfter);
    QFETCH(int, firstGap);
    QFETCH(int, secondGap);
    RecordingSoundCuePlayer sounds;
    sounds.ScriptStart(SoundCue::Viszlat, firstStart, std::chrono::milliseconds(firstAfter));
    sounds.ScriptStart(SoundCue::ABulinakVege, secondStart, std::chrono::milliseconds(secondAfter));
    QWidget window;

    SayFarewell(sounds, window);
    const Clock::time_point end = Clock::now();
    QCOMPARE(sounds.Cues(), (std::vector<SoundCue>{SoundCue::Viszlat, SoundCue::ABulinakVege}));
    const qint64 first = Ms(sounds.Asked()[1] - sounds.Asked()[0]);
    const qint64 second = Ms(end - sounds.Asked()[1]);
    const QByteArray gaps = QByteArray::number(first) + " ms, then " + QByteArray::number(second) + " ms";
    QVERIFY2(first >= firstGap && first <= firstGap + kLateBy, gaps.constData());
    QVERIFY2(second >= secondGap - kNoticedLateBy && second <= secondGap + kLateBy, gaps.constData());
}

// Nothing the child does is acted on and the window's clock stands, while
// the event loop goes on running for the desktop's messages.
void TestFarewell::windowStandsStillButKeepsAnswering()
{
    Form1Fixture fixture;
    QVERIFY(fixture.ShowActive());
    TForm1& form = fixture.Form();
    fixture.Sounds().Clear();
    const QString answer = form.Ui().Eredmeny->text();
    const QString journal = form.Ui().Memo->toPlainText();
    DrillState atIgen;
    int windowTicks = 0;
    connect(form.Ui().SzovegMozogTimer, &QTimer::timeout, this, [&] { ++windowTicks; });
    connect(form.Ui().MennyiIdoTimer, &QTimer::timeout, this, [&] { ++windowTicks; });

    // A timer of the program's own keeps its beat all through.
    QElapsedTimer sinceBeat;
    qint64 longestGap = 0;
    QTimer beat;
    beat.setInterval(20);
    connect(&beat, &QTimer::timeout, this, [&] { longestGap = std::max(longestGap, sinceBeat.restart()); });

    bool farewellStarted = false;
    WhenMessageBoxOpens([&](QMessageBox& box) {
        QTest::keyClick(&box, Qt::Key_Return);
        QTimer::singleShot(800, qApp, [&] {
            farewellStarted = fixture.Sounds().Cues() == std::vector<SoundCue>{SoundCue::Viszlat};
            // A tick may still land while the question closes, on a busy
            // machine; from here on, well inside the farewell, none may.
            atIgen = form.State();
            windowTicks = 0;
            QTest::keyClicks(form.Ui().Eredmeny, QStringLiteral("7"));
            QTest::keyClick(form.Ui().Eredmeny, Qt::Key_Return);
            QTest::keyClick(form.Ui().Eredmeny, Qt::Key_K, Qt::ControlModifier);
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, {450, 290}); // bare background
            // As a screen reader's press arrives.
            QMetaObject::invokeMethod(&form, &TForm1::UjrakepClick, Qt::QueuedConnection);
            sinceBeat.start();
            beat.start();
        });
    });
    form.KilepKepClick();
    beat.stop();

    QVERIFY(farewellStarted);
    QCOMPARE(fixture.Sounds().Cues(), (std::vector<SoundCue>{SoundCue::Viszlat, SoundCue::ABulinakVege}));
    QVERIFY(!form.isVisible());
    QCOMPARE(windowTicks, 0);
    QCOMPARE(form.State(), atIgen);
    QCOMPARE(form.Ui().Eredmeny->text(), answer);
    QCOMPARE(form.Ui().Memo->toPlainText(), journal);
    QVERIFY2(longestGap > 0 && longestGap < 300, qPrintable(QStringLiteral("%1 ms without a beat").arg(longestGap)));
}

void TestFarewell::slowlyOpeningDevicePlaysBothClipsInFull_data()
{
    QTest::addColumn<int>("openAfter");
    QTest::newRow("device opens after 0.5 s") << 500;
    QTest::newRow("device opens after 2 s") << 2000;
}

// SDL's disk driver writes into a FIFO, and opening a FIFO waits for its
// reader: a device that takes as long to open as the reader takes to come.
void TestFarewell::slowlyOpeningDevicePlaysBothClipsInFull()
{
#ifndef Q_OS_UNIX
    QSKIP("needs a FIFO");
#else
    QFETCH(int, openAfter);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray fifo = dir.filePath(QStringLiteral("device")).toLocal8Bit();
    QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", fifo);

    std::vector<char> written;
    bool opened = false;
    std::thread reader([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(openAfter));
        const int fd = open(fifo.constData(), O_RDONLY);
        opened = fd >= 0;
        char buffer[4096];
        for (ssize_t got; opened && (got = read(fd, buffer, sizeof buffer)) > 0;)
            written.insert(written.end(), buffer, buffer + got);
        if (opened)
            close(fd);
    });
    qint64 tookMs = 0;
    {
        // Waits for its thread to the end: a thread left behind would start
        // SDL's audio under the next test. Going closes the device, which
        // ends the reader.
        SdlSoundCuePlayer player(std::chrono::minutes(1));
        QWidget window;
        QElapsedTimer took;
        took.start();
        SayFarewell(player, window);
        tookMs = took.elapsed();
    }
    reader.join();
    qunsetenv("SDL_AUDIODRIVER");
    qunsetenv("SDL_DISKAUDIOFILE");
    QVERIFY(opened);
    QVERIFY2(tookMs <= 6000 + kLateBy, qPrintable(QStringLiteral("%1 ms").arg(tookMs)));

    std::vector<std::int16_t> output(written.size() / sizeof(std::int16_t));
    std::memcpy(output.data(), written.data(), output.size() * sizeof(std::int16_t));
    const std::vector<std::int16_t> viszlat = DecodeClip(SoundClipBytes(SoundCueClip(SoundCue::Viszlat)));
    const std::vector<std::int16_t> vege = DecodeClip(SoundClipBytes(SoundCueClip(SoundCue::ABulinakVege)));
    QVERIFY(!viszlat.empty() && !vege.empty());
    const auto first = std::search(output.begin(), output.end(), viszlat.begin(), viszlat.end());
    QVERIFY2(first != output.end(), "\"Viszlat\" did not play in full");
    QVERIFY2(std::search(first + qsizetype(viszlat.size()), output.end(), vege.begin(), vege.end()) != output.end(),
             "\"ABulinakVege\" did not play in full after it");
#endif
}

QTEST_MAIN(TestFarewell)
#include "tst_farewell.moc"
