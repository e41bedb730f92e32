// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1/design_fonts.h"
#include "paint_recorder.h"
#include "widgets/pie_gauge.h"

#include <QImage>
#include <QPoint>
#include <QtTest>

#include <climits>
#include <functional>

namespace {

// Not the window's colours: the gauge must paint in those it is given.
constexpr QRgb kGround = 0xFF404040;
constexpr QRgb kSlice = 0xFF00C000;
// Each letter colour is the RGB inverse of the colour under it: 0xFF minus 0x40 gives the 0xBF
// grey over the ground, and inverting 0x00C000 gives 0xFF3FFF magenta over the slice.
constexpr QRgb kLetterOnGround = 0xFFBFBFBF;
constexpr QRgb kLetterOnSlice = 0xFFFF3FFF;
const QSize kSize(100, 49);

// The black fill makes any pixel the gauge leaves unpainted show as black, which matches none of
// the four colours. Format_RGB32 gives every pixel an alpha of 0xFF, so pixel() can be compared
// directly with the constants.
QImage Render(PieGauge& gauge)
{
    QImage image(gauge.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    gauge.render(&image);
    return image;
}

// Letter pixels, fully or mostly covered: grey over the ground, magenta
// over the slice. Edge pixels of antialiased letters are mixes.
bool IsLetterOnGround(QRgb pixel)
{
    // The ground grey 0x404040 fails the brightness test, and the green slice fails the
    // equal-channel test. The 0xBFBFBF letter passes both, and a magenta letter fails the
    // equal-channel test.
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qRed(pixel) > 0x80;
}

bool IsLetterOnSlice(QRgb pixel)
{
    // Only magenta passes: the slice has no red, the ground's red is 0x40, and the grey letter's
    // green of 0xBF is too high.
    return qRed(pixel) > 0x80 && qGreen(pixel) < 0x80;
}

// Visits every pixel and adds one for each match. The callers compare the total with a threshold
// rather than an exact count.
template <typename Predicate>
int CountWhere(const QImage& image, Predicate predicate)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += predicate(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// The smallest rectangle holding every pixel that matches.
template <typename Predicate>
QRect BoxWhere(const QImage& image, Predicate predicate)
{
    // A default QRect is null, and OR-ing it with a one-pixel rectangle yields that pixel, so the
    // first match starts the box. With no match the box stays empty, which the tests check with
    // isEmpty().
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (predicate(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The colour comes first so that std::bind_front can fix it and leave a one-argument pixel
// predicate.
bool Is(QRgb color, QRgb pixel)
{
    return pixel == color;
}

} // namespace

using Probes = QList<QPair<QPoint, QRgb>>;

class TestPieGauge : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // init runs before every test function, so each test starts with a fresh gauge, and reset
        // deletes the previous one.
        m_gauge.reset(new PieGauge({.Ground = kGround, .Slice = kSlice}));
        m_gauge->resize(kSize);
        // The letter-width test measures against this same font with QFontMetrics.
        m_gauge->setFont(DesignFont(Typeface::Arial, 16, true));
    }

    // The sweep is the clamped percent times 3.6 degrees, e.g. 99 gives 356.4. Values outside 0 to
    // 100, down to INT_MIN and up to INT_MAX, must land on the nearer end.
    void clampAndSweep_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shown");
        QTest::addColumn<double>("sweep");
        QTest::newRow("empty") << 0 << 0 << 0.0;
        QTest::newRow("one per cent") << 1 << 1 << 3.6;
        QTest::newRow("half") << 50 << 50 << 180.0;
        QTest::newRow("ninety-nine") << 99 << 99 << 356.4;
        QTest::newRow("full") << 100 << 100 << 360.0;
        QTest::newRow("just below") << -1 << 0 << 0.0;
        QTest::newRow("just above") << 101 << 100 << 360.0;
        QTest::newRow("int min") << INT_MIN << 0 << 0.0;
        QTest::newRow("int max") << INT_MAX << 100 << 360.0;
    }
    // The free functions and the widget's stored value must agree on the same clamping.
    void clampAndSweep()
    {
        QFETCH(int, value);
        QFETCH(int, shown);
        QFETCH(double, sweep);
        QCOMPARE(ClampPercent(value), shown);
        QCOMPARE(PieSweepDegrees(value), sweep);
        m_gauge->setValue(value);
        QCOMPARE(m_gauge->value(), shown);
    }

    // Points well away from the slice's edges and from the letters: the
    // ellipse is centred at (50, 24.5), twelve o'clock is straight up.
    void sliceGrowsClockwiseFromTwelve_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<Probes>("probes");
        // clang-format off
        QTest::newRow("0: no slice") << 0
            << Probes{{{50, 4}, kGround}, {{48, 4}, kGround}, {{75, 12}, kGround},
                      {{75, 36}, kGround}, {{25, 36}, kGround}, {{25, 12}, kGround}};
        // At 1 the slice spans only 3.6 degrees from twelve, so (56, 4) lies outside it and (48,
        // 4) lies on its wrong side.
        QTest::newRow("1: a sliver right of twelve") << 1
            << Probes{{{50, 4}, kSlice}, {{48, 4}, kGround}, {{56, 4}, kGround}, {{75, 12}, kGround}};
        QTest::newRow("25: the upper right quarter") << 25
            << Probes{{{75, 12}, kSlice}, {{75, 36}, kGround}, {{25, 36}, kGround}, {{25, 12}, kGround}};
        QTest::newRow("50: the right half") << 50
            << Probes{{{75, 12}, kSlice}, {{75, 36}, kSlice}, {{25, 36}, kGround}, {{25, 12}, kGround}};
        QTest::newRow("75: all but the upper left") << 75
            << Probes{{{75, 12}, kSlice}, {{75, 36}, kSlice}, {{25, 36}, kSlice}, {{25, 12}, kGround}};
        // At 99 the 3.6-degree gap sits just left of twelve, so (48, 4) falls in the gap while
        // (45, 4) is already slice again.
        QTest::newRow("99: a gap left of twelve") << 99
            << Probes{{{50, 4}, kSlice}, {{48, 4}, kGround}, {{45, 4}, kSlice}, {{25, 12}, kSlice}};
        QTest::newRow("100: the whole ellipse") << 100
            << Probes{{{50, 4}, kSlice}, {{48, 4}, kSlice}, {{25, 12}, kSlice}, {{25, 36}, kSlice}};
        // clang-format on
    }
    void sliceGrowsClockwiseFromTwelve()
    {
        QFETCH(int, value);
        QFETCH(Probes, probes);
        m_gauge->setValue(value);
        const QImage image = Render(*m_gauge);
        for (const auto& [point, color] : probes) {
            // The message masks off the alpha and prints both colours as six hex digits.
            QVERIFY2(image.pixel(point) == color,
                     qPrintable(QStringLiteral("pixel (%1, %2) is #%3, expected #%4")
                                    .arg(point.x())
                                    .arg(point.y())
                                    .arg(image.pixel(point) & 0xFFFFFF, 6, 16, QChar('0'))
                                    .arg(color & 0xFFFFFF, 6, 16, QChar('0'))));
        }
    }

    // Antialiased, the outline's pixels lie between the two colours, nearer the slice's.
    void outlineIsTheSliceColourAndCornersAreGround()
    {
        const QImage image = Render(*m_gauge);
        // The midpoint of the two greens is (0x40 + 0xC0) / 2 = 128. An edge pixel must be greener
        // than that, with less red and blue than the ground.
        const int half = (qGreen(kGround) + qGreen(kSlice)) / 2;
        for (const QPoint edge : {QPoint(50, 0), QPoint(50, 48), QPoint(0, 24), QPoint(99, 24)}) {
            const QRgb pixel = image.pixel(edge);
            QVERIFY2(qGreen(pixel) > half && qRed(pixel) < qRed(kGround) && qBlue(pixel) < qBlue(kGround),
                     qPrintable(QStringLiteral("no outline at (%1, %2)").arg(edge.x()).arg(edge.y())));
        }
        // The corners lie outside the ellipse, so they must be exactly the ground, which also
        // shows the black fill was covered.
        for (const QPoint corner : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 48), QPoint(99, 48)})
            QCOMPARE(image.pixel(corner), kGround);
    }

    void lettersInvertWhatLiesUnder_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("onGround");
        QTest::addColumn<bool>("onSlice");
        QTest::newRow("0: grey on the ground only") << 0 << "0%" << true << false;
        QTest::newRow("50: grey and magenta") << 50 << "50%" << true << true;
        QTest::newRow("100: magenta on the slice only") << 100 << "100%" << false << true;
    }
    void lettersInvertWhatLiesUnder()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(bool, onGround);
        QFETCH(bool, onSlice);
        m_gauge->setValue(value);
        const QImage image = Render(*m_gauge);

        // The threshold of more than ten pixels keeps a few stray antialiased mixes from counting
        // as letters.
        QCOMPARE(CountWhere(image, IsLetterOnGround) > 10, onGround);
        QCOMPARE(CountWhere(image, IsLetterOnSlice) > 10, onSlice);
        // Fully covered pixels are exactly inverted.
        QCOMPARE(CountWhere(image, std::bind_front(Is, kLetterOnGround)) > 0, onGround);
        QCOMPARE(CountWhere(image, std::bind_front(Is, kLetterOnSlice)) > 0, onSlice);

        // The letters sit in the middle and are as wide as the text.
        const QRect letters = BoxWhere(image, IsLetterOnGround) | BoxWhere(image, IsLetterOnSlice);
        const QFontMetrics metrics(m_gauge->font());
        // The gauge's centre is (50, 24.5). The tolerances of 2 horizontally and 3 vertically
        // allow for antialiasing and the glyphs' own placement in their line.
        QVERIFY(qAbs(letters.center().x() - 50) <= 2);
        QVERIFY(qAbs(letters.center().y() - 24) <= 3);
        QVERIFY2(qAbs(letters.width() - metrics.horizontalAdvance(text)) <= 4,
                 qPrintable(QStringLiteral("letters %1 px wide").arg(letters.width())));
    }

    void halfSplitsTheLettersAtTheMiddle()
    {
        // At 50 the slice is the right half, so its edge is the vertical line through x = 50.
        m_gauge->setValue(50);
        const QImage image = Render(*m_gauge);
        const QRect grey = BoxWhere(image, IsLetterOnGround);
        const QRect magenta = BoxWhere(image, IsLetterOnSlice);
        QVERIFY(!grey.isEmpty() && !magenta.isEmpty());
        // Column 49 is half slice, antialiased.
        QVERIFY(grey.right() < 50);
        QVERIFY(magenta.left() >= 49);
    }

    void outOfRangeLooksLikeTheNearerEnd_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("end");
        QTest::newRow("negative") << -7 << 0;
        QTest::newRow("far negative") << INT_MIN << 0;
        QTest::newRow("above a hundred") << 250 << 100;
        QTest::newRow("far above") << INT_MAX << 100;
    }
    void outOfRangeLooksLikeTheNearerEnd()
    {
        QFETCH(int, value);
        QFETCH(int, end);
        // The image at the end value is rendered first and becomes the reference for the
        // out-of-range value.
        m_gauge->setValue(end);
        const QImage expected = Render(*m_gauge);
        m_gauge->setValue(value);
        QCOMPARE(Render(*m_gauge), expected);
    }

    void repaintsOnlyWhenTheShownValueChanges()
    {
        // The gauge is shown and exposed so that paint events are actually delivered to the
        // recorder.
        m_gauge->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_gauge.get()));
        PaintRecorder counter;
        m_gauge->installEventFilter(&counter);

        // QTRY_COMPARE spins the event loop until the first paint arrives or the wait times out.
        m_gauge->setValue(40);
        QTRY_COMPARE(counter.paints, 1);
        m_gauge->setValue(40);
        m_gauge->setValue(100);
        QTRY_COMPARE(counter.paints, 2);
        m_gauge->setValue(100);
        // 1000 clamps to the 100 already shown, so no paint is expected. processEvents and the 50
        // ms wait let any pending paint land before the count is checked.
        m_gauge->setValue(1000);
        QCoreApplication::processEvents();
        QTest::qWait(50);
        QCOMPARE(counter.paints, 2);
    }

private:
    std::unique_ptr<PieGauge> m_gauge;
};

// QTEST_MAIN creates the application and runs each private slot, with init before every one. The
// moc include is needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestPieGauge)
#include "tst_pie_gauge.moc"
