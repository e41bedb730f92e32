// SPDX-License-Identifier: GPL-3.0-or-later

#include "clip_decoder.h"
#include "sound_clips.h"
#include "wave_header.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>
#include <QtTest>

#include <string>

namespace {

// A PCM WAV of `frames` frames, every channel holding its own constant.
QByteArray ConstantPcmWav(int rate, int bits, const QList<int>& channelValues, int frames)
{
    // Bytes per frame: stereo at 16 bits gives 2 * 16 / 8 = 4.
    const auto channels = static_cast<quint16>(channelValues.size());
    const auto blockAlign = static_cast<quint16>(channels * bits / 8);
    const quint32 dataSize = blockAlign * static_cast<quint32>(frames);
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts "WAVE" (4), the fmt header and body (8 + 16) and the data header (8),
    // which is 36, plus the samples.
    out << quint32(36 + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    // fmt body: length 16, format 1 (PCM), channels, rate, bytes per second as rate times
    // blockAlign, blockAlign, bits.
    out << quint32(16) << quint16(1) << channels << quint32(rate) << quint32(rate * blockAlign) << blockAlign
        << quint16(bits);
    out.writeRawData("data", 4);
    out << dataSize;
    for (int f = 0; f < frames; ++f) {
        for (const int value : channelValues) {
            // 8-bit samples go out as unsigned bytes; every other width is written as signed
            // 16-bit.
            if (bits == 8)
                out << quint8(value);
            else
                out << qint16(value);
        }
    }
    return wav;
}

// `wav` with the size field of its first `id` chunk set to `size`.
QByteArray WithChunkSize(QByteArray wav, const char* id, quint32 size)
{
    // The search starts at 12 to skip "RIFF", its size and "WAVE". A chunk's size field follows
    // its four-byte id; if the id is absent, the bytes are returned unchanged.
    const qsizetype at = wav.indexOf(id, 12);
    if (at >= 0)
        qToLittleEndian(size, wav.data() + at + 4);
    return wav;
}

} // namespace

class TestClipDecoder : public QObject {
    Q_OBJECT

private slots:
    void embeddedClipEndsAtItsFactCount_data();
    void embeddedClipEndsAtItsFactCount();
    void convertsToMono22050_data();
    void convertsToMono22050();
    void unreadableDataGivesNothing_data();
    void unreadableDataGivesNothing();
};

void TestClipDecoder::embeddedClipEndsAtItsFactCount_data()
{
    QTest::addColumn<QString>("name");
    // One row per embedded clip, named after it.
    for (const std::string_view name : kSoundClipNames)
        QTest::newRow(std::string(name).c_str()) << QString::fromLatin1(name.data(), qsizetype(name.size()));
}

void TestClipDecoder::embeddedClipEndsAtItsFactCount()
{
    QFETCH(QString, name);
    const QByteArray wav = SoundClipBytes(name.toStdString());
    // The fact chunk holds the clip's true sample count, which the decoder must stop at.
    const quint32 factSamples = ParseWaveHeader(wav).header.factSamples;
    QVERIFY(factSamples > 0);
    // Whole ADPCM blocks would give a multiple of 1017 instead.
    QCOMPARE(DecodeClip(wav).size(), size_t(factSamples));
}

void TestClipDecoder::convertsToMono22050_data()
{
    QTest::addColumn<QByteArray>("wav");
    QTest::addColumn<int>("expectedSamples");
    QTest::addColumn<int>("expectedValue");
    QTest::newRow("already mono 22050") << ConstantPcmWav(22050, 16, {1200}, 2205) << 2205 << 1200;
    // 4410 frames at 44100 Hz halve to 2205 at 22050 Hz, and mixing averages the channels: (1000 +
    // 3000) / 2 = 2000.
    QTest::newRow("stereo 44100 mixed down") << ConstantPcmWav(44100, 16, {1000, 3000}, 4410) << 2205 << 2000;
    // Unsigned 8-bit: 128 is zero, each step is 256 in 16 bits.
    QTest::newRow("8-bit 11025") << ConstantPcmWav(11025, 8, {128 + 10}, 1103) << 2206 << 2560;
}

void TestClipDecoder::convertsToMono22050()
{
    QFETCH(QByteArray, wav);
    QFETCH(int, expectedSamples);
    QFETCH(int, expectedValue);
    // The size tolerance is 2% of the expected count; for 2205 samples that is 44.
    const std::vector<std::int16_t> samples = DecodeClip(wav);
    // Resampling may add or drop a few samples at the edges.
    QVERIFY2(qAbs(int(samples.size()) - expectedSamples) <= expectedSamples / 50,
             qPrintable(QString::number(samples.size())));
    // The middle sample is far from the resampled edges; an empty result reads as 0 and fails
    // unless 0 was expected.
    const int middle = samples.empty() ? 0 : samples[samples.size() / 2];
    QVERIFY2(qAbs(middle - expectedValue) <= 16, qPrintable(QString::number(middle)));
}

void TestClipDecoder::unreadableDataGivesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A real clip to cut and corrupt.
    const QByteArray nane = SoundClipBytes("NANE");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a WAV") << QByteArray("OggS") + QByteArray(24, '\0');
    QTest::newRow("headers without data") << nane.left(44);
    QTest::newRow("fmt chunk cut short") << nane.left(30);
    QTest::newRow("cut inside the data") << nane.chopped(100);
    QTest::newRow("empty data chunk") << ConstantPcmWav(22050, 16, {0}, 0);
    // Ten frames at 2,822,400 Hz come to 10 * 22050 / 2822400, about 0.08 samples at 22050 Hz.
    QTest::newRow("less than one sample at 22050") << ConstantPcmWav(2'822'400, 16, {0}, 10);
    // SDL would reserve the claimed gigabytes before finding the data short.
    QTest::newRow("data chunk claims 2 GB") << WithChunkSize(nane, "data", 0x7FFFFFF0);
    // A fmt size far past the end of the file.
    QTest::newRow("fmt chunk claims 4 GB") << WithChunkSize(nane, "fmt ", 0xFFFFFFFF);
}

void TestClipDecoder::unreadableDataGivesNothing()
{
    QFETCH(QByteArray, bytes);
    // An empty vector is the decoder's only answer for unreadable input.
    QVERIFY(DecodeClip(bytes).empty());
}

QTEST_GUILESS_MAIN(TestClipDecoder)
#include "tst_clip_decoder.moc"
