#include "clip_decoder.h"

#include <SDL.h>

#include <cstring>

std::vector<std::int16_t> DecodeClip(QByteArrayView wav)
{
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &format, &buffer, &length)
        == nullptr)
        return {};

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
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}
