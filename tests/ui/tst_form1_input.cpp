// SPDX-License-Identifier: GPL-3.0-or-later

// Keys, pastes, clicks and focus as a user produces them. Runs on the
// offscreen platform and again on X11, whose key bindings differ.
#include "form1/form1_design.h"
#include "form1_fixture.h"
#include "widgets/click_group_box.h"
#include "widgets/click_label.h"

#include "title_scroller.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextEdit>

#include <cstdlib>

namespace {

// Drives one shown TForm1 through synthetic key presses, pastes, drops, input-method text, mouse
// clicks and focus changes, then checks the form's drill state, control texts, checked range,
// played sound cues and which widget holds the focus. init builds and shows a fresh Form1Fixture
// before every test function and data row, and cleanup destroys it, so the only state shared
// between rows is the application-wide clipboard and selection. Each _data function fills a table
// whose columns the matching test reads with QFETCH in the same order. Control turns a name into a
// widget, with the pseudo-name "Memo.scrollbar" standing for the journal's vertical scroll bar;
// PointIn turns a name into a window point; HandleTop measures where the style draws a slider's
// thumb.
QWidget* Control(TForm1& form, const QString& name)
{
    if (name == QStringLiteral("Memo.scrollbar"))
        return form.Ui().Memo->verticalScrollBar();
    // findChild searches all descendants by objectName and yields nullptr when no widget carries
    // the name.
    return form.findChild<QWidget*>(name);
}

// A point inside the control, in window coordinates, clear of its children.
QPoint PointIn(TForm1& form, const QString& name)
{
    // A fixed window point that the click tests use as the bare background.
    if (name == QStringLiteral("background"))
        return {450, 290};
    // The range box's centre could fall on one of the range buttons inside it, so a point 60 right
    // and 10 down from its top-left corner is used instead.
    if (name == QStringLiteral("SzamkorBox"))
        return form.Ui().SzamkorBox->mapTo(&form, QPoint(60, 10));
    QWidget* control = Control(form, name);
    // mapTo converts from the control's own coordinates to the form's; a 40x20 control at 100,50
    // has rect().center() 19,9 and maps to 119,59.
    return control->mapTo(&form, control->rect().center());
}

// Returns the top edge of the thumb in slider coordinates, so a smaller value means the thumb sits
// higher; the option is filled by hand with what the style needs to place the thumb.
int HandleTop(const QSlider& slider)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    // The style places the thumb by sliderPosition, so both it and sliderValue take the current
    // value.
    option.sliderPosition = slider.value();
    option.sliderValue = slider.value();
    option.upsideDown = !slider.invertedAppearance(); // vertical sliders count from the bottom
    option.rect = slider.rect();
    return slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider).top();
}

} // namespace

