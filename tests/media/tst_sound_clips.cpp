// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_clips.h"
#include "wave_header.h"

#include <QtTest>

#include <string>

class TestSoundClips : public QObject {
    Q_OBJECT

private slots:
    void clipIsMonoImaAdpcmAt22050_data();
    void clipIsMonoImaAdpcmAt22050();
    void farewellClipEndsWithinItsWait_data();
    void farewellClipEndsWithinItsWait();
    void lookupIgnoresCase_data();
    void lookupIgnoresCase();
};

void TestSoundClips::clipIsMonoImaAdpcmAt22050_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("samples");  // the length the clip should have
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
    QCOMPARE(h.fmtSize, 20u);
    QCOMPARE(h.formatTag, 0x0011);  // IMA ADPCM
    QCOMPARE(h.channels, 1);
    QCOMPARE(h.sampleRate, 22050u);
    QCOMPARE(h.bytesPerSecond, 11100u);
    QCOMPARE(h.blockAlign, 512);
    QCOMPARE(h.bitsPerSample, 4);
    QCOMPARE(h.extraSize, 2);
    QCOMPARE(h.samplesPerBlock, 1017);

    // The data holds just the blocks that the fact count needs.
    const quint32 blocks = (h.factSamples + h.samplesPerBlock - 1) / h.samplesPerBlock;
    QCOMPARE(h.dataSize, blocks * h.blockAlign);
    // Within 50 ms of its length.
    QVERIFY2(qAbs(qint64(h.factSamples) - samples) <= h.sampleRate / 20,
             qPrintable(QStringLiteral("%1 samples").arg(h.factSamples)));
}

void TestSoundClips::farewellClipEndsWithinItsWait_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("waitMs");  // how long the program waits after starting it
    QTest::newRow("VISZLAT") << "Viszlat" << 1300;
    QTest::newRow("ABULINAKVEGE") << "ABulinakVege" << 2500;
}

void TestSoundClips::farewellClipEndsWithinItsWait()
{
    QFETCH(QString, name);
    QFETCH(int, waitMs);
    const WaveHeader h = ParseWaveHeader(SoundClipBytes(name.toStdString())).header;
    QVERIFY(h.sampleRate > 0);
    const double lengthMs = 1000.0 * h.factSamples / h.sampleRate;
    QVERIFY2(lengthMs < waitMs, qPrintable(QStringLiteral("%1 ms").arg(lengthMs)));
}

void TestSoundClips::lookupIgnoresCase_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");  // empty: no clip
    QTest::newRow("as the window says it") << "NaNe" << "NANE";
    QTest::newRow("lower case") << "abulinakvege" << "ABULINAKVEGE";
    QTest::newRow("resource name") << "SZUNET" << "SZUNET";
    QTest::newRow("unknown") << "Bogus" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("prefix of a name") << "NAN" << "";
    QTest::newRow("trailing space") << "NANE " << "";
    QTest::newRow("accented letter") << "Viszlát" << "";
}

void TestSoundClips::lookupIgnoresCase()
{
    QFETCH(QString, asked);
    QFETCH(QString, found);
    const std::string name = asked.toStdString();
    QCOMPARE(QString::fromStdString(std::string(SoundClipName(name))), found);
    QCOMPARE(SoundClipBytes(name).isEmpty(), found.isEmpty());
}

QTEST_GUILESS_MAIN(TestSoundClips)
#include "tst_sound_clips.moc"
