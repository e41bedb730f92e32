// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the X screen for the end-to-end scripts: one picture of the root
// window, then one line of output per query, in the order asked.
//   at X Y                  colour of a pixel, as rrggbb
//   bounds RRGGBB N         X Y W H of the box round every row of at least N
//                           pixels of that colour in a line ("none" without one)
//   count RRGGBB X Y W H    how many pixels of the box have that colour
//   save FILE               the whole picture as PNG (for a failure's record)
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <initializer_list>

namespace {

bool ToNumbers(const char* const* args, std::initializer_list<int*> numbers)
{
    bool ok = true;
    for (int* number : numbers) {
        bool parsed = false;
        *number = QByteArray(*args++).toInt(&parsed);
        ok = ok && parsed;
    }
    return ok;
}

bool ToColour(const char* text, QRgb& colour)
{
    bool ok = false;
    const uint value = QByteArray(text).toUInt(&ok, 16);
    colour = qRgb(qRed(value), qGreen(value), qBlue(value));
    return ok && qstrlen(text) == 6;
}

QString Bounds(const QImage& image, QRgb colour, int minimumRun)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int run = 0;
        for (int x = 0; x <= image.width(); ++x) {
            if (x < image.width() && line[x] == colour) {
                ++run;
                continue;
            }
            if (run >= minimumRun)
                box |= QRect(x - run, y, run, 1);
            run = 0;
        }
    }
    if (box.isNull())
        return QStringLiteral("none");
    return QStringLiteral("%1 %2 %3 %4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
}

int Count(const QImage& image, QRgb colour, const QRect& box)
{
    int count = 0;
    const QRect inside = box & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

// Answers the query that starts at args[0]; returns how many arguments it
// took, or 0 when they make no query.
int Answer(const QImage& image, const char* const* args, int left)
{
    const QByteArray query(args[0]);
    QRgb colour = 0;
    const bool hasColour = left > 1 && ToColour(args[1], colour);
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    QString line;
    int taken = 0;
    if (query == "at" && left >= 3 && ToNumbers(args + 1, {&x, &y}) && image.rect().contains(x, y)) {
        line = QStringLiteral("%1").arg(image.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        taken = 3;
    } else if (query == "bounds" && hasColour && left >= 3 && ToNumbers(args + 2, {&w}) && w > 0) {
        line = Bounds(image, colour, w);
        taken = 3;
    } else if (query == "count" && hasColour && left >= 6 && ToNumbers(args + 2, {&x, &y, &w, &h})) {
        line = QString::number(Count(image, colour, QRect(x, y, w, h)));
        taken = 6;
    } else if (query == "save" && left >= 2 && image.save(QString::fromLocal8Bit(args[1]), "PNG")) {
        line = QString::fromLocal8Bit(args[1]);
        taken = 2;
    }
    if (taken > 0)
        std::printf("%s\n", qPrintable(line));
    return taken;
}

} // namespace

int main(int argc, char* argv[])
{
    // The X screen, whatever platform the program under test was given.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    const QImage image =
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot read the screen\n", argv[0]);
        return 1;
    }
    for (int i = 1; i < argc;) {
        const int taken = Answer(image, argv + i, argc - i);
        if (taken == 0) {
            std::fprintf(stderr, "%s: cannot answer '%s'\n", argv[0], argv[i]);
            return 2;
        }
        i += taken;
    }
    return 0;
}
