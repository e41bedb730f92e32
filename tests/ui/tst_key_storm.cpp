// SPDX-License-Identifier: GPL-3.0-or-later

// Ten thousand random user actions against the live window: keys (with the
// shortcuts, pastes and Enter), pastes into the journal, whatever the
// clipboard holds, clicks, double and right clicks anywhere, the popup menu,
// and the exit question always answered No. After every action the counters
// must agree with what was actually answered, and after a tick every read-out
// must agree with the engine.
#include "form1/form1.h"
#include "recording_sound_cue_player.h"

#include "timekeeping.h"
#include "widgets/click_label.h"
#include "widgets/pie_gauge.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <array>
#include <cstdint>
#include <memory>
#include <random>

namespace {

#ifdef Q_OS_WIN
// Under Wine events are far slower: 10,000 outran Qt Test's five minutes a
// function, 2,000 took under three on a busy two-core machine.
constexpr int kActions = 2000;
#else
constexpr int kActions = 10000;
#endif

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// What a child's hands find on a keyboard, the window's shortcuts among them.
const std::array<Key, 34> kKeys{{
    {Qt::Key_0, {}},
    {Qt::Key_1, {}},
    {Qt::Key_2, {}},
    {Qt::Key_5, {}},
    {Qt::Key_9, {}},
    {Qt::Key_A, {}},
    {Qt::Key_Minus, {}},
    {Qt::Key_Plus, {}},
    {Qt::Key_Space, {}},
    {Qt::Key_Backspace, {}},
    {Qt::Key_Delete, {}},
    {Qt::Key_Return, {}},
    {Qt::Key_Return, {}},
    {Qt::Key_Enter, Qt::KeypadModifier},
    {Qt::Key_Escape, {}},
    {Qt::Key_Tab, {}},
    {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Up, {}},
    {Qt::Key_Down, {}},
    {Qt::Key_Left, {}},
    {Qt::Key_PageUp, {}},
    {Qt::Key_PageDown, {}},
    {Qt::Key_Home, {}},
    {Qt::Key_Insert, Qt::ShiftModifier},
    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_M, Qt::ControlModifier},
    {Qt::Key_K, Qt::ControlModifier},
    {Qt::Key_O, Qt::ControlModifier},
    {Qt::Key_F1, {}},
    {Qt::Key_F2, {}},
    {Qt::Key_F10, {}},
    {Qt::Key_F10, Qt::ControlModifier},
    {Qt::Key_F1, Qt::ShiftModifier},
}};

// Texts that may sit on the clipboard when the child pastes.
const std::array<const char*, 8> kClipboardTexts{"7", "12345", "abc", " 7", "-3", "$1F", "ő", ""};
// Besides them: nothing at all (as right after login), data of no format,
// and a picture, which is no text.
constexpr int kClipboardChoices = int(kClipboardTexts.size()) + 3;

// Fills the clipboard with one of its choices; returns what it holds.
QString FillClipboard(int choice)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (choice < int(kClipboardTexts.size())) {
        clipboard->setText(QString::fromUtf8(kClipboardTexts[choice]));
        return QStringLiteral("'%1'").arg(clipboard->text());
    }
    switch (choice - int(kClipboardTexts.size())) {
    case 0:
        clipboard->clear();
        return QStringLiteral("nothing");
    case 1:
        clipboard->setMimeData(new QMimeData);
        return QStringLiteral("no format");
    default: {
        auto* picture = new QMimeData;
        picture->setImageData(QImage(2, 2, QImage::Format_RGB32));
        clipboard->setMimeData(picture);
        return QStringLiteral("a picture");
    }
    }
}

bool RunsCheck(const Key& key)
{
    const bool control = key.modifiers.testFlag(Qt::ControlModifier);
    return ((key.key == Qt::Key_Return || key.key == Qt::Key_Enter) && !control) || (key.key == Qt::Key_M && control);
}

// Answers every message box as soon as its loop runs: the exit question
// with No, an error box with its one button.
class MessageBoxAnswerer : public QObject {
public:
    MessageBoxAnswerer()
    {
        connect(&m_poll, &QTimer::timeout, this, &MessageBoxAnswerer::Answer);
        m_poll.start(1);
    }

    int Questions() const { return m_questions; }
    int Errors() const { return m_errors; }

private:
    void Answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == QStringLiteral("&Nem")) {
                ++m_questions;
                button->click();
                return;
            }
        }
        ++m_errors;
        box->buttons().constFirst()->click();
    }

    QTimer m_poll;
    int m_questions = 0;
    int m_errors = 0;
};

} // namespace

