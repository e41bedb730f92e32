// SPDX-License-Identifier: GPL-3.0-or-later

// A bare Qt window with one line edit named by the first argument: what a
// screen reader says when it gets the focus proves that the speech capture
// works, before the program itself is heard through it.
#include <QApplication>
#include <QLineEdit>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QLineEdit edit;
    edit.setAccessibleName(QString::fromUtf8(argv[1]));
    edit.show();
    edit.activateWindow();
    return QApplication::exec();
}
