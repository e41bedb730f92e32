#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Lets the desktop find the menu entry's icon and name for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral(TERNAVIK_APP_ID));
    TForm1 form1;
    form1.show();
    return application.exec();
}
