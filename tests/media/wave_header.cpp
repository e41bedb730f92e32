// SPDX-License-Identifier: GPL-3.0-or-later

#include "wave_header.h"

namespace {

// Reads `width` bytes at `at` as an unsigned little-endian number, building it from the last byte
// down; bytes 0x22 0x56 give 0x5622, which is 22050.
quint32 Le(const QByteArray& bytes, qsizetype at, int width)
{
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<uchar>(bytes[at + i]);
    return value;
}

} // namespace

ParsedWave ParseWaveHeader(const QByteArray& wav)
{
    ParsedWave parsed;
    WaveHeader& h = parsed.header;
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return {h, QStringLiteral("not RIFF WAVE")};
    // The RIFF size counts everything after its own 8-byte id and size field, so it must be the
    // file size minus 8.
    if (Le(wav, 4, 4) != static_cast<quint32>(wav.size() - 8))
        return {h, QStringLiteral("RIFF size %1 for a file of %2 bytes").arg(Le(wav, 4, 4)).arg(wav.size())};

    qsizetype at = 12;
    // Walks the chunks one 8-byte header at a time; fewer than 8 trailing bytes end the walk
    // without an error.
    while (at + 8 <= wav.size()) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = Le(wav, at + 4, 4);
        const qsizetype body = at + 8;
        if (body + size > wav.size())
            return {h, QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id))};
        // Every chunk id is recorded, even an unknown one or an fmt shorter than 16 bytes; a
        // repeated chunk overwrites the fields an earlier one set.
        h.chunkOrder.append(id);
        if (id == "fmt " && size >= 16) {
            h.fmtSize = size;
            h.formatTag = static_cast<quint16>(Le(wav, body, 2));
            h.channels = static_cast<quint16>(Le(wav, body + 2, 2));
            h.sampleRate = Le(wav, body + 4, 4);
            h.bytesPerSecond = Le(wav, body + 8, 4);
            h.blockAlign = static_cast<quint16>(Le(wav, body + 12, 2));
            h.bitsPerSample = static_cast<quint16>(Le(wav, body + 14, 2));
            // The extra fields are read only when the chunk can hold them, so a plain 16-byte fmt
            // leaves them 0.
            if (size >= 18)
                h.extraSize = static_cast<quint16>(Le(wav, body + 16, 2));
            if (size >= 20 && h.extraSize >= 2)
                h.samplesPerBlock = static_cast<quint16>(Le(wav, body + 18, 2));
        } else if (id == "fact" && size >= 4) {
            h.factSamples = Le(wav, body, 4);
        } else if (id == "data") {
            h.dataSize = size;
        }
        // An odd size skips one pad byte: a 3-byte body moves on to body + 4.
        at = body + size + (size & 1); // chunks are padded to even sizes
    }
    if (!h.chunkOrder.contains("fmt ") || !h.chunkOrder.contains("data"))
        return {h, QStringLiteral("no fmt or no data chunk")};
    return parsed;
}
