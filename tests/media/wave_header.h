// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The header fields of a RIFF WAVE file, read independently of any player.
struct WaveHeader {
    QList<QByteArray> chunkOrder; // chunk ids after "WAVE", in file order
    quint32 fmtSize = 0;
    quint16 formatTag = 0;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint32 bytesPerSecond = 0;
    quint16 blockAlign = 0;
    quint16 bitsPerSample = 0;
    quint16 extraSize = 0;
    quint16 samplesPerBlock = 0; // the first extra field, when there is one
    quint32 factSamples = 0;
    quint32 dataSize = 0;
};

// The header of `wav`, or an error text when it is not a well-formed RIFF
// WAVE (wrong magic, a RIFF size that disagrees with the file, a chunk that
// runs past the end, no fmt or data chunk).
struct ParsedWave {
    WaveHeader header;
    QString error;
};
ParsedWave ParseWaveHeader(const QByteArray& wav);
