// SPDX-License-Identifier: GPL-3.0-or-later

// The two ways to round the window's corners. Where the window system clips
// to the mask, the mask does it; where it does not (Wayland), the window is
// translucent and paints no more than its mask. Both must show the same.
#include "form1/window_shape.h"
#include "form1_fixture.h"
#include "paint_recorder.h"

namespace {

QImage Picture(QWidget& window)
{
    QCoreApplication::processEvents();
    return window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The window once the drill has started and one answer in the range of the
// key has been judged; the timers stand still, so two runs look the same.
// The mask is the window's when it has one.
QImage AfterAnAnswer(std::optional<WindowShaping> shaping, Qt::Key rangeKey, QRegion& mask)
{
    Form1Fixture fixture;
    TForm1& form = fixture.Form();
    form.Ui().SzovegMozogTimer->stop();
    form.Ui().MennyiIdoTimer->stop();
    if (shaping)
        PrepareWindowShaping(form, *shaping);
    if (!fixture.ShowActive())
        return {};
    QTest::keyClick(form.Ui().Eredmeny, rangeKey);
    fixture.Answer(fixture.RightAnswer());
    mask = form.mask();
    return Picture(form);
}

} // namespace

class TestWindowShape : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A caret that does not blink looks the same in every picture.
        QApplication::setCursorFlashTime(0);
    }

    void shapingFollowsThePlatform_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("shaping");
        QTest::newRow("wayland") << QStringLiteral("wayland") << int(WindowShaping::PaintedOutline);
        QTest::newRow("wayland-egl") << QStringLiteral("wayland-egl") << int(WindowShaping::PaintedOutline);
        QTest::newRow("xcb") << QStringLiteral("xcb") << int(WindowShaping::Mask);
        QTest::newRow("offscreen") << QStringLiteral("offscreen") << int(WindowShaping::Mask);
    }
    void shapingFollowsThePlatform()
    {
        QFETCH(QString, platform);
        QFETCH(int, shaping);
        QCOMPARE(WindowShapingFor(platform), WindowShaping(shaping));
    }

    // Inside the mask every pixel is the one the masked window shows; outside
    // it the painted window is clear, so the desktop shows through.
    void paintedOutlineShowsWhatTheMaskShows_data()
    {
        QTest::addColumn<int>("rangeKey");
        QTest::addColumn<int>("height");
        QTest::newRow("10-range") << int(Qt::Key_F1) << TForm1::kWindowHeightSmallRange;
        QTest::newRow("100-range") << int(Qt::Key_F10) << TForm1::kWindowHeightLargeRange;
    }
    void paintedOutlineShowsWhatTheMaskShows()
    {
        QFETCH(int, rangeKey);
        QFETCH(int, height);
        QRegion mask;
        const QImage masked = AfterAnAnswer(std::nullopt, Qt::Key(rangeKey), mask);
        QRegion paintedMask;
        const QImage painted = AfterAnAnswer(WindowShaping::PaintedOutline, Qt::Key(rangeKey), paintedMask);
        QCOMPARE(masked.size(), QSize(788, height));
        QCOMPARE(painted.size(), masked.size());
        // Qt would clip the painting to a mask, and the corners it loses would stay.
        QCOMPARE(paintedMask, QRegion());
        int differing = 0;
        int opaqueOutside = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < masked.width(); ++x) {
                if (mask.contains(QPoint(x, y)))
                    differing += painted.pixel(x, y) != masked.pixel(x, y) ? 1 : 0;
                else
                    opaqueOutside += qAlpha(painted.pixel(x, y)) != 0 ? 1 : 0;
            }
        }
        QCOMPARE(differing, 0);
        QCOMPARE(opaqueOutside, 0);
        QVERIFY(!mask.contains(QPoint(0, height - 1)));
    }

    // Rounding a window that keeps its size paints its corners again, and
    // nothing else.
    void roundingRepaintsWhatTheShapeChanged()
    {
        QWidget window;
        window.resize(200, 100);
        PrepareWindowShaping(window, WindowShaping::PaintedOutline);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        PaintRecorder recorder;
        window.installEventFilter(&recorder);
        RoundWindowCorners(window);
        QCoreApplication::processEvents();
        for (const QPoint corner : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 99), QPoint(199, 99)})
            QVERIFY(recorder.region.contains(corner));
        QVERIFY(!recorder.region.contains(QPoint(100, 0)) && !recorder.region.contains(QPoint(100, 50)));
        recorder.region = QRegion();
        RoundWindowCorners(window);
        QCoreApplication::processEvents();
        QCOMPARE(recorder.region, QRegion());
    }
};

QTEST_MAIN(TestWindowShape)
#include "tst_window_shape.moc"
