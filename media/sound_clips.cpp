// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_clips.h"

#include "sound_cue_player.h"

#include <QResource>

#include <algorithm>

static_assert(std::ranges::all_of(kSoundCues,
                                  [](const SoundCueEntry& entry) {
                                      return std::ranges::find(kSoundClipNames, entry.Clip) != kSoundClipNames.end();
                                  }),
              "every cue plays an embedded clip");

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

QByteArray SoundClipBytes(std::string_view name)
{
    // Only listed names, so no name reaches another resource.
    const auto clip = std::ranges::find_if(kSoundClipNames,
                                           [name](std::string_view listed) { return EqualIgnoringCase(listed, name); });
    if (clip == kSoundClipNames.end())
        return {};
    // Not through a QFile: the sound player's thread reads clips, and a
    // QObject made on a thread Qt did not start makes Qt adopt that thread.
    // On Windows Qt then watches for the adopted thread's end from a thread
    // of its own, which tidies up just as the program exits, racing its
    // teardown: the exit crashed (std::bad_alloc) or hung now and then.
    const QResource resource(
        QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(clip->data(), static_cast<qsizetype>(clip->size()))));
    return resource.isValid() ? resource.uncompressedData() : QByteArray();
}
