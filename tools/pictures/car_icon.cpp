// SPDX-License-Identifier: GPL-3.0-or-later

#include "car_icon.h"

#include "icon_file.h"

#include <QRgb>

#include <array>
#include <cstdio>
#include <string_view>

namespace {

constexpr int kSide = 32;

// Drawn pixel by pixel: a 4-bit icon keeps no soft edges, and a hard outline
// is what keeps its transparency mask clean. '.' is transparent, and so is
// every row above and below these.
constexpr int kTopRow = 7;
// clang-format off
constexpr std::array<std::string_view, 19> kCar{{
    "..........DDDDDDDDDDD...........",
    ".........DLLLLLLLLLLLD..........",
    "........DGWWWWWDWWWWWWD.........",
    ".......DGWWWWWWDWWWWWWWD........",
    "......DGGWWWWWWDWWWWWWWWD.......",
    ".....DGGGwwwwwwDwwwwwwwwwD......",
    "..DDDGGGGGGGGGGDGGGGGGGGGGDDDD..",
    ".DLLLLLLLLLLLLLDLLLLLLLLLLLLLLD.",
    ".DRGGGGGGGGGGGGDGGGGGGGGGGGGGYD.",
    ".DRGGGGGGGGGGGGDGGsGGGGGGGGGGYD.",
    ".DGGGGGGGGGGGGGDGGGGGGGGGGGGGGD.",
    ".DGGGKKKKGGGGGGDGGGGGGKKKKGGGGD.",
    ".sGGKKKKKKGGGGGDGGGGGKKKKKKGGGs.",
    ".sGKKKssKKKGGGGGGGGGKKKssKKKGGs.",
    "..DKKsSSsKKDDDDDDDDDKKsSSsKKDD..",
    "...KKsSSsKK.........KKsSSsKK....",
    "...KKKssKKK.........KKKssKKK....",
    "....KKKKKK...........KKKKKK.....",
    ".....KKKK.............KKKK......",
}};
// clang-format on

char PixelKey(int x, int y)
{
    const int row = y - kTopRow;
    return row >= 0 && row < static_cast<int>(kCar.size()) ? kCar[static_cast<size_t>(row)][static_cast<size_t>(x)]
                                                           : '.';
}

struct PaletteEntry {
    char key;
    QRgb colour;
};

// Index 0 is what transparent pixels store: black, so that the AND mask and
// the colour bits together leave the background untouched.
// clang-format off
constexpr std::array<PaletteEntry, 16> kPalette{{
    {'.', 0x000000},
    {'K', 0x1e1e1e}, // tyres
    {'S', 0x7a7a7a}, // hub
    {'s', 0xc8c8c8}, // hub rim, bumpers, handle
    {'D', 0x0a5a1a}, // outline
    {'G', 0x26b043}, // body
    {'L', 0x8ee88f}, // highlight
    {'W', 0xb4defc}, // glass
    {'w', 0x74acd8}, // glass, lower edge
    {'R', 0xe02424}, // tail light
    {'Y', 0xffe24a}, // head light
    {'\0', 0x000000}, {'\0', 0x000000}, {'\0', 0x000000}, {'\0', 0x000000}, {'\0', 0x000000},
}};
// clang-format on

int PaletteIndex(char key)
{
    for (size_t i = 0; i < kPalette.size(); ++i) {
        if (kPalette[i].key == key)
            return static_cast<int>(i);
    }
    std::fprintf(stderr, "car: no palette entry for '%c'\n", key);
    return 0;
}

} // namespace

bool WriteCarIcon(const QString& path)
{
    constexpr quint32 kHeaderBytes = 40;
    constexpr quint32 kPaletteBytes = 16 * 4;
    constexpr quint32 kColourRowBytes = kSide / 2; // 4 bits a pixel, already a multiple of 4
    constexpr quint32 kMaskRowBytes = 4;           // 1 bit a pixel, padded to 4 bytes
    constexpr quint32 kImageBytes = kHeaderBytes + kPaletteBytes + (kColourRowBytes + kMaskRowBytes) * kSide;
    constexpr quint32 kDirectoryBytes = 6 + 16;

    IconFile file(path);
    if (!file.IsOpen())
        return false;
    QDataStream& out = file.Out();

    // clang-format off
    out << quint16(0) << quint16(1) << quint16(1);                            // icon directory, one image
    out << quint8(kSide) << quint8(kSide) << quint8(16) << quint8(0)          // width, height, colours
        << quint16(1) << quint16(4) << kImageBytes << kDirectoryBytes;        // planes, bits, size, offset

    // The bitmap header counts the colour rows and the mask rows together.
    out << kHeaderBytes << qint32(kSide) << qint32(2 * kSide) << quint16(1) << quint16(4)
        << quint32(0) << (kColourRowBytes + kMaskRowBytes) * kSide << qint32(0) << qint32(0)
        << quint32(16) << quint32(0);
    // clang-format on
    for (const PaletteEntry& entry : kPalette)
        out << quint8(qBlue(entry.colour)) << quint8(qGreen(entry.colour)) << quint8(qRed(entry.colour)) << quint8(0);

    // Both bitmaps run bottom-up.
    for (int y = kSide - 1; y >= 0; --y) {
        for (int x = 0; x < kSide; x += 2)
            out << quint8(PaletteIndex(PixelKey(x, y)) << 4 | PaletteIndex(PixelKey(x + 1, y)));
    }
    for (int y = kSide - 1; y >= 0; --y) {
        quint32 row = 0;
        for (int x = 0; x < kSide; ++x) {
            if (PixelKey(x, y) == '.')
                row |= 0x80000000u >> x;
        }
        out << quint8(row >> 24) << quint8(row >> 16) << quint8(row >> 8) << quint8(row);
    }
    return file.Finish();
}
