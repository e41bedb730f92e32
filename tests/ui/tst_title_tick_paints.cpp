// The title line moves ten times a second over the edges of the time bar and
// the allowance track; a tick that changes nothing else must paint nothing else.
#include "click_label.h"
#include "form1_fixture.h"

#include <QEvent>

namespace {

class PaintRecorder : public QObject {
public:
    QStringList painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted.contains(watched->objectName()))
            painted << watched->objectName();
        return false;
    }
};

} // namespace

class TestTitleTickPaints : public QObject {
    Q_OBJECT

private slots:
    void titleTickPaintsOnlyTheTitle()
    {
        Form1Fixture fixture;
        QVERIFY(fixture.ShowActive());
        TForm1& form = fixture.Form();
        QApplication::setCursorFlashTime(0); // the caret's blink is no tick
        form.Ui().SzovegMozogTimer->stop();
        form.Ui().MennyiIdoTimer->stop();
        form.SzovegMozogTimerTimer();
        QCoreApplication::processEvents();
        PaintRecorder recorder;
        form.installEventFilter(&recorder);
        for (QWidget* widget : form.findChildren<QWidget*>())
            widget->installEventFilter(&recorder);
        const QString before = form.Ui().Label2->text();
        form.SzovegMozogTimerTimer();
        QTRY_VERIFY(recorder.painted.contains(QStringLiteral("Label2")));
        QCoreApplication::processEvents();
        QVERIFY(form.Ui().Label2->text() != before);
        QCOMPARE(recorder.painted, QStringList{QStringLiteral("Label2")});
    }

    // A tick after a second has passed: the read-outs that moved, all painted
    // together once the tick is over, none of them on the spot.
    void secondReadoutsPaintInOnePass()
    {
        Form1Fixture fixture;
        QVERIFY(fixture.ShowActive());
        TForm1& form = fixture.Form();
        QApplication::setCursorFlashTime(0);
        form.Ui().SzovegMozogTimer->stop();
        form.Ui().MennyiIdoTimer->stop();
        form.SzovegMozogTimerTimer();
        QCoreApplication::processEvents();
        PaintRecorder recorder;
        form.installEventFilter(&recorder);
        for (QWidget* widget : form.findChildren<QWidget*>())
            widget->installEventFilter(&recorder);
        form.MennyiIdoTimerTimer();
        form.SzovegMozogTimerTimer();
        QVERIFY2(recorder.painted.isEmpty(), qPrintable(recorder.painted.join(u',')));
        QTRY_VERIFY(recorder.painted.contains(QStringLiteral("ProgressBar")));
        QCoreApplication::processEvents();
        recorder.painted.sort();
        QCOMPARE(recorder.painted, (QStringList{QStringLiteral("ElteltIdo"), QStringLiteral("Label2"),
                                                QStringLiteral("Miota"), QStringLiteral("ProgressBar")}));
    }
};

QTEST_MAIN(TestTitleTickPaints)
#include "tst_title_tick_paints.moc"
