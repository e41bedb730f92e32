// SPDX-License-Identifier: GPL-3.0-or-later

#include "clip_decoder.h"

#include <QtEndian>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// Walks the chunks after the RIFF header and returns the fact chunk's
// sample count (0 without one). Empty when a chunk does not fit in the bytes
// given: SDL reserves a chunk's declared size before it reads the chunk, so
// a few corrupt header bytes could ask for gigabytes.
std::optional<quint32> FactSamplesOfFittingChunks(QByteArrayView wav)
{
    constexpr qsizetype kRiffHeader = 12; // "RIFF", size, "WAVE"
    constexpr qsizetype kChunkHeader = 8; // id, size
    if (wav.size() < kRiffHeader)
        return {};
    quint32 factSamples = 0;
    qsizetype at = kRiffHeader;
    while (wav.size() - at >= kChunkHeader) {
        const quint32 size = qFromLittleEndian<quint32>(wav.data() + at + 4);
        if (size > static_cast<quint64>(wav.size() - at - kChunkHeader))
            return {};
        if (wav.sliced(at, 4) == QByteArrayView("fact") && size >= 4)
            factSamples = qFromLittleEndian<quint32>(wav.data() + at + kChunkHeader);
        at += kChunkHeader + static_cast<qsizetype>(size) + (size & 1); // chunks are padded to even sizes
    }
    return factSamples;
}

} // namespace

std::vector<std::int16_t> DecodeClip(QByteArrayView wav)
{
    const std::optional<quint32> factSamples = FactSamplesOfFittingChunks(wav);
    if (!factSamples)
        return {};
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &format, &buffer, &length) ==
        nullptr)
        return {};
    // SDL decodes the last ADPCM block whole, padding and all, unless a hint
    // tells it otherwise; hints are global, so the cut is made here.
    const Uint64 frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    if (*factSamples > 0)
        length = static_cast<Uint32>(std::min<Uint64>(length, *factSamples * frameBytes));
    if (length == 0) { // SDL gives no buffer then, and there is nothing to play
        SDL_FreeWAV(buffer);
        return {};
    }

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, 1, kClipSampleRate) < 0) {
        SDL_FreeWAV(buffer);
        return {};
    }
    // The conversion works in place and may need len_mult times the room.
    cvt.len = static_cast<int>(length);
    std::vector<Uint8> bytes(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(bytes.data(), buffer, length);
    SDL_FreeWAV(buffer);
    int converted = cvt.len;
    if (cvt.needed) {
        cvt.buf = bytes.data();
        if (SDL_ConvertAudio(&cvt) < 0)
            return {};
        converted = cvt.len_cvt;
    }
    std::vector<std::int16_t> samples(static_cast<std::size_t>(converted) / sizeof(std::int16_t));
    if (!samples.empty()) // an empty vector may have no storage to copy to
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}