class TestKeyStorm : public QObject {
    Q_OBJECT

private slots:
    void invariantsHoldThroughRandomUse()
    {
        RecordingSoundCuePlayer sounds;
        TForm1 form(sounds);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(form.DrillStarted());
        MessageBoxAnswerer answerer;

        std::mt19937 chance(20261213);
        auto pick = [&chance](int n) { return std::uniform_int_distribution<int>(0, n - 1)(chance); };
        std::int64_t judged = 0;
        int actionsThatJudged = 0;

        for (int action = 0; action < kActions; ++action) {
            const DrillState before = form.State();
            const QString fieldBefore = form.Ui().Eredmeny->text();
            QString fieldAtEnter = fieldBefore;
            const int errorsBefore = answerer.Errors();
            bool expectReset = false;
            bool enterInField = false;
            QString what;

            QWidget* popup = QApplication::activePopupWidget();
            const int kind = pick(10);
            if (popup != nullptr || kind < 6) {
                const Key key = kKeys[pick(int(kKeys.size()))];
                if (key.key == Qt::Key_Insert || key.key == Qt::Key_V)
                    FillClipboard(pick(kClipboardChoices));
                QWidget* target = popup ? popup : QApplication::focusWidget();
                if (target == nullptr)
                    target = &form;
                enterInField = target == form.Ui().Eredmeny && RunsCheck(key);
                what = QStringLiteral("key %1+%2 to %3")
                           .arg(int(key.modifiers), 0, 16)
                           .arg(QKeySequence(key.key).toString(), target->objectName());
                QTest::keyClick(target, key.key, key.modifiers);
            } else if (kind == 6) {
                // The right answer, typed and sent, as a child who knows it.
                enterInField = true;
                what = QStringLiteral("right answer");
                QLineEdit* field = form.Ui().Eredmeny;
                field->setFocus();
                field->selectAll();
                fieldAtEnter = QString::number(before.Current.Answer);
                QTest::keyClicks(field, fieldAtEnter);
                QTest::keyClick(field, Qt::Key_Return);
            } else if (kind == 7 && pick(2) == 0) {
                // A paste into the answer field, sent at once half the time.
                QLineEdit* field = form.Ui().Eredmeny;
                field->setFocus();
                FillClipboard(pick(kClipboardChoices));
                QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
                what = QStringLiteral("paste %1").arg(field->text());
                if (pick(2) == 0) {
                    enterInField = true;
                    fieldAtEnter = field->text();
                    QTest::keyClick(field, Qt::Key_Return);
                }
            } else if (kind == 7) {
                // A click into the journal, then a paste there.
                QWidget* journal = form.Ui().Memo->viewport();
                QTest::mouseClick(journal, Qt::LeftButton, {}, QPoint(pick(journal->width()), pick(journal->height())));
                const QString held = FillClipboard(pick(kClipboardChoices));
                const bool controlV = pick(2) == 0;
                what = QStringLiteral("paste %1 into the journal with %2")
                           .arg(held, controlV ? QStringLiteral("Ctrl+V") : QStringLiteral("Shift+Insert"));
                QTest::keyClick(form.Ui().Memo, controlV ? Qt::Key_V : Qt::Key_Insert,
                                controlV ? Qt::ControlModifier : Qt::ShiftModifier);
            } else {
                const QPoint at(pick(form.width()), pick(form.height()));
                QWidget* child = form.childAt(at);
                QWidget* target = child ? child : &form;
                const QPoint local = target->mapFrom(&form, at);
                const int button = pick(3);
                what = QStringLiteral("mouse %1 on %2 at %3,%4")
                           .arg(button)
                           .arg(target->objectName())
                           .arg(at.x())
                           .arg(at.y());
                const bool restart = target == form.Ui().Ujrakep || target == form.Ui().UjraKezdSzoveg;
                if (button == 0) {
                    QTest::mouseClick(target, Qt::LeftButton, {}, local);
                    expectReset = restart;
                } else if (button == 1) {
                    // What the window system delivers for a double click.
                    QTest::mouseClick(target, Qt::LeftButton, {}, local);
                    QTest::mouseDClick(target, Qt::LeftButton, {}, local);
                    QTest::mouseRelease(target, Qt::LeftButton, {}, local);
                    expectReset = restart;
                } else {
                    QTest::mouseClick(target, Qt::RightButton, {}, local);
                }
            }
            if (pick(50) == 0)
                QTest::qWait(1);

            const QString context = QStringLiteral("action %1: %2").arg(action).arg(what);
            const QByteArray whereText = context.toUtf8();
            const char* where = whereText.constData();
            const DrillState& after = form.State();
            const bool errorShown = answerer.Errors() != errorsBefore;
            if (enterInField && !fieldAtEnter.isEmpty() && !errorShown) {
                ++judged;
                ++actionsThatJudged;
            }
            if (expectReset)
                judged = 0;
            QVERIFY2(!errorShown || (enterInField && !fieldAtEnter.isEmpty()), where);
            QVERIFY2(!errorShown || form.Ui().Eredmeny->text() == fieldAtEnter, where);
            QVERIFY2(std::int64_t(after.CorrectCount) + after.WrongCount == judged, where);
            QVERIFY2(after.QuestionCount >= 1, where);
            QVERIFY2(form.isVisible(), where);

            // The problem on screen is the engine's.
            QVERIFY2(form.Ui().ElsoTag->text() == QString::number(after.Current.FirstTerm), where);
            QVERIFY2(form.Ui().MasodikTag->text() == QString::number(after.Current.SecondTerm), where);

            form.SzovegMozogTimerTimer();
            const CounterReadouts counters = ReadCounters(after);
            QVERIFY2(form.Ui().JoSzoveg->text() == QString::number(counters.Right), where);
            QVERIFY2(form.Ui().RosszSzoveg->text() == QString::number(counters.Wrong), where);
            QVERIFY2(form.Ui().Osszszoveg->text() == QString::number(counters.Total), where);
            QVERIFY2(form.Ui().IdotulSzoveg->text() == QString::number(counters.OverTime), where);
            QVERIFY2(form.Ui().Miota->text().toStdString() == FormatElapsed(after.ElapsedMs), where);
            QVERIFY2(form.Ui().ProgressBar->value() <= form.Ui().ProgressBar->maximum(), where);
            QVERIFY2(form.Ui().Kor->value() >= 0 && form.Ui().Kor->value() <= 100, where);
        }

        qInfo("%d answers judged, %d exit questions, %d error boxes", actionsThatJudged, answerer.Questions(),
              answerer.Errors());
        // The storm did reach every kind of outcome it checks.
        QVERIFY(actionsThatJudged > 100);
        QVERIFY(answerer.Questions() > 10);
        QVERIFY(answerer.Errors() > 10);
    }
};

QTEST_MAIN(TestKeyStorm)
#include "tst_key_storm.moc"
