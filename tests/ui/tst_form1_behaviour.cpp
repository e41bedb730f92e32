// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1/farewell.h"
#include "form1/journal.h"
#include "form1_fixture.h"
#include "paint_recorder.h"
#include "widgets/click_label.h"
#include "widgets/pie_gauge.h"

#include "title_scroller.h"

#include <QAbstractNativeEventFilter>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolTip>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <xcb/xcb.h>
#endif

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// Wraps the title text for a range as a QString, so tests can compare it with label texts and
// measure its length.
QString Title(NumberRange range)
{
    return QString::fromStdString(FullTitle(range));
}

// One non-empty journal line as read back from the memo: its text, and its colour with the alpha
// byte masked off.
struct JournalEntry {
    QString text;
    QRgb color;
};

// Reads the journal block by block and skips empty blocks, such as the one after the last line
// break. Each line's colour comes from the format of its first fragment, so a line is judged by
// the colour it starts with.
std::vector<JournalEntry> JournalEntries(const QTextEdit& memo)
{
    std::vector<JournalEntry> entries;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty())
            continue;
        const QTextCharFormat format = block.begin().fragment().charFormat();
        // Masking with 0xFFFFFF drops the alpha byte of QRgb, so an opaque colour compares equal
        // to plain values such as 0xFF0000 used in the checks.
        entries.push_back({block.text(), format.foreground().color().rgb() & 0xFFFFFF});
    }
    return entries;
}

#ifdef Q_OS_WIN
// A close request from outside the program, as the taskbar's Close sends it.
void CloseFromOutside(QWidget& window)
{
    // Posting rather than sending queues WM_CLOSE for the window's own message loop, so the caller
    // returns before the close is handled.
    PostMessageW(reinterpret_cast<HWND>(window.winId()), WM_CLOSE, 0, 0);
}

// Alt+F4 as the keyboard types it, into the window that has the focus.
void TypeAltF4()
{
    std::array<INPUT, 4> keys{};
    // The strokes must come in this order: Alt down, F4 down, F4 up, Alt up. F4 then arrives while
    // Alt is held, and both keys end released, so no modifier stays pressed for later tests.
    const std::array<std::pair<WORD, DWORD>, 4> strokes{
        {{VK_MENU, 0}, {VK_F4, 0}, {VK_F4, KEYEVENTF_KEYUP}, {VK_MENU, KEYEVENTF_KEYUP}}};
    for (size_t i = 0; i < keys.size(); ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = strokes[i].first;
        keys[i].ki.dwFlags = strokes[i].second;
    }
    // SendInput delivers to whichever window has the keyboard focus, so the form must be active
    // before this is called.
    SendInput(UINT(keys.size()), keys.data(), sizeof(INPUT));
}
#else
// Sees the X client messages that reach the program.
class ClientMessageWatch final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        // Matches any XCB event whose type, with the high bit cleared, is a client message; X sets
        // that bit on events delivered through SendEvent, which is how CloseFromOutside sends its
        // message.
        if (type == "xcb_generic_event_t" &&
            (static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7F) == XCB_CLIENT_MESSAGE)
            seen = true;
        // Returning false lets Qt go on handling the event, so the watch only observes and the
        // close still reaches the window.
        return false;
    }

    // Set once and never cleared; a fresh watch is made for each close request.
    bool seen = false;
};

// A close request from outside the program, as the window manager sends it
// (Alt+F4, the taskbar's Close). On X11 that is a WM_DELETE_WINDOW message;
// elsewhere the close event reaches the window directly.
void CloseFromOutside(QWidget& window)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // Without the xcb platform or its native interface there is no X connection to send on. A
    // close event then goes straight to the QWindow and is handled before sendEvent returns.
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || x11 == nullptr) {
        QCloseEvent close;
        QApplication::sendEvent(window.windowHandle(), &close);
        return;
    }
    xcb_connection_t* connection = x11->connection();
    // Looks an atom up by name on the program's own connection. The reply is allocated by XCB and
    // freed with std::free when the unique_ptr leaves scope; a failed lookup gives XCB_ATOM_NONE.
    const auto atom = [connection](const char* name) {
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, false, std::strlen(name), name);
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    // Value-initialisation zeroes the unused fields and padding of the event, which xcb_send_event
    // sends as raw bytes.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    // Format 32 makes the data five 32-bit words. The first names the protocol and the second
    // carries the timestamp, as WM_DELETE_WINDOW expects.
    message.format = 32;
    message.window = xcb_window_t(window.winId());
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    ClientMessageWatch watch;
    // The filter is installed before the send so the message cannot arrive unseen; it lives on
    // this stack frame, so it must be removed before returning.
    qApp->installNativeEventFilter(&watch);
    // Sending to the window with an empty event mask delivers the message to the client that
    // created the window, which is this program.
    xcb_send_event(connection, false, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    // Without the flush the request could stay in the XCB output buffer and never reach the
    // server.
    xcb_flush(connection);
    // Qt hands the message on from the event loop after the watch has seen it.
    QTRY_VERIFY_WITH_TIMEOUT(watch.seen, 20000);
    // Removed while the watch is still alive; left installed, Qt would keep a pointer to a
    // destroyed filter.
    qApp->removeNativeEventFilter(&watch);
}
#endif

// Lists the object names of the visible pictures in array order, so one comparison checks both
// which pictures show and that no others do.
QStringList VisiblePictures(const std::array<ClickLabel*, 10>& pictures)
{
    QStringList shown;
    for (const ClickLabel* picture : pictures)
        if (picture->isVisible())
            shown << picture->objectName();
    return shown;
}

} // namespace

// Each test gets a new Form1Fixture from init and loses it in cleanup, so no drill state, journal
// line, sound cue or queued random value carries over from one test to the next. Many tests call
// the timer slots by hand, so the clock and the title reach known values without waiting.
class TestForm1Behaviour : public QObject {
    Q_OBJECT

private slots:
    void init() { m_fixture = std::make_unique<Form1Fixture>(); }
    void cleanup() { m_fixture.reset(); }

