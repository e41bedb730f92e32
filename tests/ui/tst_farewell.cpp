// SPDX-License-Identifier: GPL-3.0-or-later

#include "fifo_reader.h"
#include "form1/farewell.h"
#include "form1_fixture.h"
#include "stepped_clock.h"
#include "widgets/click_label.h"

#include "clip_decoder.h"
#include "sdl_sound_cue_player.h"
#include "sound_clips.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {

// Truncates to whole milliseconds. The stepped clock moves 1 ms at a time, so its gaps convert
// exactly and can be compared with QCOMPARE.
qint64 Ms(Clock::duration duration)
{
    return std::chrono::duration_cast<milliseconds>(duration).count();
}

// Room for a busy machine above a wait in real time; below it there is none.
constexpr qint64 kLateBy = 400;

// designFigures pins these to 1300 and 2500 ms, so kBothWaits is 3800 ms.
const milliseconds kViszlatWait = kFarewellSteps[0].Wait;
const milliseconds kVegeWait = kFarewellSteps[1].Wait;
const milliseconds kAllowance = kFarewellStartAllowance;
const qint64 kBothWaits = (kViszlatWait + kVegeWait).count();

// Decodes the clip bundled for a cue into 16-bit samples. It gives both a clip's length and the
// run of samples to look for in a device's output.
std::vector<std::int16_t> Clip(SoundCue cue)
{
    return DecodeClip(SoundClipBytes(SoundCueClip(cue)));
}

} // namespace

// Lets the data columns carry these types.
Q_DECLARE_METATYPE(CueStart)
Q_DECLARE_METATYPE(SoundCue)
Q_DECLARE_METATYPE(std::chrono::milliseconds)

class TestFarewell : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void designFigures();
    void eachClipPlaysOutWithinItsWait_data();
    void eachClipPlaysOutWithinItsWait();
    void eachWaitRunsFromItsClipsStart_data();
    void eachWaitRunsFromItsClipsStart();
    void noSoundDeviceEndsAfterTheTwoWaits();
    void windowStandsStill();
    void realWaitsKeepTheProgramAnswering_data();
    void realWaitsKeepTheProgramAnswering();
    void slowlyOpeningDevicePlaysBothClipsInFull();
};

void TestFarewell::cleanup()
{
    // Runs after every test, so a sound driver chosen for one test does not carry over to the
    // next.
    qunsetenv("SDL_AUDIODRIVER");
    qunsetenv("SDL_DISKAUDIOFILE");
}

// The design's figures, here once; every other test reads them by name.
void TestFarewell::designFigures()
{
    QCOMPARE(kFarewellSteps[0].Cue, SoundCue::Viszlat);
    QCOMPARE(kFarewellSteps[0].Wait, 1300ms);
    QCOMPARE(kFarewellSteps[1].Cue, SoundCue::ABulinakVege);
    QCOMPARE(kFarewellSteps[1].Wait, 2500ms);
    QCOMPARE(kFarewellStartAllowance, 2200ms);
}

void TestFarewell::eachClipPlaysOutWithinItsWait_data()
{
    QTest::addColumn<SoundCue>("cue");
    QTest::addColumn<qint64>("waitMs");
    // Each row is tagged with the clip's name.
    for (const FarewellStep& step : kFarewellSteps)
        QTest::newRow(std::string(SoundCueClip(step.Cue)).c_str()) << step.Cue << qint64(step.Wait.count());
}

void TestFarewell::eachClipPlaysOutWithinItsWait()
{
    QFETCH(SoundCue, cue);
    QFETCH(qint64, waitMs);
    const std::vector<std::int16_t> clip = Clip(cue);
    QVERIFY(!clip.empty());
    // Length in ms is samples × 1000 / rate. For instance, 11025 samples at 11025 Hz last 1000 ms,
    // which fits the 1300 ms wait.
    const double lengthMs = 1000.0 * double(clip.size()) / kClipSampleRate;
    // The comparison is strict: a clip exactly as long as its wait fails.
    QVERIFY2(lengthMs < double(waitMs), qPrintable(QStringLiteral("%1 ms").arg(lengthMs)));
}

