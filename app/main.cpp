// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1/form1.h"

#include "sdl_sound_cue_player.h"

#include <QApplication>

#ifdef Q_OS_WIN
#include "running_mutex.h"
#endif

int main(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    HoldRunningMutex();
#endif
    // Qt 6.4 joins the accessibility bus only if a screen reader was on when
    // the program started, and never looks again; always joining lets one
    // started later find the window.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // Before the application: the player must start before Qt's threads do.
    SdlSoundCuePlayer sounds;
    QApplication application(argc, argv);
    // Lets the desktop find the menu entry's icon and name for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral(TERNAVIK_APP_ID));
    TForm1 form1(sounds);
    form1.show();
    return application.exec();
}