    // Before the form has first been activated, the timer slots must leave the state at its
    // defaults and the readouts at their design-time text.
    void ticksBeforeTheFirstActivationChangeNothing()
    {
        TForm1& form = m_fixture->Form();
        form.MennyiIdoTimerTimer();
        form.SzovegMozogTimerTimer();
        QCOMPARE(form.State(), DrillState{});
        QCOMPARE(form.Ui().JoSzoveg->text(), QStringLiteral("999"));
    }

    void drillStartsAtFirstActivation()
    {
        // Queued before ShowActive because the first problem is drawn at activation.
        m_fixture->Random().Queue({6, 0}); // 0 + 7
        QVERIFY(m_fixture->ShowActive());
        const TForm1& form = m_fixture->Form();
        const Form1Controls& ui = form.Ui();
        // Starting plays the start cue once and poses the first problem at once, so the question
        // count is already 1.
        QCOMPARE(m_fixture->Sounds().Cues(), std::vector<SoundCue>{SoundCue::Indulok});
        QCOMPARE(form.State().QuestionCount, 1);
        for (const ClickLabel* readout : {ui.JoSzoveg, ui.RosszSzoveg, ui.Osszszoveg, ui.IdotulSzoveg})
            QCOMPARE(readout->text(), QStringLiteral("0"));
        QCOMPARE(ui.Memo->toPlainText(), QString());
        QVERIFY(ui.Szamkor10->isChecked());
        // A slow machine may have scrolled it on already: any rotation will do.
        QCOMPARE(ui.Label2->text().size(), Title(NumberRange::Ten).size());
        // Any rotation of the title appears inside the title written twice, so this holds however
        // many characters the title has already moved by.
        QVERIFY((ui.Label2->text() + ui.Label2->text()).contains(Title(NumberRange::Ten)));
        QCOMPARE(ui.Mit->text(), QStringLiteral("+"));
        QCOMPARE(ui.Mit->x(), 240);
        QCOMPARE(form.height(), 334);
        // The focus in Eredmeny lets the child type the answer without clicking first.
        QCOMPARE(QApplication::focusWidget(), ui.Eredmeny);
        // 0 + 7: no car on the left, five and two on the right.
        QCOMPARE(ui.ElsoTag->text(), QStringLiteral("0"));
        QCOMPARE(ui.MasodikTag->text(), QStringLiteral("7"));
        // With 0 as the first term no Kep picture shows; Image1 to Image7 stand for the 7, in
        // array order.
        QCOMPARE(VisiblePictures(ui.Kep), QStringList());
        QCOMPARE(VisiblePictures(ui.Image),
                 QStringList({"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7"}));
    }

