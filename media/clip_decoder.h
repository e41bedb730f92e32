// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <vector>

// The format every clip is played in: mono signed 16-bit at this rate.
inline constexpr int kClipSampleRate = 22050;

// Decodes a WAV file (IMA ADPCM included, through SDL) into mono 16-bit
// samples at kClipSampleRate, converting other formats. The clip ends where
// its fact chunk says, without the padding of the last ADPCM block. Empty
// when the data is not a WAV that SDL reads or is cut short (a chunk claims
// more bytes than follow it).
std::vector<std::int16_t> DecodeClip(QByteArrayView wav);
