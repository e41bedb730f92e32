// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_clips.h"
#include "wave_header.h"

#include <QtTest>

#include <string>

// Checks the embedded sound clips: each listed clip's WAVE header against one fixed IMA ADPCM
// layout and its length, and which asked names find a clip.
class TestSoundClips : public QObject {
    Q_OBJECT

private slots:
    void clipIsMonoImaAdpcmAt22050_data();
    void clipIsMonoImaAdpcmAt22050();
    void listedClipsAreFoundIgnoringCase_data();
    void listedClipsAreFoundIgnoringCase();
};

void TestSoundClips::clipIsMonoImaAdpcmAt22050_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("samples"); // the length the clip should have
    // At 22050 Hz the tolerance checked below is 22050 / 20 = 1102 samples, so INDULOK passes with
    // a fact count from 16806 to 19010.
    QTest::newRow("INDULOK") << "INDULOK" << 17908;
    QTest::newRow("NANE") << "NANE" << 22817;
    QTest::newRow("NEBOGDOSSMAR") << "NEBOGDOSSMAR" << 24056;
    QTest::newRow("VISZLAT") << "VISZLAT" << 20626;
    QTest::newRow("ABULINAKVEGE") << "ABULINAKVEGE" << 30768;
    QTest::newRow("MIBENSEGITHETUNK") << "MIBENSEGITHETUNK" << 22818;
    QTest::newRow("SAJNALOM") << "SAJNALOM" << 19525;
    QTest::newRow("SZUNET") << "SZUNET" << 41520;
}

void TestSoundClips::clipIsMonoImaAdpcmAt22050()
{
    QFETCH(QString, name);
    QFETCH(int, samples);
    const ParsedWave parsed = ParseWaveHeader(SoundClipBytes(name.toStdString()));
    QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
    const WaveHeader& h = parsed.header;

    QCOMPARE(h.chunkOrder, (QList<QByteArray>{"fmt ", "fact", "data"}));
    // 20 bytes: the 16 common fmt fields, the 2-byte extra size, and the 2-byte samples-per-block
    // field it counts.
    QCOMPARE(h.fmtSize, 20u);
    QCOMPARE(h.formatTag, 0x0011); // IMA ADPCM
    QCOMPARE(h.channels, 1);
    QCOMPARE(h.sampleRate, 22050u);
    // 22050 samples per second fill 22050 / 1017 ≈ 21.68 blocks of 512 bytes, about 11100.6 bytes,
    // stored rounded down.
    QCOMPARE(h.bytesPerSecond, 11100u);
    QCOMPARE(h.blockAlign, 512);
    QCOMPARE(h.bitsPerSample, 4);
    QCOMPARE(h.extraSize, 2);
    // Each 512-byte mono block holds a 4-byte header with one sample, then 508 bytes of 4-bit
    // codes for 1016 more: 1017 in all.
    QCOMPARE(h.samplesPerBlock, 1017);

    // The data holds just the blocks that the fact count needs.
    const quint32 blocks = (h.factSamples + h.samplesPerBlock - 1) / h.samplesPerBlock;
    // Rounds the fact count up to whole blocks; INDULOK's 17908 samples need 18 blocks of 1017, so
    // 9216 data bytes.
    QCOMPARE(h.dataSize, blocks * h.blockAlign);
    // Within 50 ms of its length.
    QVERIFY2(qAbs(qint64(h.factSamples) - samples) <= h.sampleRate / 20,
             qPrintable(QStringLiteral("%1 samples").arg(h.factSamples)));
}

void TestSoundClips::listedClipsAreFoundIgnoringCase_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("found");
    QTest::newRow("resource name") << "SZUNET" << true;
    QTest::newRow("lower case") << "abulinakvege" << true;
    QTest::newRow("mixed case") << "NaNe" << true;
    QTest::newRow("unknown") << "Bogus" << false;
    QTest::newRow("empty") << "" << false;
    // Only the whole name matches: a prefix, a trailing space or a relative path finds nothing.
    QTest::newRow("prefix of a name") << "NAN" << false;
    QTest::newRow("trailing space") << "NANE " << false;
    QTest::newRow("path outside the clips") << "../pictures/exit.jpg" << false;
}

void TestSoundClips::listedClipsAreFoundIgnoringCase()
{
    QFETCH(QString, asked);
    QFETCH(bool, found);
    // An empty byte array counts as not found.
    QCOMPARE(!SoundClipBytes(asked.toStdString()).isEmpty(), found);
}

QTEST_GUILESS_MAIN(TestSoundClips)
#include "tst_sound_clips.moc"