// QtTest runs each private slot as a test function and calls init before and cleanup after each
// function and each data row.
class TestForm1Input : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture = std::make_unique<Form1Fixture>();
        // QVERIFY ends the test at once if ShowActive returns false, so no input is sent to a
        // window that is not up.
        QVERIFY(m_fixture->ShowActive());
    }
    // Resetting the unique_ptr destroys the fixture and its form after every row.
    void cleanup() { m_fixture.reset(); }

    // Crosses four focus targets, a line edit, a text edit, a slider and a radio button, with nine
    // presses, giving 36 rows named like "F2 in TimerTrack".
    void shortcutsWinInEveryControl_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("focusesAnswer");
        // One shortcut and what it must leave behind: the drill mode, the question count, the
        // checked range and whether the focus moves to the answer field.
        struct Press {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            DrillMode mode;
            int range;
            int questions;
            bool focusesAnswer;
        };
        // F1 chooses the range already selected: only the focus moves.
        const Press presses[] = {
            {"Ctrl+K", Qt::Key_K, Qt::ControlModifier, DrillMode::Subtraction, 10, 2, true},
            {"Ctrl+O", Qt::Key_O, Qt::ControlModifier, DrillMode::Addition, 10, 2, true},
            {"F1", Qt::Key_F1, Qt::NoModifier, DrillMode::Addition, 10, 1, true},
            {"F2", Qt::Key_F2, Qt::NoModifier, DrillMode::Addition, 20, 1, true},
            {"F10", Qt::Key_F10, Qt::NoModifier, DrillMode::Addition, 100, 1, true},
            {"Shift+F2", Qt::Key_F2, Qt::ShiftModifier, DrillMode::Addition, 10, 1, false},
            {"Ctrl+Shift+K", Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier, DrillMode::Addition, 10, 1, false},
            {"Ctrl+Shift+O", Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier, DrillMode::Addition, 10, 1, false},
            {"Alt+F10", Qt::Key_F10, Qt::AltModifier, DrillMode::Addition, 10, 1, false},
        };
        for (const char* focus : {"Eredmeny", "Memo", "TimerTrack", "Szamkor10"}) {
            for (const Press& press : presses) {
                QTest::addRow("%s in %s", press.name, focus)
                    << QString::fromLatin1(focus) << int(press.key) << int(press.modifiers) << int(press.mode)
                    << press.range << press.questions << press.focusesAnswer;
            }
        }
    }
    void shortcutsWinInEveryControl()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, mode);
        QFETCH(int, range);
        QFETCH(int, questions);
        QFETCH(bool, focusesAnswer);
        TForm1& form = m_fixture->Form();
        const Form1Controls& ui = form.Ui();
        // Text the controls' own bindings (Ctrl+K deletes to the end of the
        // line on X11) would change.
        ui.Eredmeny->setText(QStringLiteral("12"));
        // With the caret before both digits, a delete-to-end binding would remove "12" and the
        // check on the field would catch it.
        ui.Eredmeny->setCursorPosition(0);
        ui.Memo->setPlainText(QStringLiteral("abc"));
        QWidget* control = Control(form, focus);
        // A mouse reason gives the control focus the way a click would.
        control->setFocus(Qt::MouseFocusReason);
        // QTRY_COMPARE keeps processing events until the focus arrives or the timeout fails the
        // row.
        QTRY_COMPARE(QApplication::focusWidget(), control);
        // Recorded so the check below can prove the key did not also move the slider.
        const int trackBefore = ui.TimerTrack->value();

        QTest::keyClick(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(int(form.State().Mode), mode);
        QCOMPARE(form.State().QuestionCount, questions);
        // Any range other than 10 or 20 maps to the 100 button.
        const QRadioButton* selected = range == 10 ? ui.Szamkor10 : range == 20 ? ui.Szamkor20 : ui.Szamkor100;
        QVERIFY(selected->isChecked());
        QCOMPARE(ui.Eredmeny->text(), QStringLiteral("12"));
        QCOMPARE(ui.Memo->toPlainText(), QStringLiteral("abc"));
        QCOMPARE(ui.TimerTrack->value(), trackBefore);
        // For example "Ctrl+K in Memo" expects Subtraction, two questions, the 10 range and the
        // focus in Eredmeny, while "Alt+F10 in Memo" expects the focus still in Memo.
        QCOMPARE(QApplication::focusWidget(), focusesAnswer ? ui.Eredmeny : control);
    }

    void exitShortcutAsksFromEveryControl_data()
    {
        QTest::addColumn<QString>("focus");
        for (const char* focus : {"Eredmeny", "Memo", "TimerTrack", "Szamkor10"})
            QTest::newRow(focus) << QString::fromLatin1(focus);
    }
    // Ctrl+F10 must raise a message box from every focus target; Escape declines it, so the form
    // stays open and the focus returns to where it was.
    void exitShortcutAsksFromEveryControl()
    {
        QFETCH(QString, focus);
        TForm1& form = m_fixture->Form();
        QWidget* control = Control(form, focus);
        control->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), control);
        bool asked = false;
        // The callback presses Escape on the box, so the modal box does not block the key click
        // below.
        WhenMessageBoxOpens([&](QMessageBox& box) {
            asked = true;
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        QTest::keyClick(control, Qt::Key_F10, Qt::ControlModifier);
        // asked is set only inside the callback, so it stays false if no box appeared.
        QVERIFY(asked);
        QVERIFY(form.isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), control);
    }

    // Each row sends one key, with the text a keyboard would attach, after "12" has been typed;
    // expected is the field's text afterwards.
    void answerFieldTakesOnlyDigits_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers, const char* text,
                            const char* expected) {
            QTest::newRow(name) << int(key) << int(modifiers) << QString::fromLatin1(text)
                                << QString::fromLatin1(expected);
        };
        row("digit", Qt::Key_7, Qt::NoModifier, "7", "127");
        row("keypad digit", Qt::Key_7, Qt::KeypadModifier, "7", "127");
        row("letter", Qt::Key_A, Qt::NoModifier, "a", "12");
        row("capital", Qt::Key_A, Qt::ShiftModifier, "A", "12");
        row("space", Qt::Key_Space, Qt::NoModifier, " ", "12");
        row("minus", Qt::Key_Minus, Qt::NoModifier, "-", "12");
        // The caret is at the end, so Backspace takes the 2 and leaves "1".
        row("Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", "1");
        // Editing and clipboard shortcuts must all leave "12" untouched, even though the clipboard
        // holds the digit "5".
        row("Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier, "", "12");
        row("Ctrl+V", Qt::Key_V, Qt::ControlModifier, "", "12");
        row("Ctrl+X", Qt::Key_X, Qt::ControlModifier, "", "12");
        row("Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "", "12");
        // Ctrl+A must not select the text: the 9 typed after it is appended, giving "129" rather
        // than a replaced "9".
        row("Ctrl+A then digit", Qt::Key_A, Qt::ControlModifier, "", "129");
        row("Ctrl+C then Ctrl+V", Qt::Key_C, Qt::ControlModifier, "", "12");
        row("Ctrl+digit", Qt::Key_5, Qt::ControlModifier, "", "12");
        // Both Enter keys send the answer, which empties the field.
        row("Enter", Qt::Key_Return, Qt::NoModifier, "\r", "");
        row("keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", "");
    }
    void answerFieldTakesOnlyDigits()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QLineEdit* field = m_fixture->Ui().Eredmeny;
        // A digit in the clipboard would pass the digit filter, so a paste that is not blocked
        // would show up as an extra 5.
        QGuiApplication::clipboard()->setText(QStringLiteral("5"));
        QTest::keyClicks(field, QStringLiteral("12"));
        QTest::keyClick(field, Qt::Key_Left); // a selection or undo would have something to act on
        // Shift+Right selects the 2, leaving selection and undo history for the shortcuts to act
        // on.
        QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);
        // End drops the selection and puts the caret after both digits.
        QTest::keyClick(field, Qt::Key_End);
        // sendKeyEvent takes the event text explicitly, so Enter carries "\r" and the Ctrl rows
        // carry no text, as a real keyboard would send.
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        // Two rows need a second key; currentDataTag returns the running row's name.
        if (QTest::currentDataTag() == QByteArray("Ctrl+A then digit"))
            QTest::keyClick(field, Qt::Key_9);
        if (QTest::currentDataTag() == QByteArray("Ctrl+C then Ctrl+V")) {
            // The clipboard must still hold the "5" set above, so Ctrl+C did not copy anything.
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("5"));
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(field->text(), expected);
        // An empty field means the answer was sent, which the form counts as a second question;
        // the Enter rows expect 2, all others 1.
        const bool sent = expected.isEmpty();
        QCOMPARE(m_fixture->Form().State().QuestionCount, sent ? 2 : 1);
    }

    // The paste keeps at most three characters but does not filter them: "12345" gives "123",
    // while "abc" and " 7" stay as they are.
    void shiftInsertPastesAtMostThreeCharacters_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("long number") << "12345" << "123";
        QTest::newRow("letters") << "abc" << "abc";
        QTest::newRow("spaced") << " 7" << " 7";
        // clang-format on
    }
    void shiftInsertPastesAtMostThreeCharacters()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, expected);
        QLineEdit* field = m_fixture->Ui().Eredmeny;
        QGuiApplication::clipboard()->setText(clipboard);
        // The platform clipboard may report new text only after events are processed, so the check
        // polls.
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(field->text(), expected);
    }

    void middleClickPastesTheSelection()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        // QSKIP ends the test as skipped on platforms without a selection clipboard, such as
        // offscreen.
        if (!clipboard->supportsSelection())
            QSKIP("this platform has no selection to paste");
        clipboard->setText(QStringLiteral("98765"), QClipboard::Selection);
        QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("98765"));
        QLineEdit* field = m_fixture->Ui().Eredmeny;
        QTest::mouseClick(field, Qt::MiddleButton, {}, field->rect().center());
        // "98765" is cut to its first three characters.
        QCOMPARE(field->text(), QStringLiteral("987"));
    }

    // What the clipboard or the selection holds when the child pastes into
    // the journal: nothing at all (as right after login), data of no format,
    // data that is no text, or text.
    void pastingIntoTheJournal_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("expected");
        for (const char* way : {"Ctrl+V", "Shift+Insert", "middle click"}) {
            // clang-format off
            QTest::addRow("%s, nothing", way) << way << "nothing" << "Memo";
            QTest::addRow("%s, no format", way) << way << "no format" << "Memo";
            QTest::addRow("%s, no text", way) << way << "no text" << "Memo";
            // The caret sits at position 2, so "7+3=10" lands between "Me" and "mo".
            QTest::addRow("%s, text", way) << way << "text" << "Me7+3=10mo";
            // clang-format on
        }
    }
    void pastingIntoTheJournal()
    {
        QFETCH(QString, way);
        QFETCH(QString, content);
        QFETCH(QString, expected);
        QClipboard* clipboard = QGuiApplication::clipboard();
        const bool middleClick = way == QStringLiteral("middle click");
        if (middleClick && !clipboard->supportsSelection())
            QSKIP("this platform has no selection to paste");
        // A middle click pastes from the selection, the two keys from the clipboard.
        const QClipboard::Mode mode = middleClick ? QClipboard::Selection : QClipboard::Clipboard;
        QTextEdit* memo = m_fixture->Ui().Memo;
        memo->setPlainText(QStringLiteral("Memo"));
        if (content == QStringLiteral("nothing")) {
            clipboard->clear(mode);
            // After clear the platform may report no data at all or data with no formats; either
            // counts as empty.
            QTRY_VERIFY(!clipboard->mimeData(mode) || clipboard->mimeData(mode)->formats().isEmpty());
        } else if (content == QStringLiteral("no format")) {
            // setMimeData hands the object to the clipboard, which then owns and deletes it.
            clipboard->setMimeData(new QMimeData, mode);
        } else if (content == QStringLiteral("no text")) {
            auto* data = new QMimeData;
            // Two bytes under a non-text type give the clipboard data with no text format.
            data->setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02", 2));
            clipboard->setMimeData(data, mode);
            QTRY_VERIFY(clipboard->mimeData(mode) && !clipboard->mimeData(mode)->formats().isEmpty());
        } else {
            clipboard->setText(QStringLiteral("7+3=10"), mode);
            QTRY_COMPARE(clipboard->text(mode), QStringLiteral("7+3=10"));
        }
        // The click gives the journal the focus the way a user would.
        QTest::mouseClick(memo->viewport(), Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), memo);
        QTextCursor caret = memo->textCursor();
        // Position 2 is between "Me" and "mo".
        caret.setPosition(2);
        memo->setTextCursor(caret);
        if (way == QStringLiteral("Ctrl+V")) {
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QStringLiteral("Shift+Insert")) {
            QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            // The centre of the caret rectangle is where a middle click puts the caret, so this
            // paste also lands at position 2.
            const QPoint between = memo->cursorRect().center();
            QTest::mouseClick(memo->viewport(), Qt::MiddleButton, {}, between);
        }
        QCOMPARE(memo->toPlainText(), expected);
        // Pasting into the journal must never send an answer, so the count stays at 1.
        QCOMPARE(m_fixture->Form().State().QuestionCount, 1);
    }

    void dropInsertsAtMostThreeCharacters()
    {
        QLineEdit* field = m_fixture->Ui().Eredmeny;
        QMimeData data;
        data.setText(QStringLiteral("4321"));
        const QPointF at = field->rect().center();
        // The enter, move and drop events are sent in the order a real drag delivers them.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        // "4321" is cut to "432".
        QCOMPARE(field->text(), QStringLiteral("432"));
    }

    // Composed text (dead keys, input methods) passes the same filter.
    void composedTextKeepsOnlyDigits()
    {
        QLineEdit* field = m_fixture->Ui().Eredmeny;
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("7é8"));
        QApplication::sendEvent(field, &composed);
        // The é is dropped and the two digits around it are kept.
        QCOMPARE(field->text(), QStringLiteral("78"));
    }

    // Clicks on labels, pictures, the range box, a range button, the progress bar or the slider
    // must leave the focus in the answer field; the answer field, the journal and its scroll bar
    // keep or take it.
    void rightClickOpensTheWindowMenu_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("takesFocus");
        for (const char* control : {"background", "Label2", "KilepKep", "KilepSzoveg", "ElsoTag", "Kor", "Image1",
                                    "SzamkorBox", "Szamkor20", "ProgressBar"})
            QTest::newRow(control) << QString::fromLatin1(control) << false;
        QTest::newRow("TimerTrack") << "TimerTrack" << false;
        QTest::newRow("Eredmeny") << "Eredmeny" << true;
        QTest::newRow("Memo") << "Memo" << true;
        QTest::newRow("Memo.scrollbar") << "Memo.scrollbar" << true;
    }
    void rightClickOpensTheWindowMenu()
    {
        QFETCH(QString, control);
        QFETCH(bool, takesFocus);
        TForm1& form = m_fixture->Form();
        QMenu* menu = form.Ui().PopupMenu1;
        // The focus first goes to a range button, so for rows that take focus the check below
        // shows the click itself moved it.
        if (takesFocus)
            form.Ui().Szamkor10->setFocus();
        // The click goes to the window at window coordinates, so it reaches whichever widget lies
        // at that point, as a real pointer press would.
        QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, PointIn(form, control));
        QTRY_VERIFY(menu->isVisible());
        // It opens at the pointer: on each axis it starts or ends there,
        // unless it would not fit and stands against the screen's edge.
        const QPoint pointer = form.mapToGlobal(PointIn(form, control));
        const QRect opened = menu->geometry();
        const QRect screen = menu->screen()->availableGeometry();
        // Allows 2 pixels either way; end + 1 is used because QRect::right() is left + width - 1,
        // so a menu at left 100 and width 150 has right 249, and a pointer at 251 still passes.
        const auto atPointer = [](int start, int end, int pointer, int low, int high) {
            return std::abs(start - pointer) <= 2 || std::abs(end + 1 - pointer) <= 2 || start == low || end == high;
        };
        QVERIFY2(atPointer(opened.left(), opened.right(), pointer.x(), screen.left(), screen.right()) &&
                     atPointer(opened.top(), opened.bottom(), pointer.y(), screen.top(), screen.bottom()),
                 qPrintable(QStringLiteral("menu at %1,%2, pointer at %3,%4")
                                .arg(opened.x())
                                .arg(opened.y())
                                .arg(pointer.x())
                                .arg(pointer.y())));
        // Any other visible menu would be a control's own context menu opening alongside the
        // window menu.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != menu && qobject_cast<QMenu*>(top))
                QVERIFY2(!top->isVisible(), "an editing menu opened");
        }
        // Elsewhere the focus stays in the answer field, where the next digit goes.
        QWidget* expected = !takesFocus   ? form.Ui().Eredmeny
            : control.startsWith(u"Memo") ? form.Ui().Memo
                                          : Control(form, control);
        QCOMPARE(form.focusWidget(), expected);
        menu->hide();
        // Hiding the menu gives the focus back to the window only once events are processed, so
        // the check polls.
        QTRY_COMPARE(QApplication::focusWidget(), expected);
        // Opening the menu must not start a new question.
        QCOMPARE(m_fixture->Form().State().QuestionCount, 1);
    }

    // A single or a double click on the background expects exactly one NeBogdossMar cue; each of
    // the ten named controls expects none.
    void onlyTheBareBackgroundAnswersAClick_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<bool>("plays");
        QTest::newRow("background") << "background" << false << true;
        // The second click of a double click would cut the cue it started.
        QTest::newRow("background, double click") << "background" << true << true;
        for (const char* control : {"ElsoTag", "Label3", "JoSzoveg", "Miota", "Image1", "Almas", "Kor", "ProgressBar",
                                    "SzamkorBox", "MennyiIdoLbl"})
            QTest::newRow(control) << QString::fromLatin1(control) << false << false;
    }
    void onlyTheBareBackgroundAnswersAClick()
    {
        QFETCH(QString, control);
        QFETCH(bool, doubleClick);
        QFETCH(bool, plays);
        TForm1& form = m_fixture->Form();
        // Cleared so only cues caused by this click are compared.
        m_fixture->Sounds().Clear();
        if (doubleClick)
            QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, PointIn(form, control));
        else
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, PointIn(form, control));
        const std::vector<SoundCue> expected =
            plays ? std::vector<SoundCue>{SoundCue::NeBogdossMar} : std::vector<SoundCue>{};
        QCOMPARE(m_fixture->Sounds().Cues(), expected);
    }

    // Reaching the answer field by leaving the journal with Tab or by Shift+Tab from the slider
    // selects its whole text; a mouse click selects nothing.
    void answerFieldSelectsAllUnlessClicked_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("selected");
        // clang-format off
        QTest::newRow("program, leaving the journal") << "program" << "12";
        QTest::newRow("keyboard, Shift+Tab") << "keyboard" << "12";
        QTest::newRow("mouse") << "mouse" << "";
        // clang-format on
    }
    void answerFieldSelectsAllUnlessClicked()
    {
        QFETCH(QString, way);
        QFETCH(QString, selected);
        TForm1& form = m_fixture->Form();
        const Form1Controls& ui = form.Ui();
        QTest::keyClicks(ui.Eredmeny, QStringLiteral("12"));
        if (way == QStringLiteral("program")) {
            QTest::mouseClick(ui.Memo->viewport(), Qt::LeftButton);
            QTRY_COMPARE(QApplication::focusWidget(), ui.Memo);
            QTest::keyClick(ui.Memo, Qt::Key_Tab);
        } else if (way == QStringLiteral("keyboard")) {
            ui.TimerTrack->setFocus();
            QTest::keyClick(ui.TimerTrack, Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            ui.TimerTrack->setFocus();
            // x = 2 is just inside the field's left edge, and a plain click leaves no selection.
            QTest::mouseClick(ui.Eredmeny, Qt::LeftButton, {}, QPoint(2, ui.Eredmeny->height() / 2));
        }
        QTRY_COMPARE(QApplication::focusWidget(), ui.Eredmeny);
        QCOMPARE(ui.Eredmeny->selectedText(), selected);
    }

    void clickOnTheSelectedRangeRunsNothing()
    {
        TForm1& form = m_fixture->Form();
        const Form1Controls& ui = form.Ui();
        ui.SzovegMozogTimer->stop(); // a real tick would move the title under the checks
        // One tick run by hand moves the title off its start, so a restart would show as a change
        // back to the full title.
        form.SzovegMozogTimerTimer();
        const QString rotated = ui.Label2->text();
        // A point near the left edge, inside the button; clicking the range already checked must
        // neither restart the title nor move the focus away.
        QTest::mouseClick(ui.Szamkor10, Qt::LeftButton, {}, QPoint(8, ui.Szamkor10->height() / 2));
        QCOMPARE(QApplication::focusWidget(), ui.Szamkor10);
        QCOMPARE(ui.Label2->text(), rotated);
        // A different range is checked, the title restarts at its full text for that range and the
        // focus goes on to the answer field.
        QTest::mouseClick(ui.Szamkor100, Qt::LeftButton, {}, QPoint(8, ui.Szamkor100->height() / 2));
        QVERIFY(ui.Szamkor100->isChecked());
        QCOMPARE(ui.Label2->text(), QString::fromStdString(FullTitle(NumberRange::Hundred)));
        QCOMPARE(QApplication::focusWidget(), ui.Eredmeny);
    }

    // An arrow key on the focused range selects the next one, and the focus
    // goes to the answer field, so the next digit is not lost.
    void arrowKeyOnARangeSelectsIt_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("range");
        QTest::newRow("Down from 10") << "Szamkor10" << int(Qt::Key_Down) << "Szamkor20" << 20;
        QTest::newRow("Down from 20") << "Szamkor20" << int(Qt::Key_Down) << "Szamkor100" << 100;
        QTest::newRow("Up from 100") << "Szamkor100" << int(Qt::Key_Up) << "Szamkor20" << 20;
        QTest::newRow("Up from 20") << "Szamkor20" << int(Qt::Key_Up) << "Szamkor10" << 10;
    }
    void arrowKeyOnARangeSelectsIt()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        QFETCH(int, range);
        TForm1& form = m_fixture->Form();
        auto* start = form.findChild<QRadioButton*>(from);
        start->setChecked(true);
        // A click on the selected range gives it the focus.
        QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(8, start->height() / 2));
        QCOMPARE(QApplication::focusWidget(), start);
        // An arrow key moves the check among the range buttons: Down from 10 gives 20, Up from 20
        // gives 10.
        QTest::keyClick(start, Qt::Key(key));
        QVERIFY(form.findChild<QRadioButton*>(to)->isChecked());
        QCOMPARE(form.Ui().Label2->text(), QString::fromStdString(FullTitle(NumberRange(range))));
        QTRY_COMPARE(QApplication::focusWidget(), form.Ui().Eredmeny);
        // The digit goes to whichever widget has the focus, and it must land in the answer field
        // without changing the range again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        QCOMPARE(form.Ui().Eredmeny->text(), QStringLiteral("7"));
        QVERIFY(form.findChild<QRadioButton*>(to)->isChecked());
    }

    void clickOnTheRangeBoxRestartsTheTitle()
    {
        TForm1& form = m_fixture->Form();
        const Form1Controls& ui = form.Ui();
        ui.SzovegMozogTimer->stop(); // a real tick would move the title under the checks
        form.SzovegMozogTimerTimer();
        ui.TimerTrack->setFocus();
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, PointIn(form, QStringLiteral("SzamkorBox")));
        // The click restarts the title for the range still checked, 10.
        QCOMPARE(ui.Label2->text(), QString::fromStdString(FullTitle(NumberRange::Ten)));
        QCOMPARE(QApplication::focusWidget(), ui.Eredmeny);
    }

    void timeTrackStepsOncePerKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("value");
        // Up and Page Up lower the value by 1 and 2, Down and Page Down raise it by 1 and 2,
        // counted from kAllowanceDefaultSeconds.
        QTest::newRow("Up") << int(Qt::Key_Up) << kAllowanceDefaultSeconds - 1;
        QTest::newRow("Down") << int(Qt::Key_Down) << kAllowanceDefaultSeconds + 1;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << kAllowanceDefaultSeconds - 2;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << kAllowanceDefaultSeconds + 2;
    }
    void timeTrackStepsOncePerKey()
    {
        QFETCH(int, key);
        QFETCH(int, value);
        const Form1Controls& ui = m_fixture->Ui();
        QSlider* track = ui.TimerTrack;
        // Taken before the key so the thumb's movement can be compared.
        const int handleBefore = HandleTop(*track);
        track->setFocus();
        QTest::keyClick(track, Qt::Key(key));
        QCOMPARE(track->value(), value);
        // The label shows the value followed by " mp", for example "31 mp" when the value is 31.
        QCOMPARE(ui.MennyiIdoLbl->text(), QStringLiteral("%1 mp").arg(value));
        // The slider gives the focus back to the answer field after one key.
        QCOMPARE(QApplication::focusWidget(), ui.Eredmeny);
        // The thumb moves the way the key points: up for Up and Page Up.
        const bool up = key == Qt::Key_Up || key == Qt::Key_PageUp;
        // Up lowers the value yet must raise the thumb, so the smaller top must go with exactly
        // the two upward keys.
        QCOMPARE(HandleTop(*track) < handleBefore, up);
    }

    void leavingTheJournalReturnsToTheAnswerField()
    {
        const Form1Controls& ui = m_fixture->Ui();
        QTest::mouseClick(ui.Memo->viewport(), Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), ui.Memo);
        QTest::keyClicks(ui.Memo, QStringLiteral("jegyzet"));
        QCOMPARE(ui.Memo->toPlainText(), QStringLiteral("jegyzet"));
        // A click near the top of the slider, at its horizontal middle, leaves the journal and
        // must send the focus to the answer field.
        QTest::mouseClick(ui.TimerTrack, Qt::LeftButton, {}, QPoint(ui.TimerTrack->width() / 2, 3));
        QTRY_COMPARE(QApplication::focusWidget(), ui.Eredmeny);
    }

private:
    // Owned here, built in init and destroyed in cleanup, so every row starts from a new form.
    std::unique_ptr<Form1Fixture> m_fixture;
};

// QTEST_MAIN supplies main, creates the application object and runs the slots; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestForm1Input)
#include "tst_form1_input.moc"
