// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "sdl_sound_cue_player.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Lets the desktop find the menu entry's icon and name for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral(TERNAVIK_APP_ID));
    SdlSoundCuePlayer sounds;
    TForm1 form1(sounds);
    form1.show();
    return application.exec();
}
