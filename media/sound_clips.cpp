// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_clips.h"

#include "sound_cue_player.h"

#include <QFile>

#include <algorithm>

static_assert(std::ranges::all_of(kSoundCues,
                                  [](const SoundCueEntry& entry) {
                                      return std::ranges::find(kSoundClipNames, entry.Clip) != kSoundClipNames.end();
                                  }),
              "every cue plays an embedded clip");

QByteArray SoundClipBytes(std::string_view name)
{
    // Only listed names, so no name reaches another resource.
    if (std::ranges::find(kSoundClipNames, name) == kSoundClipNames.end())
        return {};
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name.data(), static_cast<qsizetype>(name.size()))));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
