// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up and memory: a bare Qt Widgets window, frameless
// and centred like the program's, of the size given, filled with one colour
// a probe can look for. Given a text, it also shows it in a label at its
// top left corner, which costs the start of the font system. With --scroll
// the text moves on by one character every 100 ms and the window title
// follows it: the floor for the idle cost of a scrolling title.
#include "bare_window_color.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool scroll = arguments.size() == 5 && arguments[4] == QStringLiteral("--scroll");
    if (arguments.size() < 3 || arguments.size() > 5 || (arguments.size() == 5 && !scroll)) {
        qWarning("usage: bare_window WIDTH HEIGHT [TEXT [--scroll]]");
        return 2;
    }
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kBareWindowColor));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    QTimer ticks;
    if (arguments.size() >= 4) {
        auto* label = new QLabel(arguments[3], &window);
        label->move(10, 10);
        QObject::connect(&ticks, &QTimer::timeout, label, [label, &window] {
            const QString text = label->text();
            label->setText(text.mid(1) + text.left(1));
            window.setWindowTitle(label->text());
        });
    }
    if (scroll)
        ticks.start(100);
    const QSize size(arguments[1].toInt(), arguments[2].toInt());
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, window.screen()->geometry()));
    window.show();
    return application.exec();
}