void TestFarewell::eachWaitRunsFromItsClipsStart_data()
{
    QTest::addColumn<CueStart>("firstStart");
    QTest::addColumn<milliseconds>("firstAfter");
    QTest::addColumn<CueStart>("secondStart");
    QTest::addColumn<milliseconds>("secondAfter");
    // From "Viszlat" asked for to "ABulinakVege" asked for, and from there
    // to the end.
    QTest::addColumn<milliseconds>("firstGap");
    QTest::addColumn<milliseconds>("secondGap");
    // Both clips report Never at once, so each gap is just its step's wait.
    QTest::newRow("no device") << CueStart::Never << 0ms << CueStart::Never << 0ms << kViszlatWait << kVegeWait;
    // Even when Never comes only after 400 ms, the gap is still 1300 ms. A clip that never starts
    // has its wait counted from when it was asked for, so finding out is not added on top.
    QTest::newRow("no device, found out slowly")
        << CueStart::Never << 400ms << CueStart::Never << 0ms << kViszlatWait << kVegeWait;
    // The first wait runs from the start at 500 ms: 500 + 1300 = 1800 ms.
    QTest::newRow("device opens in 0.5 s")
        << CueStart::Started << 500ms << CueStart::Started << 0ms << 500ms + kViszlatWait << kVegeWait;
    // 1000 + 1300 = 2300 ms, then 1000 + 2500 = 3500 ms.
    QTest::newRow("both clips start 1 s late")
        << CueStart::Started << 1000ms << CueStart::Started << 1000ms << 1000ms + kViszlatWait << 1000ms + kVegeWait;
    // The first clip spends the whole allowance: 2200 + 1300 = 3500 ms. The second then waits only
    // its 2500 ms, because the allowance is spent once per farewell and not per clip.
    QTest::newRow("device never plays") << CueStart::Pending << 0ms << CueStart::Pending << 0ms
                                        << kAllowance + kViszlatWait << kVegeWait;
    // The first start uses 1500 ms of the allowance. The hung second clip gets the 700 ms left,
    // plus 2500 ms: 3200 ms.
    QTest::newRow("second clip outlasts the allowance") << CueStart::Started << 1500ms << CueStart::Pending << 0ms
                                                        << 1500ms + kViszlatWait << kAllowance - 1500ms + kVegeWait;
    // A start at exactly the 700 ms left still counts as a start, and its wait runs from there:
    // 700 + 2500 = 3200 ms.
    QTest::newRow("second clip starts just within the allowance")
        << CueStart::Started << 1500ms << CueStart::Started << kAllowance - 1500ms << 1500ms + kViszlatWait
        << kAllowance - 1500ms + kVegeWait;
}

void TestFarewell::eachWaitRunsFromItsClipsStart()
{
    QFETCH(CueStart, firstStart);
    QFETCH(milliseconds, firstAfter);
    QFETCH(CueStart, secondStart);
    QFETCH(milliseconds, secondAfter);
    QFETCH(milliseconds, firstGap);
    QFETCH(milliseconds, secondGap);
    SteppedClock clock;
    // The player reads the stepped clock, so the scripted delays pass in the same time as the
    // farewell's waits.
    RecordingSoundCuePlayer sounds([&] { return clock.Now(); });
    sounds.ScriptStart(SoundCue::Viszlat, firstStart, firstAfter);
    sounds.ScriptStart(SoundCue::ABulinakVege, secondStart, secondAfter);
    QWidget window;

    SayFarewell(sounds, window, clock);
    QCOMPARE(sounds.Cues(), (std::vector<SoundCue>{SoundCue::Viszlat, SoundCue::ABulinakVege}));
    // Asked[0] is when Viszlat was asked for and Asked[1] when ABulinakVege was.
    QCOMPARE(Ms(sounds.Asked()[1] - sounds.Asked()[0]), firstGap.count());
    QCOMPARE(Ms(clock.Now() - sounds.Asked()[1]), secondGap.count());
}

