// SPDX-License-Identifier: GPL-3.0-or-later

#include "jpeg_decoder.h"
#include "jpeg_markers.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>
#include <QtTest>

#include <functional>

// Turns the bytes of a good JPEG into bad ones.
using Damage = std::function<QByteArray(QByteArray)>;
// Registering the type lets a Damage be a QTest data column.
Q_DECLARE_METATYPE(Damage)

namespace {

QByteArray EmbeddedFace()
{
    // An empty array on failure makes the first decode check below fail instead of crashing.
    QFile file(QStringLiteral(":/pictures/exit.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qsizetype ScanDataStart(const QByteArray& jpeg)
{
    const QList<JpegSegment> segments = JpegHeaderSegments(jpeg);
    // Without an SOS segment there is no scan, hence -1.
    if (segments.isEmpty() || segments.last().marker != 0xDA)
        return -1;
    // Scan data starts after the marker (2 bytes), the length field (2) and the payload.
    return segments.last().offset + 4 + segments.last().payload.size();
}

// `jpeg` with the picture size in its baseline frame header replaced.
QByteArray WithFrameSize(QByteArray jpeg, quint16 width, quint16 height)
{
    for (const JpegSegment& segment : JpegHeaderSegments(jpeg)) {
        // Only a baseline SOF0 header is rewritten; files with other frame types come back
        // unchanged.
        if (segment.marker == 0xC0) {
            // SOF0 payload: byte 0 precision, bytes 1-2 height, bytes 3-4 width, both big-endian.
            char* payload = jpeg.data() + segment.offset + 4; // precision, height, width
            qToBigEndian(height, payload + 1);
            qToBigEndian(width, payload + 3);
        }
    }
    return jpeg;
}

// Four flat quadrants, so that each one's centre survives JPEG nearly exactly.
QImage Quadrants(QSize size, QImage::Format format)
{
    // Drawn in RGB32 and converted at the end, so the grayscale row gets four grey levels from the
    // same colours.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    painter.fillRect(0, 0, w, h, QColor(200, 30, 30));
    // The right and bottom quadrants take the remainder, so odd sizes are fully covered: a width
    // of 37 splits into 18 and 19.
    painter.fillRect(w, 0, size.width() - w, h, QColor(30, 160, 40));
    painter.fillRect(0, h, w, size.height() - h, QColor(30, 40, 170));
    painter.fillRect(w, h, size.width() - w, size.height() - h, QColor(0x55, 0x55, 0x55));
    painter.end();
    return image.convertToFormat(format);
}

QByteArray EncodeWithQt(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Top quality keeps the flat areas closest to their drawn colour.
    writer.setQuality(100);
    return writer.write(image) ? bytes : QByteArray();
}

} // namespace

class TestJpegDecoder : public QObject {
    Q_OBJECT

private slots:
    void decodesToTheEncodedPixels_data();
    void decodesToTheEncodedPixels();
    void damagedDataGivesAnError_data();
    void damagedDataGivesAnError();
    void hugePictureIsRefusedUnread_data();
    void hugePictureIsRefusedUnread();
};

void TestJpegDecoder::decodesToTheEncodedPixels_data()
{
    QTest::addColumn<QImage>("original");
    // 37 pixels of RGB make rows of 111 bytes that QImage pads to 112.
    QTest::newRow("colour, odd width") << Quadrants(QSize(37, 23), QImage::Format_RGB32);
    QTest::newRow("colour, 200x100") << Quadrants(QSize(200, 100), QImage::Format_RGB32);
    // Quadrants converts to grayscale, so this row exercises the decoder's single-channel path.
    QTest::newRow("grayscale") << Quadrants(QSize(40, 30), QImage::Format_Grayscale8);
}

void TestJpegDecoder::decodesToTheEncodedPixels()
{
    QFETCH(QImage, original);
    // Without a JPEG writer there is nothing to decode, so the row is skipped rather than failed.
    if (!QImageWriter::supportedImageFormats().contains("jpeg"))
        QSKIP("this Qt has no JPEG plugin to encode the test pictures (the Windows build's has none)");
    const QByteArray bytes = EncodeWithQt(original);
    QVERIFY(!bytes.isEmpty());

    const DecodedJpeg decoded = DecodeJpeg(bytes);
    QVERIFY2(decoded.Ok(), qPrintable(decoded.Error));
    QCOMPARE(decoded.Image.size(), original.size());
    const int w = original.width();
    const int h = original.height();
    // Quarter points are the quadrant centres, away from the borders where compression smears
    // colours.
    for (const QPoint at :
         {QPoint(w / 4, h / 4), QPoint(3 * w / 4, h / 4), QPoint(w / 4, 3 * h / 4), QPoint(3 * w / 4, 3 * h / 4)}) {
        const QRgb want = original.pixel(at);
        const QRgb got = decoded.Image.pixel(at);
        // The error is the largest single-channel difference, allowed up to 4.
        const int error =
            qMax(qAbs(qRed(got) - qRed(want)), qMax(qAbs(qGreen(got) - qGreen(want)), qAbs(qBlue(got) - qBlue(want))));
        QVERIFY2(
            error <= 4,
            qPrintable(
                QStringLiteral("at %1,%2: %3 instead of %4").arg(at.x()).arg(at.y()).arg(got, 8, 16).arg(want, 8, 16)));
    }
}

void TestJpegDecoder::damagedDataGivesAnError_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::newRow("empty") << Damage([](QByteArray) { return QByteArray(); });
    QTest::newRow("not a JPEG") << Damage([](QByteArray) { return QByteArray("\x89PNG\r\n\x1a\n0000000000000"); });
    QTest::newRow("cut inside the header") << Damage([](QByteArray jpeg) { return jpeg.left(40); });
    QTest::newRow("cut inside the scan") << Damage([](QByteArray jpeg) { return jpeg.left(jpeg.size() / 2); });
    // Dropping the last two bytes removes the end-of-image marker that ends the file.
    QTest::newRow("end marker missing") << Damage([](QByteArray jpeg) { return jpeg.chopped(2); });
    QTest::newRow("zero width in the frame header")
        << Damage([](QByteArray jpeg) { return WithFrameSize(jpeg, 0, 100); });
    QTest::newRow("end marker inside the scan") << Damage([](QByteArray jpeg) {
        // 200 bytes into the scan: this assumes the face's scan is longer than that, and a marker
        // pair there interrupts the entropy-coded data.
        const qsizetype at = ScanDataStart(jpeg) + 200;
        jpeg[at] = '\xFF';
        jpeg[at + 1] = '\xD9';
        return jpeg;
    });
    QTest::newRow("unknown marker inside the scan") << Damage([](QByteArray jpeg) {
        const qsizetype at = ScanDataStart(jpeg) + 200;
        jpeg[at] = '\xFF';
        jpeg[at + 1] = '\x01';
        return jpeg;
    });
}

void TestJpegDecoder::damagedDataGivesAnError()
{
    QFETCH(Damage, damage);
    const QByteArray face = EmbeddedFace();
    // Checking the undamaged face first ensures a failure below comes from the damage alone.
    QVERIFY(DecodeJpeg(face).Ok());
    QVERIFY(ScanDataStart(face) > 0);

    // The damage is applied to a fresh copy of the good bytes.
    const DecodedJpeg decoded = DecodeJpeg(damage(face));
    QVERIFY(!decoded.Ok());
    QVERIFY(decoded.Image.isNull());
    // The reason is printed to show which check refused each damage.
    qInfo() << decoded.Error;
}

void TestJpegDecoder::hugePictureIsRefusedUnread_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // A 4096 by 4096 picture, plus one row.
    QTest::newRow("one row over the limit") << 4096 << 4097;
    // 65500 is libjpeg's largest accepted dimension, so only the decoder's own limit can refuse
    // it.
    QTest::newRow("largest libjpeg reads") << 65500 << 65500;
}

// The claimed size alone decides, before the scan data (far too short for
// it) is read and before any room is reserved.
void TestJpegDecoder::hugePictureIsRefusedUnread()
{
    QFETCH(int, width);
    QFETCH(int, height);
    // The face's real scan data stays, far too short for the claimed size.
    const DecodedJpeg decoded = DecodeJpeg(WithFrameSize(EmbeddedFace(), quint16(width), quint16(height)));
    QVERIFY(decoded.Image.isNull());
    // Both dimensions appear in the error, width first.
    QCOMPARE(decoded.Error, QStringLiteral("picture of %1x%2 is too large").arg(width).arg(height));
}

QTEST_GUILESS_MAIN(TestJpegDecoder)
#include "tst_jpeg_decoder.moc"
