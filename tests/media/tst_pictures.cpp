// SPDX-License-Identifier: GPL-3.0-or-later

#include "jpeg_markers.h"
#include "pictures.h"

#include <QFile>
#include <QtTest>

namespace {

QByteArray Resource(const QString& path)
{
    QFile file(path);
    // An empty array on failure makes the checks that follow fail.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int ChannelDistance(QRgb a, QRgb b)
{
    // The largest per-channel difference; alpha is ignored.
    return qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
}

enum class Hue { Blue, Red, Green, GreyBeige };

// Each hue needs its channel to lead the other two by a margin. For example, (40, 50, 200) is
// Blue, since 200 > 40 + 60 and 200 > 50 + 60.
bool HasHue(QColor colour, Hue hue)
{
    const int r = colour.red();
    const int g = colour.green();
    const int b = colour.blue();
    switch (hue) {
    case Hue::Blue:
        return b > r + 60 && b > g + 60;
    case Hue::Red:
        return r > g + 80 && r > b + 80;
    case Hue::Green:
        return g > r + 60 && g > b + 60;
    // For example, (180, 170, 150) passes: it is ordered, spans 30 and has red above 120.
    case Hue::GreyBeige:
        // Warm but pale: red over green over blue by a little.
        return r >= g && g >= b && r - b < 60 && r > 120;
    }
    // Reached only for a value outside the four listed hues.
    return false;
}

} // namespace

// Registered so that Face and Hue can be QTest columns.
Q_DECLARE_METATYPE(Face)
Q_DECLARE_METATYPE(Hue)

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void faceSitsOnTheWindowColour_data();
    void faceSitsOnTheWindowColour();
    void faceIsBaselineJfif_data();
    void faceIsBaselineJfif();
    void carIsA16ColourIcon();
    void carHasATransparentBackground();
    void applicationIconsAreEmbedded_data();
    void applicationIconsAreEmbedded();
};

void TestPictures::faceSitsOnTheWindowColour_data()
{
    QTest::addColumn<Face>("face");
    QTest::addColumn<Hue>("hue");
    QTest::newRow("exit") << Face::Exit << Hue::Blue;
    QTest::newRow("addition") << Face::Addition << Hue::Red;
    QTest::newRow("subtraction") << Face::Subtraction << Hue::Green;
    QTest::newRow("restart") << Face::Restart << Hue::GreyBeige;
}

void TestPictures::faceSitsOnTheWindowColour()
{
    QFETCH(Face, face);
    QFETCH(Hue, hue);
    const QImage image = LoadFace(face);
    // The corner patches below assume this exact size.
    QCOMPARE(image.size(), QSize(200, 100));

    // A 6x6 patch at each corner: the window shows through there.
    constexpr QRgb kWindow = 0xff555555;
    // Corners at 194 make each 6 by 6 patch end on the last column (199) and row (99).
    for (const QPoint corner : {QPoint(0, 0), QPoint(194, 0), QPoint(0, 94), QPoint(194, 94)}) {
        for (int dy = 0; dy < 6; ++dy) {
            for (int dx = 0; dx < 6; ++dx) {
                const QRgb got = image.pixel(corner + QPoint(dx, dy));
                // A slack of 2 per channel absorbs the compression's rounding.
                QVERIFY2(ChannelDistance(got, kWindow) <= 2,
                         qPrintable(
                             QStringLiteral("%1 at %2,%3").arg(got, 8, 16).arg(corner.x() + dx).arg(corner.y() + dy)));
            }
        }
    }
    // Below the sheen, the oval shows its own colour.
    const QColor body = image.pixelColor(100, 62);
    // The coordinates are fixed for all four faces, so each face's oval must cover this point.
    QVERIFY2(HasHue(body, hue), qPrintable(body.name()));
}

void TestPictures::faceIsBaselineJfif_data()
{
    QTest::addColumn<QString>("path");
    for (const char* name : {"exit", "addition", "subtraction", "restart"})
        QTest::newRow(name) << QStringLiteral(":/pictures/%1.jpg").arg(QLatin1String(name));
}

