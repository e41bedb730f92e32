// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_clips.h"

#include <QFile>

#include <algorithm>

namespace {

char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

} // namespace

std::string_view SoundClipName(std::string_view name)
{
    const auto found = std::ranges::find_if(kSoundClipNames,
                                            [name](std::string_view clip) { return EqualIgnoringCase(clip, name); });
    return found == kSoundClipNames.end() ? std::string_view() : *found;
}

QByteArray SoundClipBytes(std::string_view name)
{
    const std::string_view clip = SoundClipName(name);
    if (clip.empty())
        return {};
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(clip.data(), static_cast<qsizetype>(clip.size()))));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
