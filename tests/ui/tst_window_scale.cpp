// SPDX-License-Identifier: GPL-3.0-or-later

// The window at a desktop scale of 2 against scale 1. Qt reads the scale
// once at start-up, so the test runs itself again under QT_SCALE_FACTOR=2
// to render the second picture.
#include "form1_fixture.h"
#include "widgets/click_label.h"

#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

constexpr char kRenderOption[] = "--render-to";

// The window as it stands once shown, with the problem 2 + 3: cars on both sides.
QImage RenderWindow()
{
    Form1Fixture fixture;
    fixture.Random().Queue({4, 2});
    // The two pictures are taken seconds apart on a busy machine: with the
    // ticks stopped and the caret steady, both show the same moment.
    fixture.Ui().SzovegMozogTimer->stop();
    fixture.Ui().MennyiIdoTimer->stop();
    QApplication::setCursorFlashTime(0);
    if (!fixture.ShowActive())
        return {};
    QCoreApplication::processEvents();
    return fixture.Form().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int Difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The share of a text's pixels that lie on its letters' soft edges: about
// halved when the letters are drawn at twice the resolution.
double EdgeShare(const QImage& image, const QRect& rect, QRgb ground, QRgb ink)
{
    int inked = 0;
    int edge = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (Difference(pixel, ground) <= 8)
                continue;
            ++inked;
            if (Difference(pixel, ink) > 8)
                ++edge;
        }
    }
    return inked == 0 ? 1.0 : double(edge) / inked;
}

// The smallest rectangle inside `rect` holding everything that is not the
// bare window colour.
QRect InkBounds(const QImage& image, const QRect& rect)
{
    QRect bounds;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (Difference(image.pixel(x, y), 0xFF555555) > 40)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QRect Twice(const QRect& rect)
{
    return {rect.topLeft() * 2, rect.size() * 2};
}

} // namespace

class TestWindowScale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_single = RenderWindow();
        QVERIFY(!m_single.isNull());
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("scale2.png"));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kRenderOption), path});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(m_double.load(path));
        m_double = m_double.convertToFormat(QImage::Format_RGB32);
        // A fresh window for the control rectangles below.
        m_fixture = std::make_unique<Form1Fixture>();
        m_fixture->Random().Queue({4, 2});
        QVERIFY(m_fixture->ShowActive());
    }
    void cleanupTestCase() { m_fixture.reset(); }

    void windowIsTwiceAsLarge() { QCOMPARE(m_double.size(), m_single.size() * 2); }

    // Every control's drawing lies where it lay, twice as far from the
    // corner and twice as large, so nothing moved, overlaps or is cut that
    // is not so at scale 1. Letters are hinted for their size, so their
    // extent may differ by a few pixels; a misplaced or clipped
    // control is off by far more.
    void controlsKeepTheirPlace_data()
    {
        QTest::addColumn<QRect>("rect");
        for (const QWidget* control : m_fixture->Form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isVisible())
                QTest::newRow(qPrintable(control->objectName())) << control->geometry();
        }
    }
    void controlsKeepTheirPlace()
    {
        QFETCH(QRect, rect);
        const QRect single = InkBounds(m_single, rect & m_single.rect());
        const QRect doubled = InkBounds(m_double, Twice(rect) & m_double.rect());
        QVERIFY(!single.isEmpty());
        const QRect halved(doubled.topLeft() / 2, doubled.size() / 2);
        for (const int edge : {halved.left() - single.left(), halved.top() - single.top(),
                               halved.right() - single.right(), halved.bottom() - single.bottom()})
            QVERIFY2(std::abs(edge) <= 3,
                     qPrintable(QStringLiteral("scale 1 %1,%2 %3x%4, scale 2 halved %5,%6 %7x%8")
                                    .arg(single.x())
                                    .arg(single.y())
                                    .arg(single.width())
                                    .arg(single.height())
                                    .arg(halved.x())
                                    .arg(halved.y())
                                    .arg(halved.width())
                                    .arg(halved.height())));
    }

    // The cars are pixel art: each pixel becomes a sharp 2x2 block.
    void carsStayPixelSharp_data()
    {
        QTest::addColumn<QPoint>("corner");
        const Form1Controls& ui = m_fixture->Ui();
        for (const ClickLabel* car : {ui.Kep[0], ui.Kep[1], ui.Image[0], ui.Image[2]})
            QTest::newRow(qPrintable(car->objectName())) << car->pos();
    }
    void carsStayPixelSharp()
    {
        QFETCH(QPoint, corner);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QPoint small = corner + QPoint(x, y);
                for (int d = 0; d < 4; ++d) {
                    const QPoint large = small * 2 + QPoint(d % 2, d / 2);
                    if (m_double.pixel(large) != m_single.pixel(small))
                        QFAIL(qPrintable(QStringLiteral("car pixel %1,%2 blurred").arg(x).arg(y)));
                }
            }
        }
    }

    // Text is drawn at the finer resolution, not enlarged from scale 1.
    void textIsSharp_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRgb>("ink");
        QTest::newRow("big figures") << "ElsoTag" << QRgb(0xFFFFFFFF);
        QTest::newRow("second term") << "MasodikTag" << QRgb(0xFFFFFFFF);
        QTest::newRow("counter caption") << "Label3" << QRgb(0xFFFF00FF);
        QTest::newRow("clock") << "Miota" << QRgb(0xFF00FF00);
    }
    void textIsSharp()
    {
        QFETCH(QString, name);
        QFETCH(QRgb, ink);
        const QRect rect = m_fixture->Form().findChild<QWidget*>(name)->geometry();
        constexpr QRgb ground = 0xFF555555;
        const double single = EdgeShare(m_single, rect, ground, ink);
        const double doubled = EdgeShare(m_double, Twice(rect), ground, ink);
        // Text enlarged from scale 1 keeps its share (or, smoothed, grows it);
        // drawn afresh it drops, to about half, or three quarters with a hinted
        // face whose upright strokes sit on whole pixels (Wine's stand-in for Arial).
        QVERIFY2(doubled < single * 0.85, qPrintable(QStringLiteral("%1 -> %2").arg(single).arg(doubled)));
    }

private:
    QImage m_single;
    QImage m_double;
    QTemporaryDir m_dir;
    std::unique_ptr<Form1Fixture> m_fixture;
};

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], kRenderOption) == 0) {
        QApplication application(argc, argv);
        const QImage image = RenderWindow();
        if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
            std::fprintf(stderr, "cannot render the window to %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    QApplication application(argc, argv);
    TestWindowScale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_scale.moc"