// With no sound device at all the real player says at once that no clip
// will start, so leaving takes the two waits and no allowance.
void TestFarewell::noSoundDeviceEndsAfterTheTwoWaits()
{
    // SDL finds no driver by this name, so the real player has no device.
    qputenv("SDL_AUDIODRIVER", "nosuchdriver");
    // The real player starts clips on a thread of its own, so waits for a start must also pass in
    // real time.
    SteppedClock clock(true);
    SdlSoundCuePlayer player;
    QWidget window;
    const Clock::time_point start = clock.Now();
    SayFarewell(player, window, clock);
    // Exactly 1300 + 2500 ms; no part of the allowance was spent.
    QCOMPARE(Ms(clock.Now() - start), kBothWaits);
    QCOMPARE(player.LatestCueStart(), CueStart::Never);
}

// Nothing of the window changes while it says goodbye, whatever comes:
// keys, clicks, a screen reader's press, a queued call, its own timers.
void TestFarewell::windowStandsStill()
{
    Form1Fixture fixture;
    QVERIFY(fixture.ShowActive());
    TForm1& form = fixture.Form();
    // Counters a reset would clear.
    fixture.Answer(fixture.RightAnswer());
    fixture.Answer(QStringLiteral("9"));
    DrillState reset = form.State();
    ResetCounters(reset);
    // The reset copy differs from the current state, so a reset during the farewell would show in
    // the final comparison.
    QVERIFY(!(reset == form.State()));
    // Only the farewell's own cues are recorded from here on.
    fixture.Sounds().Clear();
    int windowTicks = 0;
    // Any tick of the window's two timers during the farewell would count here.
    connect(form.Ui().SzovegMozogTimer, &QTimer::timeout, this, [&] { ++windowTicks; });
    connect(form.Ui().MennyiIdoTimer, &QTimer::timeout, this, [&] { ++windowTicks; });
    const DrillState before = form.State();
    const QString answer = form.Ui().Eredmeny->text();
    const QString journal = form.Ui().Memo->toPlainText();
    const QString title = form.windowTitle();

    SteppedClock clock;
    bool acted = false;
    // This fires halfway through the first wait, 650 ms of stepped time in. It tries every way in:
    // typing, Return, Ctrl+K, clicks, a screen reader's press and a queued call.
    clock.At(kViszlatWait / 2, [&] {
        QTest::keyClicks(form.Ui().Eredmeny, QStringLiteral("7"));
        QTest::keyClick(form.Ui().Eredmeny, Qt::Key_Return);
        QTest::keyClick(form.Ui().Eredmeny, Qt::Key_K, Qt::ControlModifier);
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, {450, 290}); // bare background
        QTest::mouseClick(form.Ui().Ujrakep, Qt::LeftButton);
        QAccessible::queryAccessibleInterface(form.Ui().Ujrakep)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // A queued call would run inside the farewell's processEvents unless the window refuses
        // it.
        QMetaObject::invokeMethod(&form, &TForm1::UjrakepClick, Qt::QueuedConnection);
        // Long enough for the title's tick to come due.
        QThread::msleep(2 * form.Ui().SzovegMozogTimer->interval());
        acted = true;
    });
    SayFarewell(fixture.Sounds(), form, clock);

    QVERIFY(acted);
    QCOMPARE(fixture.Sounds().Cues(), (std::vector<SoundCue>{SoundCue::Viszlat, SoundCue::ABulinakVege}));
    QCOMPARE(windowTicks, 0);
    QCOMPARE(form.State(), before);
    QCOMPARE(form.Ui().Eredmeny->text(), answer);
    QCOMPARE(form.Ui().Memo->toPlainText(), journal);
    QCOMPARE(form.windowTitle(), title);
}

void TestFarewell::realWaitsKeepTheProgramAnswering_data()
{
    QTest::addColumn<bool>("forAStart");
    QTest::newRow("a wait") << false;
    QTest::newRow("a wait for a start that never comes") << true;
}

