// SPDX-License-Identifier: GPL-3.0-or-later

// draw-pictures MEDIA_DIR: writes pictures/*.jpg, pictures/car.ico and
// icons/ternavik-*.png and icons/ternavik.ico under MEDIA_DIR.
#include "app_icon.h"
#include "car_icon.h"
#include "faces.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Exit code 2 means wrong usage, and 1 means a folder or file could not be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-pictures MEDIA_DIR\n");
        return 2;
    }
    const QDir media(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder already exists.
    if (!media.mkpath("pictures") || !media.mkpath("icons")) {
        std::fprintf(stderr, "cannot create the folders under %s\n", argv[1]);
        return 1;
    }
    // The && stops at the first writer that fails; that writer has already said why on stderr.
    const bool written = WriteFaces(media.filePath("pictures")) && WriteCarIcon(media.filePath("pictures/car.ico")) &&
        WriteAppIcons(media.filePath("icons"));
    return written ? 0 : 1;
}
