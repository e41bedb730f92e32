// The floor for start-up and memory: a bare Qt Widgets window, frameless
// and centred like the program's, of the size given, filled with one colour
// a probe can look for. Given a text, it also shows it in a label at its
// top left corner, which costs the start of the font system.
#include "bare_window_color.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 && arguments.size() != 4) {
        qWarning("usage: bare_window WIDTH HEIGHT [TEXT]");
        return 2;
    }
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(BareWindowColor));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    if (arguments.size() == 4)
        (new QLabel(arguments[3], &window))->move(10, 10);
    const QSize size(arguments[1].toInt(), arguments[2].toInt());
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, window.screen()->geometry()));
    window.show();
    return application.exec();
}