// The real waits run the event loop: a timer of the program's own keeps its
// beat, and a wait ends at its deadline, not before.
void TestFarewell::realWaitsKeepTheProgramAnswering()
{
    QFETCH(bool, forAStart);
    constexpr milliseconds kWait{400};
    QElapsedTimer sinceBeat;
    qint64 longestGap = 0;
    int beats = 0;
    QTimer beat;
    beat.setInterval(20);
    connect(&beat, &QTimer::timeout, this, [&] {
        longestGap = std::max(longestGap, sinceBeat.restart());
        ++beats;
    });
    EventLoopClock clock;
    const Clock::time_point start = clock.Now();
    sinceBeat.start();
    beat.start();
    // For a start, `ready` never turns true, so the wait still ends only at its deadline.
    // Otherwise it is a plain wait.
    clock.RunUntil(start + kWait, forAStart ? std::function<bool()>([] { return false; }) : nullptr);
    const qint64 took = Ms(clock.Now() - start);
    // Between 400 and 800 ms.
    QVERIFY2(took >= kWait.count() && took <= kWait.count() + kLateBy, qPrintable(QStringLiteral("%1 ms").arg(took)));
    // A 20 ms beat over 400 ms should fire about 20 times. At least 4 beats, with no gap of 200 ms
    // or more, shows the loop kept running.
    QVERIFY2(beats >= 4 && longestGap < 200,
             qPrintable(QStringLiteral("%1 beats, %2 ms without one").arg(beats).arg(longestGap)));
}

// SDL's disk driver writes into a FIFO, and opening a FIFO waits for its
// reader: a device that takes as long to open as the reader takes to come.
// The one farewell here in real time.
void TestFarewell::slowlyOpeningDevicePlaysBothClipsInFull()
{
#ifndef Q_OS_UNIX
    QSKIP("needs a FIFO");
#else
    constexpr milliseconds kOpenAfter{2000};
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray fifo = dir.filePath(QStringLiteral("device")).toLocal8Bit();
    // Owner read and write only. The FIFO lives in the temporary directory and is removed with it.
    QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
    qputenv("SDL_AUDIODRIVER", "disk");
    // SDL's disk driver writes its output to this FIFO.
    qputenv("SDL_DISKAUDIOFILE", fifo);

    // The reader opens its end after 2000 ms. Until then, the player's open of the device waits.
    FifoReader reader(fifo, {kOpenAfter});
    qint64 tookMs = 0;
    {
        // Going closes the device, which lets the reader finish. The reader
        // is there by then, so the player's thread is never stuck opening.
        SdlSoundCuePlayer player(5s);
        QWidget window;
        EventLoopClock clock;
        QElapsedTimer took;
        took.start();
        SayFarewell(player, window, clock);
        tookMs = took.elapsed();
    }
    const QByteArray written = reader.Finish();
    QVERIFY(reader.Opened());
    // At least both waits, 3800 ms. At most the 2000 ms opening, plus 3800 ms, plus 400 ms of
    // room: 6200 ms.
    QVERIFY2(tookMs >= kBothWaits && tookMs <= kOpenAfter.count() + kBothWaits + kLateBy,
             qPrintable(QStringLiteral("%1 ms").arg(tookMs)));

    // Reads the bytes as 16-bit samples. An odd byte at the end is dropped by the division.
    std::vector<std::int16_t> output(std::size_t(written.size()) / sizeof(std::int16_t));
    std::memcpy(output.data(), written.constData(), output.size() * sizeof(std::int16_t));
    const std::vector<std::int16_t> viszlat = Clip(SoundCue::Viszlat);
    const std::vector<std::int16_t> vege = Clip(SoundCue::ABulinakVege);
    QVERIFY(!viszlat.empty() && !vege.empty());
    // std::search finds the whole clip as one unbroken run of samples, so a clip cut short or
    // interrupted is not found.
    const auto first = std::search(output.begin(), output.end(), viszlat.begin(), viszlat.end());
    QVERIFY2(first != output.end(), "\"Viszlat\" did not play in full");
    // ABulinakVege is looked for only after Viszlat's run ends, which also checks their order.
    QVERIFY2(std::search(first + qsizetype(viszlat.size()), output.end(), vege.begin(), vege.end()) != output.end(),
             "\"ABulinakVege\" did not play in full after it");
#endif
}

// Creates the application the widgets need and runs every slot above.
QTEST_MAIN(TestFarewell)
#include "tst_farewell.moc"
