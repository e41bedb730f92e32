// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <array>
#include <string_view>

// The embedded speech clips, named as their resources :/sounds/NAME.wav.
inline constexpr std::array<std::string_view, 8> kSoundClipNames{
    "INDULOK", "NANE", "NEBOGDOSSMAR", "VISZLAT", "ABULINAKVEGE", "MIBENSEGITHETUNK", "SAJNALOM", "SZUNET",
};

// The complete WAV file of the clip called `name` (one of kSoundClipNames),
// ignoring case ("NaNe" is NANE); empty when there is no such clip.
QByteArray SoundClipBytes(std::string_view name);
