// SPDX-License-Identifier: GPL-3.0-or-later

// The title line moves ten times a second over the edges of the time bar and
// the allowance track; a tick that changes nothing else must paint nothing else.
#include "form1_fixture.h"
#include "paint_recorder.h"
#include "widgets/click_label.h"

#include <QMap>

namespace {

// Counts the change events that writes of a tooltip or a colour send, as
// "object event" keys.
class ChangeCounter : public QObject {
public:
    QMap<QString, int> counts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTipChange || event->type() == QEvent::PaletteChange) {
            const char* name = event->type() == QEvent::ToolTipChange ? " ToolTipChange" : " PaletteChange";
            ++counts[watched->objectName() + QLatin1String(name)];
        }
        return false;
    }
};

} // namespace

class TestTitleTickPaints : public QObject {
    Q_OBJECT

private slots:
    // Each test starts from a shown window whose timers are stopped, so that
    // only the test ticks, after one tick painted, with every paint from then
    // on recorded.
    void init()
    {
        m_fixture = std::make_unique<Form1Fixture>();
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        QApplication::setCursorFlashTime(0); // the caret's blink is no tick
        form.Ui().SzovegMozogTimer->stop();
        form.Ui().MennyiIdoTimer->stop();
        form.SzovegMozogTimerTimer();
        QCoreApplication::processEvents();
        form.installEventFilter(&m_recorder);
        for (QWidget* widget : form.findChildren<QWidget*>())
            widget->installEventFilter(&m_recorder);
        m_recorder.painted.clear();
    }
    void cleanup() { m_fixture.reset(); }

    void titleTickPaintsOnlyTheTitle()
    {
        TForm1& form = m_fixture->Form();
        const QString before = form.Ui().Label2->text();
        form.SzovegMozogTimerTimer();
        QTRY_VERIFY(m_recorder.painted.contains(QStringLiteral("Label2")));
        QCoreApplication::processEvents();
        QVERIFY(form.Ui().Label2->text() != before);
        QCOMPARE(m_recorder.painted, QStringList{QStringLiteral("Label2")});
    }

    // A tick after a second has passed: the read-outs that moved, all painted
    // together once the tick is over, none of them on the spot.
    void secondReadoutsPaintInOnePass()
    {
        TForm1& form = m_fixture->Form();
        form.MennyiIdoTimerTimer();
        form.SzovegMozogTimerTimer();
        QVERIFY2(m_recorder.painted.isEmpty(), qPrintable(m_recorder.painted.join(u',')));
        QTRY_VERIFY(m_recorder.painted.contains(QStringLiteral("ProgressBar")));
        QCoreApplication::processEvents();
        m_recorder.painted.sort();
        QCOMPARE(m_recorder.painted,
                 (QStringList{QStringLiteral("ElteltIdo"), QStringLiteral("Label2"), QStringLiteral("Miota"),
                              QStringLiteral("ProgressBar")}));
    }

    // The tick writes the mode's tooltip and caption colours every time: only
    // a change of mode may reach the widgets, and then once.
    void ticksResendOnlyWhatChanged()
    {
        TForm1& form = m_fixture->Form();
        ChangeCounter changes;
        form.installEventFilter(&changes);
        for (QWidget* widget : form.findChildren<QWidget*>())
            widget->installEventFilter(&changes);
        for (int tick = 0; tick < 10; ++tick)
            form.SzovegMozogTimerTimer();
        QCOMPARE(changes.counts, (QMap<QString, int>{}));

        form.KivonSzovegClick();
        changes.counts.clear();
        for (int tick = 0; tick < 10; ++tick)
            form.SzovegMozogTimerTimer();
        QCOMPARE(changes.counts,
                 (QMap<QString, int>{{QStringLiteral("Form1 ToolTipChange"), 1},
                                     {QStringLiteral("KivonSzoveg PaletteChange"), 1},
                                     {QStringLiteral("OsszeadSzoveg PaletteChange"), 1}}));
    }

private:
    PaintRecorder m_recorder;
    std::unique_ptr<Form1Fixture> m_fixture;
};

QTEST_MAIN(TestTitleTickPaints)
#include "tst_title_tick_paints.moc"