void TestPictures::faceIsBaselineJfif()
{
    QFETCH(QString, path);
    const QList<JpegSegment> segments = JpegHeaderSegments(Resource(path));
    QVERIFY(!segments.isEmpty());
    // The first segment after SOI must be APP0 carrying the "JFIF" identifier with its terminating
    // zero.
    QCOMPARE(segments.first().marker, 0xE0);
    QVERIFY(segments.first().payload.startsWith(QByteArray("JFIF\0", 5)));

    QList<int> frames;
    for (const JpegSegment& segment : segments) {
        // The frame markers are C0 to CF, except C4 (Huffman tables) and CC (arithmetic
        // conditioning), which are not frames.
        if (segment.marker >= 0xC0 && segment.marker <= 0xCF && segment.marker != 0xC4 && segment.marker != 0xCC)
            frames.append(segment.marker);
    }
    // Exactly one frame, and it is the baseline kind; a progressive or extended frame fails here.
    QCOMPARE(frames, QList<int>{0xC0});
}

void TestPictures::carIsA16ColourIcon()
{
    const QByteArray ico = Resource(QStringLiteral(":/pictures/car.ico"));
    // 22 bytes of directory (a 6-byte header and one 16-byte entry) plus a 40-byte bitmap header.
    QVERIFY(ico.size() > 22 + 40);
    const auto byte = [&](int at) { return static_cast<uchar>(ico[at]); };
    QCOMPARE(byte(2), 1);  // type: icon
    QCOMPARE(byte(4), 1);  // one image
    QCOMPARE(byte(6), 32); // width
    QCOMPARE(byte(7), 32); // height
    QCOMPARE(byte(8), 16); // colours
    // Only the low two bytes of the entry's little-endian image offset are read, so the image must
    // start below 64 KiB.
    const int image = byte(18) | byte(19) << 8;
    // The bit count sits 14 bytes into the bitmap header; 4 bits per pixel gives 16 colours.
    QCOMPARE(byte(image + 14), 4); // bits per pixel in the bitmap header
}

void TestPictures::carHasATransparentBackground()
{
    const QImage car = LoadCarPicture().toImage();
    QCOMPARE(car.size(), QSize(32, 32));
    QVERIFY(car.hasAlphaChannel());

    // Every pixel must be fully transparent or fully opaque; opaque ones are sorted by colour.
    int transparent = 0;
    int green = 0;
    int dark = 0;
    for (int y = 0; y < car.height(); ++y) {
        for (int x = 0; x < car.width(); ++x) {
            const QColor pixel = car.pixelColor(x, y);
            // Any alpha between 0 and 255 fails the test at once.
            if (pixel.alpha() == 0)
                ++transparent;
            else if (pixel.alpha() != 255)
                QFAIL(qPrintable(QStringLiteral("half-transparent pixel at %1,%2").arg(x).arg(y)));
            else if (pixel.green() > pixel.red() + 60 && pixel.green() > pixel.blue() + 60)
                ++green;
            else if (pixel.lightness() < 60)
                ++dark;
        }
    }
    // All four corners lie in the background.
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        QCOMPARE(car.pixelColor(corner).alpha(), 0);
    // Mostly background, then a green body of some size and dark wheels.
    QVERIFY2(transparent > 32 * 32 / 2, qPrintable(QString::number(transparent)));
    // Opaque pixels that are neither green nor dark are counted nowhere.
    QVERIFY2(green > 150, qPrintable(QString::number(green)));
    QVERIFY2(dark > 40, qPrintable(QString::number(dark)));
}

void TestPictures::applicationIconsAreEmbedded_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TestPictures::applicationIconsAreEmbedded()
{
    QFETCH(int, size);
    // One embedded PNG per size, loaded straight from the resources.
    const QImage icon(QStringLiteral(":/icons/ternavik-%1.png").arg(size));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    // A transparent top-left pixel means the icon has no opaque backdrop in its corner.
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
