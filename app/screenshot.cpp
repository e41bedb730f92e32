// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the main window, as it stands when first shown, to a PNG file.
// Run it with QT_QPA_PLATFORM=offscreen to need no display.
#include "form1/form1.h"

#include "sdl_sound_cue_player.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[])
{
    SdlSoundCuePlayer sounds;
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    TForm1 form1(sounds);
    form1.show();
    QApplication::processEvents();
    if (!form1.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