    // Activating the form again after another window took the focus must not replay the start cue
    // or reset the problem and the counts.
    void drillNeverStartsAgain()
    {
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        // An answer comes first, so that a restart would show as a changed state.
        m_fixture->Answer(m_fixture->RightAnswer());
        const DrillState before = form.State();
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.State(), before);
        QCOMPARE(m_fixture->Sounds().Cues(), std::vector<SoundCue>{SoundCue::Indulok});
    }

    // Each row gives the answers in order, right or wrong, and the pie value expected after each
    // one. For right, wrong, right the pie reads 1 of 1 = 100, then 1 of 2 = 50, then 2 of 3 = 66,
    // so the percentage is cut down, not rounded to 67.
    void answersAreJudgedCountedAndJournalled_data()
    {
        QTest::addColumn<QList<bool>>("rightAnswers");
        QTest::addColumn<QList<int>>("pie");
        QTest::newRow("first right") << QList<bool>{true} << QList<int>{100};
        QTest::newRow("first wrong") << QList<bool>{false} << QList<int>{0};
        QTest::newRow("right wrong right") << QList<bool>{true, false, true} << QList<int>{100, 50, 66};
        QTest::newRow("two wrong in a row") << QList<bool>{false, false} << QList<int>{0, 0};
    }
    void answersAreJudgedCountedAndJournalled()
    {
        QFETCH(QList<bool>, rightAnswers);
        QFETCH(QList<int>, pie);
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        const Form1Controls& ui = form.Ui();
        // Cleared so that the start cue from activation does not count; only wrong answers add a
        // cue here.
        m_fixture->Sounds().Clear();
        std::vector<SoundCue> expectedCues;
        QStringList expectedLines;
        for (qsizetype i = 0; i < rightAnswers.size(); ++i) {
            const Problem problem = form.State().Current;
            // problem.Answer + 1 is never the right answer, so it gives a sure wrong one.
            const QString answer = rightAnswers[i] ? m_fixture->RightAnswer() : QString::number(problem.Answer + 1);
            m_fixture->Answer(answer);
            // The expected journal line is built from the two terms and the answer exactly as
            // typed.
            expectedLines << QStringLiteral("%1+%2=%3").arg(problem.FirstTerm).arg(problem.SecondTerm).arg(answer);
            if (!rightAnswers[i])
                expectedCues.push_back(SoundCue::NaNe);
            QCOMPARE(ui.Kor->value(), pie[i]);
            QCOMPARE(ui.Eredmeny->text(), QString());
            // The count includes the problem posed at activation, so after answer i it stands at i
            // + 2.
            QCOMPARE(form.State().QuestionCount, i + 2);
        }
        QCOMPARE(m_fixture->Sounds().Cues(), expectedCues);
        const std::vector<JournalEntry> entries = JournalEntries(*ui.Memo);
        QCOMPARE(qsizetype(entries.size()), rightAnswers.size());
        for (qsizetype i = 0; i < rightAnswers.size(); ++i) {
            QCOMPARE(entries[i].text, expectedLines[i]);
            // Right lines are green (0x008000) and wrong lines red.
            QCOMPARE(entries[i].color, rightAnswers[i] ? QRgb(0x008000) : QRgb(0xFF0000));
        }
        // The counters are written only on a refresh tick, so one is forced before they are read.
        form.SzovegMozogTimerTimer();
        QCOMPARE(ui.JoSzoveg->text(), QString::number(rightAnswers.count(true)));
        QCOMPARE(ui.RosszSzoveg->text(), QString::number(rightAnswers.count(false)));
        QCOMPARE(ui.Osszszoveg->text(), QString::number(rightAnswers.size()));
    }

    void leadingZeroCountsAndIsJournalledAsTyped()
    {
        m_fixture->Random().Queue({4, 2}); // 2 + 3
        QVERIFY(m_fixture->ShowActive());
        // "05" is accepted as 5 for 2 + 3, and the journal keeps the leading zero as typed.
        m_fixture->Answer(QStringLiteral("05"));
        QCOMPARE(m_fixture->Form().State().CorrectCount, 1);
        QCOMPARE(JournalEntries(*m_fixture->Ui().Memo).front().text, QStringLiteral("2+3=05"));
    }

    void enterOnAnEmptyFieldDoesNothing()
    {
        QVERIFY(m_fixture->ShowActive());
        const DrillState before = m_fixture->Form().State();
        // Return with nothing typed changes no count and writes no journal line.
        QTest::keyClick(m_fixture->Ui().Eredmeny, Qt::Key_Return);
        QCOMPARE(m_fixture->Form().State(), before);
        QCOMPARE(m_fixture->Ui().Memo->toPlainText(), QString());
    }

    // A wrong answer in subtraction: red line, "NaNe", a new subtraction.
    void wrongSubtraction()
    {
        QVERIFY(m_fixture->ShowActive());
        // Queued before the switch, since switching poses a new problem drawn from these values.
        m_fixture->Random().Queue({8, 3}); // 9 - 4
        m_fixture->Form().KivonSzovegClick();
        // Cleared after the switch, so only the cue from the answer remains.
        m_fixture->Sounds().Clear();
        m_fixture->Answer(QStringLiteral("6"));
        const std::vector<JournalEntry> entries = JournalEntries(*m_fixture->Ui().Memo);
        QCOMPARE(entries.size(), std::size_t{1});
        QCOMPARE(entries[0].text, QStringLiteral("9-4=6"));
        QCOMPARE(entries[0].color, QRgb(0xFF0000));
        QCOMPARE(m_fixture->Sounds().Cues(), std::vector<SoundCue>{SoundCue::NaNe});
        // A wrong answer leaves subtraction selected, and the operator label still shows minus.
        QCOMPARE(m_fixture->Form().State().Mode, DrillMode::Subtraction);
        QCOMPARE(m_fixture->Ui().Almas->text(), QStringLiteral("-"));
    }

    // The child's caret elsewhere in the journal neither moves nor lends its
    // colour to the next line.
    void journalLineKeepsItsColourWhereverTheCaretIs()
    {
        QVERIFY(m_fixture->ShowActive());
        const Form1Controls& ui = m_fixture->Ui();
        m_fixture->Answer(m_fixture->RightAnswer());
        QTextCursor caret = ui.Memo->textCursor();
        // Puts the caret inside the first journal line; the next line's colour must not be taken
        // from the format at the caret.
        caret.setPosition(1);
        ui.Memo->setTextCursor(caret);
        // "99" is wrong for any 10-range problem, so the second line must be red.
        m_fixture->Answer(QStringLiteral("99"));
        const std::vector<JournalEntry> entries = JournalEntries(*ui.Memo);
        QCOMPARE(entries.size(), std::size_t{2});
        QCOMPARE(entries[0].color, QRgb(0x008000));
        QCOMPARE(entries[1].color, QRgb(0xFF0000));
        // The caret stays where the child put it after the line is appended.
        QCOMPARE(ui.Memo->textCursor().position(), 1);
    }

    // The journal's text stands 5 px in from its edges, so right answers up
    // to 100 keep their result on the same line.
    void journalLineFitsOnOneLine_data()
    {
        // The lines include the widest expected results: a three-digit sum and a subtraction from
        // 100.
        QTest::addColumn<QString>("line");
        for (const char* line : {"10+10=20", "45+37=82", "99+1=100", "100-35=65"})
            QTest::newRow(line) << QString::fromLatin1(line);
    }
    void journalLineFitsOnOneLine()
    {
        QFETCH(QString, line);
        QVERIFY(m_fixture->ShowActive());
        QTextEdit& memo = *m_fixture->Ui().Memo;
        // Appended directly, without answering, so any text can be tried at the journal's real
        // width.
        AppendJournalLine(memo, line, 0x008000);
        memo.document()->size(); // lays the whole text out
        const QTextBlock block = memo.document()->firstBlock();
        QCOMPARE(block.text(), line);
        // A single layout line means the text did not wrap at the memo's width with its 5 px
        // margins.
        QCOMPARE(block.layout()->lineCount(), 1);
    }

    // The view follows the newest line while the caret stands at the end, as
    // it does unless the child moved it; a caret put elsewhere keeps its view.
    void journalViewFollowsACaretAtTheEnd_data()
    {
        QTest::addColumn<bool>("caretAtEnd");
        QTest::newRow("caret at the end") << true;
        QTest::newRow("caret on the first line") << false;
    }
    void journalViewFollowsACaretAtTheEnd()
    {
        QFETCH(bool, caretAtEnd);
        QVERIFY(m_fixture->ShowActive());
        QTextEdit& memo = *m_fixture->Ui().Memo;
        // The first answer writes a line before the caret moves, so position 1 lies inside that
        // line.
        m_fixture->Answer(m_fixture->RightAnswer());
        if (!caretAtEnd) {
            QTextCursor caret = memo.textCursor();
            caret.setPosition(1);
            memo.setTextCursor(caret);
        }
        // Thirty more lines push one of the two checked blocks out of the view, whichever way the
        // view follows.
        for (int i = 0; i < 30; ++i)
            m_fixture->Answer(m_fixture->RightAnswer());
        // The block after the last line break is empty; the one before it is the newest line.
        const QTextBlock newest = memo.document()->lastBlock().previous();
        const QTextBlock shown = caretAtEnd ? newest : memo.document()->firstBlock();
        const QTextBlock hidden = caretAtEnd ? memo.document()->firstBlock() : newest;
        // A block's cursor rect is in viewport coordinates, so if the viewport rect contains it,
        // that line is on screen.
        const QRect view = memo.viewport()->rect();
        QVERIFY(view.contains(memo.cursorRect(QTextCursor(shown))));
        // Checking intersects rather than contains means that not even part of the hidden line may
        // show.
        QVERIFY(!view.intersects(memo.cursorRect(QTextCursor(hidden))));
    }

    // However long the run, the journal holds the newest lines.
    void journalKeepsTheNewestLines()
    {
        QVERIFY(m_fixture->ShowActive());
        QTextEdit& memo = *m_fixture->Ui().Memo;
        // The split gives an empty last item for the line break that ends the text.
        const auto lines = [&memo] { return memo.toPlainText().split(u'\n'); };
        // Fills the journal up to the point just before a trim: limit plus trim lines fit,
        // numbered 0 to most - 1.
        const int most = kJournalLineLimit + kJournalTrimLines;
        for (int i = 0; i < most; ++i)
            AppendJournalLine(memo, QString::number(i), 0x008000);
        QCOMPARE(lines().size(), most + 1); // the last is empty
        QCOMPARE(lines().first(), QStringLiteral("0"));
        AppendJournalLine(memo, QString::number(most), 0x008000);
        const QStringList kept = lines();
        QCOMPARE(kept.size(), kJournalLineLimit + 1);
        QCOMPARE(kept.first(), QString::number(most - kJournalLineLimit + 1));
        QCOMPARE(kept[kJournalLineLimit - 1], QString::number(most));
        // After the trim, the first surviving line still keeps its own colour.
        QCOMPARE(JournalEntries(memo).front().color, QRgb(0x008000));
    }

    // Ctrl+Z in the journal does not take an answer's line back.
    void answerLinesCannotBeUndone()
    {
        QVERIFY(m_fixture->ShowActive());
        QTextEdit& memo = *m_fixture->Ui().Memo;
        m_fixture->Answer(m_fixture->RightAnswer());
        const QString journal = memo.toPlainText();
        QVERIFY(!journal.isEmpty());
        memo.setFocus();
        // Ctrl+Z while the memo has the focus must leave the text unchanged.
        QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo.toPlainText(), journal);
    }

    // Each row gives how many answers come before one or two switches to subtraction, and the
    // total read-out expected afterwards. That total is 1 when nothing was answered and 3 after
    // three answers, and a second switch adds nothing.
    void switchingOperation_data()
    {
        QTest::addColumn<int>("answersBefore");
        QTest::addColumn<int>("switches");
        QTest::addColumn<int>("totalShown");
        QTest::newRow("before any answer") << 0 << 1 << 1;
        QTest::newRow("twice before any answer") << 0 << 2 << 1;
        QTest::newRow("after three answers") << 3 << 1 << 3;
        QTest::newRow("twice after three answers") << 3 << 2 << 3;
    }
    void switchingOperation()
    {
        QFETCH(int, answersBefore);
        QFETCH(int, switches);
        QFETCH(int, totalShown);
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        for (int i = 0; i < answersBefore; ++i)
            m_fixture->Answer(m_fixture->RightAnswer());
        // A digit typed but not sent, to check that switching keeps it.
        QTest::keyClicks(form.Ui().Eredmeny, QStringLiteral("4"));
        for (int i = 0; i < switches; ++i)
            QTest::keyClick(form.Ui().Eredmeny, Qt::Key_K, Qt::ControlModifier);
        form.SzovegMozogTimerTimer();
        QCOMPARE(form.Ui().Osszszoveg->text(), QString::number(totalShown));
        QCOMPARE(form.State().Mode, DrillMode::Subtraction);
        QCOMPARE(form.Ui().Mit->text(), QStringLiteral("-"));
        // The operator label stands at x 248 for minus and at x 240 for plus.
        QCOMPARE(form.Ui().Mit->x(), 248);
        // Typed but not sent: it stays for the new problem.
        QCOMPARE(form.Ui().Eredmeny->text(), QStringLiteral("4"));
        // Ctrl+O switches back to addition.
        QTest::keyClick(form.Ui().Eredmeny, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(form.Ui().Mit->text(), QStringLiteral("+"));
        QCOMPARE(form.Ui().Mit->x(), 240);
    }

    void resetKeepsClockProblemAndPie()
    {
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        m_fixture->Answer(m_fixture->RightAnswer());
        // "99" is wrong for a 10-range problem, so the pie shows 1 of 2 = 50 before the reset.
        m_fixture->Answer(QStringLiteral("99"));
        // One clock tick makes ElapsedMs 1000, which the reset must keep.
        form.MennyiIdoTimerTimer();
        const Problem onScreen = form.State().Current;
        // Clicking UjraKezdSzoveg clears the counters but keeps the problem, the elapsed time and
        // the pie value.
        QTest::mouseClick(form.Ui().UjraKezdSzoveg, Qt::LeftButton);
        QCOMPARE(form.State().Current, onScreen);
        QCOMPARE(form.State().ElapsedMs, 1000);
        QCOMPARE(form.Ui().Osszszoveg->text(), QStringLiteral("0"));
        QCOMPARE(form.Ui().JoSzoveg->text(), QStringLiteral("0"));
        QCOMPARE(form.Ui().Kor->value(), 50);
    }

    // F2 in the 10-range: the problem and the height stay until the next one.
    void rangeAppliesFromTheNextProblem()
    {
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        const Problem onScreen = form.State().Current;
        // F2 selects the 20-range at once in the radio buttons and the title. The height and the
        // problem change only when the next problem is posed.
        QTest::keyClick(form.Ui().Eredmeny, Qt::Key_F2);
        QVERIFY(form.Ui().Szamkor20->isChecked());
        QCOMPARE(form.Ui().Label2->text(), Title(NumberRange::Twenty));
        QCOMPARE(form.State().Current, onScreen);
        QCOMPARE(form.height(), 334);
        m_fixture->Answer(m_fixture->RightAnswer());
        // The 20-range form is 225 high and shows no picture; F1 and one more answer bring the
        // height back to 334.
        QCOMPARE(form.height(), 225);
        QCOMPARE(VisiblePictures(form.Ui().Kep) + VisiblePictures(form.Ui().Image), QStringList());
        QTest::keyClick(form.Ui().Eredmeny, Qt::Key_F1);
        m_fixture->Answer(m_fixture->RightAnswer());
        QCOMPARE(form.height(), 334);
    }

    void windowShapeFollowsTheHeight_data()
    {
        QTest::addColumn<int>("rangeKey");
        QTest::addColumn<int>("height");
        QTest::newRow("10-range") << int(Qt::Key_F1) << 334;
        QTest::newRow("20-range") << int(Qt::Key_F2) << 225;
        QTest::newRow("100-range") << int(Qt::Key_F10) << 225;
    }
    void windowShapeFollowsTheHeight()
    {
        QFETCH(int, rangeKey);
        QFETCH(int, height);
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        QTest::keyClick(form.Ui().Eredmeny, Qt::Key(rangeKey));
        m_fixture->Answer(m_fixture->RightAnswer());
        // No window manager may resize or maximise it.
        const QSize size(788, height);
        QCOMPARE(form.windowHandle()->minimumSize(), size);
        QCOMPARE(form.windowHandle()->maximumSize(), size);
        // The mask's bounding box is the whole form, but the four corner pixels and (1,1) fall
        // outside it. (5,5) and the edge midpoints stay inside, so only the corners are cut.
        const QRegion shape = form.mask();
        QCOMPARE(shape.boundingRect(), QRect(0, 0, 788, height));
        for (const QPoint corner : {QPoint(0, 0), QPoint(787, 0), QPoint(0, height - 1), QPoint(787, height - 1)})
            QVERIFY2(!shape.contains(corner), qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
        QVERIFY(shape.contains(QPoint(5, 5)) && !shape.contains(QPoint(1, 1)));
        QVERIFY(shape.contains(QPoint(10, 0)) && shape.contains(QPoint(0, height / 2)));
        const QRegion journal = form.Ui().Memo->mask();
        // Inside-the-frame size at the frame's corner: the right and bottom
        // edges are cut off, the top and left ones stay.
        const QTextEdit& memo = *form.Ui().Memo;
        // The memo's mask is the size of its contents rect placed at the widget's origin, so the
        // frame's right and bottom edges fall outside it, and (0,0) is cut as well.
        QCOMPARE(journal.boundingRect(), QRect(QPoint(0, 0), memo.contentsRect().size()));
        QVERIFY(memo.frameWidth() > 0 && journal.boundingRect().width() < memo.width());
        QVERIFY(!journal.contains(QPoint(0, 0)));
        // This is the 5 px margin on which the one-line check above relies.
        QCOMPARE(form.Ui().Memo->document()->documentMargin(), 5.0);
    }

    void refreshTickWritesTheReadouts()
    {
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        const Form1Controls& ui = form.Ui();
        // Three clock ticks make three seconds: 0:00:03, 3 mp, and 3 of 30 on the time bar.
        for (int i = 0; i < 3; ++i)
            form.MennyiIdoTimerTimer();
        const QString before = ui.Label2->text();
        form.SzovegMozogTimerTimer();
        QCOMPARE(ui.Miota->text(), QStringLiteral("0:00:03"));
        QCOMPARE(ui.ElteltIdo->text(), QStringLiteral("3 mp"));
        // Each refresh tick moves the title left by one character, sending the first character to
        // the end, and the window title follows the label.
        QCOMPARE(ui.Label2->text(), before.mid(1) + before.front());
        QCOMPARE(form.windowTitle(), ui.Label2->text());
        QCOMPARE(ui.ProgressBar->maximum(), 30);
        QCOMPARE(ui.ProgressBar->value(), 3);
        // The selected operation's label reads 0xFFFFFFFF and the other reads 0xFFFFFF00. The
        // form's tooltip names the selected operation, and both change after KivonSzovegClick at
        // the next tick.
        QCOMPARE(ui.OsszeadSzoveg->palette().color(QPalette::WindowText).rgb(), QRgb(0xFFFFFFFF));
        QCOMPARE(ui.KivonSzoveg->palette().color(QPalette::WindowText).rgb(), QRgb(0xFFFFFF00));
        QCOMPARE(form.toolTip(), QStringLiteral("Összeadás"));
        form.KivonSzovegClick();
        form.SzovegMozogTimerTimer();
        QCOMPARE(ui.KivonSzoveg->palette().color(QPalette::WindowText).rgb(), QRgb(0xFFFFFFFF));
        QCOMPARE(ui.OsszeadSzoveg->palette().color(QPalette::WindowText).rgb(), QRgb(0xFFFFFF00));
        QCOMPARE(form.toolTip(), QStringLiteral("Kivonás"));
    }

    // Ten writes a second must not repaint what has not changed. (The time
    // bar is left out: it overlaps the title line, which moves every tick.)
    void refreshTickRepaintsOnlyWhatChanged()
    {
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        // One tick plus processEvents flushes the paints from activation and from this tick, so
        // the recorders see only what the second tick does.
        form.SzovegMozogTimerTimer();
        QCoreApplication::processEvents();
        PaintRecorder unchanged;
        PaintRecorder title;
        const Form1Controls& ui = form.Ui();
        // These readouts hold the same values on both ticks. The title is watched separately, to
        // prove that the tick painted something.
        for (QWidget* readout :
             std::initializer_list<QWidget*>{ui.Miota, ui.ElteltIdo, ui.JoSzoveg, ui.RosszSzoveg, ui.Osszszoveg,
                                             ui.IdotulSzoveg, ui.KivonSzoveg, ui.OsszeadSzoveg, ui.Kor})
            readout->installEventFilter(&unchanged);
        ui.Label2->installEventFilter(&title);
        form.SzovegMozogTimerTimer();
        // Waits until the title really has been repainted, then runs the remaining events so that
        // any stray readout paint is recorded too.
        QTRY_VERIFY(title.paints > 0);
        QCoreApplication::processEvents();
        QVERIFY2(unchanged.painted.isEmpty(), qPrintable(unchanged.painted.join(u',')));
    }

    // Posing a problem paints the pictures it hid before it goes on, and
    // nothing that stays as it was.
    void posingPaintsWhatItHidAtOnce()
    {
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        const Form1Controls& ui = form.Ui();
        QCoreApplication::processEvents();
        // With the first problem 0 + 1, Image1 shows; its rectangle is what the next problem must
        // repaint once the picture is hidden.
        QVERIFY(ui.Image[0]->isVisible()); // 0 + 1
        const QRect hidden = ui.Image[0]->geometry();
        PaintRecorder unchanged;
        for (const char* name :
             {"KilepKep", "OszzeadKep", "KivonKep", "Ujrakep", "Kor", "Memo", "Label1", "SzamkorBox"})
            form.findChild<QWidget*>(QLatin1String(name))->installEventFilter(&unchanged);
        PaintRecorder window;
        // The window filter is removed right after GeneralasClick, so only paints done during the
        // call, before the event loop runs again, are recorded.
        form.installEventFilter(&window);
        form.GeneralasClick();
        form.removeEventFilter(&window);
        // The window's painted region must cover the old picture's centre; on failure the message
        // gives the region's rectangle count.
        QVERIFY2(window.region.contains(hidden.center()), qPrintable(QString::number(window.region.rectCount())));
        QCoreApplication::processEvents();
        QVERIFY2(unchanged.painted.isEmpty(), qPrintable(unchanged.painted.join(u',')));
    }

    // Click on the title, answer three problems, double click: the read-outs
    // jump to the new values at the double click.
    void titleClickFreezesTheReadouts()
    {
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        const Form1Controls& ui = form.Ui();
        // One tick first, so the title is rotated and differs from the whole title.
        form.SzovegMozogTimerTimer();
        const QString rotated = form.windowTitle();
        // A click stops the title timer and shows the whole title, while the window title keeps
        // its rotated text.
        QTest::mouseClick(ui.Label2, Qt::LeftButton);
        QVERIFY(!ui.SzovegMozogTimer->isActive());
        QCOMPARE(ui.Label2->text(), Title(NumberRange::Ten));
        for (int i = 0; i < 3; ++i)
            m_fixture->Answer(m_fixture->RightAnswer());
        // The event loop runs here; with the timer stopped, the counters still read 0 after three
        // right answers, while the pie has followed each answer at once.
        QTest::qWait(250);
        QCOMPARE(ui.JoSzoveg->text(), QStringLiteral("0"));
        QCOMPARE(form.windowTitle(), rotated);
        QCOMPARE(ui.Kor->value(), 100);
        // A double click restarts the timer, keeps the whole title and puts the focus back in
        // Eredmeny; the counters catch up on a later tick.
        QTest::mouseDClick(ui.Label2, Qt::LeftButton);
        QVERIFY(ui.SzovegMozogTimer->isActive());
        QCOMPARE(ui.Label2->text(), Title(NumberRange::Ten));
        QCOMPARE(QApplication::focusWidget(), ui.Eredmeny);
        QTRY_COMPARE(ui.JoSzoveg->text(), QStringLiteral("3"));
        QCOMPARE(ui.Osszszoveg->text(), QStringLiteral("3"));
    }

    // A click or a double click on the title shows the whole title of the
    // range that is selected, from its start.
    void titleClicksShowTheWholeTitleOfTheRange_data()
    {
        QTest::addColumn<int>("rangeKey");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("10-range") << int(Qt::Key_F1) << " 10-es számkör - ";
        QTest::newRow("20-range") << int(Qt::Key_F2) << " 20-as számkör - ";
        QTest::newRow("100-range") << int(Qt::Key_F10) << " 100-as számkör - ";
    }
    void titleClicksShowTheWholeTitleOfTheRange()
    {
        QFETCH(int, rangeKey);
        QFETCH(QString, suffix);
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        ClickLabel* title = form.Ui().Label2;
        // The range key pressed first decides which title the clicks must show.
        QTest::keyClick(form.Ui().Eredmeny, Qt::Key(rangeKey));
        const auto wholeTitle = [&] {
            return title->text().startsWith(QStringLiteral("Ternavik ")) && title->text().endsWith(suffix);
        };
        // After one tick the title is rotated, so it neither starts with the title's opening word
        // nor ends with the suffix.
        form.SzovegMozogTimerTimer();
        QVERIFY(!wholeTitle());
        QTest::mouseClick(title, Qt::LeftButton);
        QVERIFY2(wholeTitle(), qPrintable(title->text()));
        // Another tick comes between the click and the double click, so the double click must
        // restore the whole title by itself.
        form.SzovegMozogTimerTimer();
        QTest::mouseDClick(title, Qt::LeftButton);
        QVERIFY2(wholeTitle(), qPrintable(title->text()));
    }

    // The one test that lets the real timers run.
    void timersRun()
    {
        QVERIFY(m_fixture->ShowActive());
        const Form1Controls& ui = m_fixture->Ui();
        // Waits up to three seconds of real time for the first clock tick; ElapsedMs then reads
        // exactly 1000.
        QTRY_COMPARE_WITH_TIMEOUT(ui.Miota->text(), QStringLiteral("0:00:01"), 3000);
        QCOMPARE(m_fixture->Form().State().ElapsedMs, 1000);
        QCOMPARE(ui.ElteltIdo->text(), QStringLiteral("1 mp"));
    }

    void timeoutsCountWhileTheProblemStays()
    {
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        const Problem onScreen = form.State().Current;
        // Sets the time limit slider to 1. Two ticks against it give one timeout: MennyiIdoLbl
        // reads 1 mp, the elapsed readout starts again at 0 mp, and the problem stays on screen.
        form.Ui().TimerTrack->setValue(1);
        form.MennyiIdoTimerTimer();
        form.MennyiIdoTimerTimer();
        form.SzovegMozogTimerTimer();
        QCOMPARE(form.Ui().IdotulSzoveg->text(), QStringLiteral("1"));
        QCOMPARE(form.Ui().ElteltIdo->text(), QStringLiteral("0 mp"));
        QCOMPARE(form.Ui().MennyiIdoLbl->text(), QStringLiteral("1 mp"));
        QCOMPARE(form.State().Current, onScreen);
    }

    // Each row names a control and the tooltip expected over it. Controls with no hint of their
    // own show the form's hint, which names the operation; Eredmeny and KivonKep have their own.
    void windowHintShowsOverControlsWithoutTheirOwn_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        // clang-format off
        QTest::newRow("ElsoTag") << "ElsoTag" << "Összeadás";
        QTest::newRow("JoSzoveg") << "JoSzoveg" << "Összeadás";
        QTest::newRow("ProgressBar") << "ProgressBar" << "Összeadás";
        QTest::newRow("Memo") << "Memo" << "Összeadás";
        QTest::newRow("Image1") << "Image1" << "Összeadás";
        QTest::newRow("Eredmeny") << "Eredmeny" << "Eredmény";
        QTest::newRow("KivonKep") << "KivonKep" << "Átváltás kivonásra";
        // clang-format on
    }
    void windowHintShowsOverControlsWithoutTheirOwn()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        QVERIFY(m_fixture->ShowActive());
        // A tick sets the form's tooltip text.
        m_fixture->Form().SzovegMozogTimerTimer();
        auto* widget = m_fixture->Form().findChild<QWidget*>(control);
        QVERIFY(widget);
        QWidget* target = widget;
        // A QTextEdit gets its mouse and help events on its viewport, so the event is sent there.
        if (auto* memo = qobject_cast<QTextEdit*>(widget))
            target = memo->viewport();
        const QPoint inside(2, 2);
        // The help event carries the local point and its global position, as a hover would.
        QHelpEvent help(QEvent::ToolTip, inside, target->mapToGlobal(inside));
        QApplication::sendEvent(target, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), hint);
        // Hidden so that the next row starts with no tooltip shown.
        QToolTip::hideText();
    }

    void exitRefusedChangesNothing_data()
    {
        QTest::addColumn<QString>("refusal");
        // The rows give three ways of saying no: the Nem button, Escape, and closing the box.
        QTest::newRow("Nem") << "Nem";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("close box") << "close box";
    }
    void exitRefusedChangesNothing()
    {
        QFETCH(QString, refusal);
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        m_fixture->Answer(m_fixture->RightAnswer());
        // The focus is put in the memo first, because refusing must return it there.
        form.Ui().Memo->setFocus();
        const DrillState before = form.State();
        const QString journal = form.Ui().Memo->toPlainText();
        bool asked = false;
        WhenMessageBoxOpens([&](QMessageBox& box) {
            asked = true;
            if (refusal == QStringLiteral("Nem"))
                ButtonCaptioned(box, QStringLiteral("&Nem"))->click();
            else if (refusal == QStringLiteral("Esc"))
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                box.close();
        });
        QTest::mouseClick(form.Ui().KilepKep, Qt::LeftButton);
        // asked is checked right after the click, so the question opens and is answered before
        // mouseClick returns.
        QVERIFY(asked);
        QVERIFY(form.isVisible());
        QCOMPARE(form.State(), before);
        QCOMPARE(form.Ui().Memo->toPlainText(), journal);
        // Refusing plays no cue, so only the start cue remains.
        QCOMPARE(m_fixture->Sounds().Cues(), std::vector<SoundCue>{SoundCue::Indulok});
        QTRY_COMPARE(QApplication::focusWidget(), form.Ui().Memo);
    }

    // While the question is open the window takes no input, so a question
    // out of sight would leave it dead: minimised, it comes back at once.
    // (The desktop hiding it, which only activates the window under it, is
    // for the end-to-end run under KWin: Qt alone never activates a window
    // a modal box blocks.)
    void minimisedQuestionComesBack()
    {
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        bool back = false;
        WhenMessageBoxOpens([&](QMessageBox& box) {
            box.showMinimized();
            // Waits for the box to be restored and active again; qWaitFor gives false on timeout,
            // which fails the check after KilepKepClick.
            back = QTest::qWaitFor([&] { return QApplication::activeWindow() == &box && !box.isMinimized(); });
            ButtonCaptioned(box, QStringLiteral("&Nem"))->click();
        });
        form.KilepKepClick();
        QVERIFY(back);
        QVERIFY(form.isVisible());
    }

    // The clock goes on under the question; a second close request while it
    // is open asks nothing more.
    void secondTickRunsWhileTheQuestionIsOpen()
    {
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        int questions = 0;
        WhenMessageBoxOpens([&](QMessageBox& box) {
            ++questions;
            // A second close request while the box is open; questions must stay at 1.
            form.close();
            // The wait passes one second, so at least one clock tick runs under the box, as
            // ElapsedMs >= 1000 then shows.
            QTest::qWait(1200);
            ButtonCaptioned(box, QStringLiteral("&Nem"))->click();
        });
        form.KilepKepClick();
        QCOMPARE(questions, 1);
        QVERIFY(form.isVisible());
        QVERIFY(form.State().ElapsedMs >= 1000);
    }

    // Every close asks, and a close that comes while the question is open is
    // answered by that same question: only Igen ends the program.
    void closeRequestsFromOutsideWaitForTheQuestion_data()
    {
        // Each row gives how the question opens, by the exit picture or by a close from outside,
        // and which button answers it.
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("answer");
        // clang-format off
        QTest::newRow("exit picture, Nem") << "exit picture" << "&Nem";
        QTest::newRow("exit picture, Igen") << "exit picture" << "&Igen";
        QTest::newRow("from outside, Nem") << "outside" << "&Nem";
        // clang-format on
    }
    void closeRequestsFromOutsideWaitForTheQuestion()
    {
        QFETCH(QString, opener);
        QFETCH(QString, answer);
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        m_fixture->Sounds().Clear();
        int questions = 0;
        bool stillAsked = false;
        WhenMessageBoxOpens([&](QMessageBox& box) {
            ++questions;
            // A close from outside while the box is open must not open a second box, end the
            // program or play a cue.
            CloseFromOutside(form);
            QTest::qWait(300);
            // Recorded before answering: the box must still be the visible active modal widget,
            // with the form visible and no cue played.
            stillAsked = box.isVisible() && QApplication::activeModalWidget() == &box && form.isVisible() &&
                m_fixture->Sounds().Cues().empty();
            ButtonCaptioned(box, answer)->click();
        });
        if (opener == QStringLiteral("exit picture"))
            QTest::mouseClick(form.Ui().KilepKep, Qt::LeftButton);
        else
            CloseFromOutside(form);
        // Up to 20 s, since a close from outside passes through the window system.
        QTRY_COMPARE_WITH_TIMEOUT(questions, 1, 20000);
        QVERIFY(stillAsked);
        if (answer == QStringLiteral("&Igen")) {
            // Igen plays the two farewell cues in this order and hides the form.
            QCOMPARE(m_fixture->Sounds().Cues(), (std::vector<SoundCue>{SoundCue::Viszlat, SoundCue::ABulinakVege}));
            QVERIFY(!form.isVisible());
            return;
        }
        // No question is left waiting for a close that was already answered.
        QTest::qWait(300);
        // After a further wait no modal box remains and questions is still 1, so the close from
        // outside got no question of its own.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(questions, 1);
        QVERIFY(form.isVisible());
        QVERIFY(m_fixture->Sounds().Cues().empty());
    }

    // Windows turns Alt+F4 into a close request only for a window whose
    // system menu can close it, which a frameless one has only when asked.
    void altF4AsksTheExitQuestion()
    {
#ifdef Q_OS_WIN
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        int questions = 0;
        WhenMessageBoxOpens([&](QMessageBox& box) {
            ++questions;
            ButtonCaptioned(box, QStringLiteral("&Nem"))->click();
        });
        // Alt+F4 goes to the active form; the question must open once within 20 s, and Nem keeps
        // the form.
        TypeAltF4();
        QTRY_COMPARE_WITH_TIMEOUT(questions, 1, 20000);
        QVERIFY(form.isVisible());
#else
        QSKIP("Alt+F4 is the window manager's own elsewhere: e2e_openbox presses it under one");
#endif
    }

    void exitQuestionLooksAsDesigned()
    {
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        QString caption, text, focused, defaultButton;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool igenBeforeNem = false;
        QPoint centre;
        // The box's looks are recorded inside the handler, while it is shown, and checked after it
        // has closed.
        WhenMessageBoxOpens([&](QMessageBox& box) {
            caption = box.windowTitle();
            text = box.text();
            icon = box.icon();
            QAbstractButton* igen = ButtonCaptioned(box, QStringLiteral("&Igen"));
            QAbstractButton* nem = ButtonCaptioned(box, QStringLiteral("&Nem"));
            // Igen must stand left of Nem on screen; if either button is missing, this is false.
            igenBeforeNem = igen && nem && igen->mapToGlobal(QPoint()).x() < nem->mapToGlobal(QPoint()).x();
            // The focus widget's text property gives the focused button's caption; with no focus
            // widget the value stays empty.
            focused =
                QApplication::focusWidget() ? QApplication::focusWidget()->property("text").toString() : QString();
            defaultButton = box.defaultButton() ? box.defaultButton()->text() : QString();
            centre = box.frameGeometry().center();
            nem->click();
        });
        form.KilepKepClick();
        QCOMPARE(caption, QStringLiteral("Megerősítés"));
        QCOMPARE(text, QStringLiteral("Egészen biztos vagy benne, hogy kilépsz ?"));
        QCOMPARE(icon, QMessageBox::Question);
        QVERIFY(igenBeforeNem);
        QCOMPARE(focused, QStringLiteral("&Igen"));
        QCOMPARE(defaultButton, QStringLiteral("&Igen"));
        // The box's frame centre must lie within 2 px, in Manhattan length, of the centre of the
        // form's screen.
        QVERIFY2((centre - form.screen()->geometry().center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    }

    // Enter answers Igen; the farewell takes at least its waits and the window closes.
    void exitConfirmedSaysGoodbyeThenCloses()
    {
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        m_fixture->Sounds().Clear();
        QElapsedTimer clock;
        WhenMessageBoxOpens([&](QMessageBox& box) {
            // The clock starts when the box opens, so it covers the Igen answer and the whole
            // farewell.
            clock.start();
            QTest::keyClick(&box, Qt::Key_Return);
        });
        // Ctrl+F10 opens the exit question, and Return in the box picks the default button, Igen.
        QTest::keyClick(form.Ui().Eredmeny, Qt::Key_F10, Qt::ControlModifier);
        QVERIFY(clock.isValid());
        // The farewell must last at least the sum of the first two farewell steps' waits.
        const auto waits = kFarewellSteps[0].Wait + kFarewellSteps[1].Wait;
        QVERIFY2(clock.elapsed() >= waits.count(), qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!form.isVisible());
        QCOMPARE(m_fixture->Sounds().Cues(), (std::vector<SoundCue>{SoundCue::Viszlat, SoundCue::ABulinakVege}));
    }

    // A text that is no number: the error box, and nothing else changes.
    void pastedTextThatIsNoNumberShowsTheError()
    {
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        form.SzovegMozogTimerTimer();
        // The title and the clock would move on under a box that is slow to open.
        form.Ui().SzovegMozogTimer->stop();
        form.Ui().MennyiIdoTimer->stop();
        // setText puts the text in the field as a paste would; the error comes only when Return is
        // pressed.
        form.Ui().Eredmeny->setText(QStringLiteral("1a"));
        const DrillState before = form.State();
        QString caption, text;
        WhenMessageBoxOpens([&](QMessageBox& box) {
            caption = box.windowTitle();
            text = box.text();
            // Accepting closes the error box.
            box.accept();
        });
        // Read just before Return, since the error box's caption must equal the window title at
        // that moment.
        const QString titleAtEnter = form.windowTitle();
        QTest::keyClick(form.Ui().Eredmeny, Qt::Key_Return);
        QCOMPARE(text, QStringLiteral("'1a' nem érvényes egész szám."));
        QCOMPARE(caption, titleAtEnter);
        QCOMPARE(form.State(), before);
        // The bad text stays in the field, and no journal line is written.
        QCOMPARE(form.Ui().Eredmeny->text(), QStringLiteral("1a"));
        QCOMPARE(form.Ui().Memo->toPlainText(), QString());
    }

private:
    // The fixture owned by the test object, built again for every test.
    std::unique_ptr<Form1Fixture> m_fixture;
};

// QTEST_MAIN creates the application and runs each private slot as a test, with init before it and
// cleanup after it.
QTEST_MAIN(TestForm1Behaviour)
#include "tst_form1_behaviour.moc"
