#include "platform/sound/AudioOutput.h"
#include "platform/sound/MidiFiles.h"
#include "platform/sound/Musik.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Plays through SDL's dummy audio driver: the real device code runs, nothing is heard.
class TestMusik : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString m_previousDir;

    QString shipped(const QString &name) const { return QStringLiteral(HEFT_SHIPPED_MIDI_DIR "/") + name; }

    // A copy of a shipped tune at the path.
    void copyTune(const QString &tune, const QString &path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::remove(path);
        QVERIFY(QFile::copy(shipped(tune), path));
    }

    static QString playing()
    {
        return MediaForm() ? MediaForm()->MyMediaPlayer.fileName() : QStringLiteral("<no media form>");
    }

private slots:
    void initTestCase()
    {
        qputenv("SDL_AUDIODRIVER", "dummy");
        snd::SetShippedMidiFolder(QStringLiteral(HEFT_SHIPPED_MIDI_DIR));
        m_previousDir = QDir::currentPath();
        QVERIFY(QDir().mkpath(m_folder.filePath(QStringLiteral("cwd"))));
        QDir::setCurrent(m_folder.filePath(QStringLiteral("cwd")));
    }

    void cleanupTestCase()
    {
        StopMusik();
        QDir::setCurrent(m_previousDir);
    }

    void cleanup() { StopMusik(); }

    void shippedTunesAreMidiFiles_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"START.MID", "SKARBINFO.MID", "SKARBENDE.MID"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void shippedTunesAreMidiFiles()
    {
        QFETCH(QString, name);
        QFile file(shipped(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("MThd"));
        QVERIFY(bytes.contains("MTrk"));
    }

    void lookupOrder_data()
    {
        QTest::addColumn<QStringList>("present"); // files to create: "cwd:NAME", "abs:NAME"
        QTest::addColumn<QString>("argument");    // "@" stands for the temporary folder
        QTest::addColumn<QString>("expected");    // "" = nothing plays

        QTest::newRow("current folder wins over the given path")
            << QStringList{"cwd:SKARBINFO.MID", "abs:SKARBINFO.MID"} << "SKARBINFO.MID" << "@/cwd/SKARBINFO.MID";
        QTest::newRow("given path") << QStringList{"abs:X.MID"} << "@/abs/X.MID" << "@/abs/X.MID";
        QTest::newRow("current folder wins over the shipped tunes")
            << QStringList{"cwd:START.MID"} << "START.MID" << "@/cwd/START.MID";
        QTest::newRow("shipped tunes last") << QStringList{} << "SKARBENDE.MID" << "shipped:SKARBENDE.MID";
        QTest::newRow("nowhere") << QStringList{} << "NIRGENDS.MID" << "";
        QTest::newRow("empty name") << QStringList{} << "" << "";
    }

    void lookupOrder()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, argument);
        QFETCH(QString, expected);
        // The current folder itself stays: only its files go.
        QDir cwd(m_folder.filePath(QStringLiteral("cwd")));
        for (const QString &name : cwd.entryList(QDir::Files))
            cwd.remove(name);
        QDir(m_folder.filePath(QStringLiteral("abs"))).removeRecursively();
        for (const QString &entry : present) {
            const QString folder = entry.section(u':', 0, 0);
            copyTune(QStringLiteral("START.MID"), m_folder.filePath(folder + u'/' + entry.section(u':', 1)));
        }
        argument.replace(u'@', m_folder.path());
        expected.replace(u'@', m_folder.path());
        if (expected.startsWith(QLatin1String("shipped:")))
            expected = shipped(expected.mid(8));

        PlayMidi(argument, false, true);
        // The media form stays even when nothing was found.
        QVERIFY(MediaForm());
        const snd::MediaPlayer &player = MediaForm()->MyMediaPlayer;
        if (expected.isEmpty()) {
            QCOMPARE(player.mode(), snd::MediaMode::NotReady);
        } else {
            QCOMPARE(QFileInfo(player.fileName()).absoluteFilePath(), QFileInfo(expected).absoluteFilePath());
            QCOMPARE(player.mode(), snd::MediaMode::Playing);
        }
    }

    void secondCallKeepsTheMusic()
    {
        PlayMidi(QStringLiteral("START.MID"), false, true);
        TMediaForm *first = MediaForm();
        PlayMidi(QStringLiteral("SKARBENDE.MID"), false, true);
        QCOMPARE(MediaForm(), first);
        QVERIFY(playing().endsWith(QLatin1String("START.MID")));
        // An empty name also blocks later calls until the music is stopped.
        StopMusik();
        PlayMidi(QString(), false, true);
        PlayMidi(QStringLiteral("START.MID"), false, true);
        QCOMPARE(MediaForm()->MyMediaPlayer.mode(), snd::MediaMode::NotReady);
        StopMusik();
        PlayMidi(QStringLiteral("START.MID"), false, true);
        QCOMPARE(MediaForm()->MyMediaPlayer.mode(), snd::MediaMode::Playing);
    }

    void bothFlagsOffStopsAtTheEnd()
    {
        PlayMidi(QStringLiteral("START.MID"), false, false);
        QVERIFY(!MediaForm());
    }

    void stopWithoutMusicDoesNothing()
    {
        QVERIFY(!MediaForm());
        StopMusik();
        QVERIFY(!MediaForm());
    }

    void deviceErrorReachesTheCaller()
    {
        const QString broken = m_folder.filePath(QStringLiteral("cwd/KAPUTT.MID"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no tune in here");
        file.close();
        bool raised = false;
        try {
            PlayMidi(broken, false, true);
        } catch (const snd::MediaError &error) {
            raised = QString::fromUtf8(error.what()).contains(QLatin1String("KAPUTT.MID"));
        }
        QVERIFY(raised);
        // The form stays, with the error noted: the replay timer leaves it alone.
        QVERIFY(MediaForm());
        QVERIFY(MediaForm()->MyMediaPlayer.error() != 0);
        ReplayMidi(&MediaForm()->MyMediaPlayer, shipped(QStringLiteral("START.MID")));
        QCOMPARE(MediaForm()->MyMediaPlayer.mode(), snd::MediaMode::NotReady);
    }

    void replay()
    {
        ReplayMidi(nullptr, QString()); // no player: nothing

        snd::MediaPlayer player;
        ReplayMidi(&player, QString()); // no file: nothing
        QCOMPARE(player.mode(), snd::MediaMode::NotReady);

        // The first replay opens the device itself and marks that in the flag.
        ReplayMidi(&player, shipped(QStringLiteral("SKARBENDE.MID")));
        QCOMPARE(player.mode(), snd::MediaMode::Playing);
        QVERIFY(player.autoOpen());
        QVERIFY(player.fileName().endsWith(QLatin1String("SKARBENDE.MID")));

        // A name that does not exist keeps the current file; a playing tune is left alone.
        ReplayMidi(&player, QStringLiteral("/nowhere/X.MID"));
        QVERIFY(player.fileName().endsWith(QLatin1String("SKARBENDE.MID")));
        QCOMPARE(player.mode(), snd::MediaMode::Playing);

        // At its end it starts again.
        player.stop();
        player.play();
        player.pause();
        QCOMPARE(player.mode(), snd::MediaMode::Paused);
        player.pause();
        QCOMPARE(player.mode(), snd::MediaMode::Playing);
        player.rewind();
        QCOMPARE(player.position(), 0);
        ReplayMidi(&player, QString());
        QCOMPARE(player.mode(), snd::MediaMode::Open);
        player.play();
        player.stop();
        player.play();
        QCOMPARE(player.mode(), snd::MediaMode::Playing);
    }

    void waveResources_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::newRow("MOTOR") << "MOTOR" << 12479;
        QTest::newRow("SCREAM") << "SCREAM" << 8554;
        QTest::newRow("ZISCHEN") << "ZISCHEN" << 1758;
    }

    void waveResources()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), size);
        QVERIFY(bytes.startsWith("RIFF"));
        QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
        const auto u16 = [&](int at) { return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8; };
        QCOMPARE(u16(20), 1);      // PCM
        QCOMPARE(u16(22), 1);      // mono
        QCOMPARE(u16(24), 11025);  // samples per second
        QCOMPARE(u16(34), 8);      // bits
        PlayWaveResource(name, true);
    }

    void unknownWaveIsSilent() { PlayWaveResource(QStringLiteral("GIBTESNICHT"), true); }

    // Last: without a device everything is silent and nothing is raised.
    void noDevice()
    {
        StopMusik();
        snd::AudioOutput::close();
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        PlayMidi(QStringLiteral("START.MID"), false, true);
        QVERIFY(MediaForm());
        QVERIFY(MediaForm()->MyMediaPlayer.isSilent());
        QVERIFY(!snd::AudioOutput::isOpen());
        PlayWaveResource(QStringLiteral("MOTOR"), true);
        ReplayMidi(&MediaForm()->MyMediaPlayer, QString());
        StopMusik();
    }
};

QTEST_GUILESS_MAIN(TestMusik)
#include "tst_Musik.moc"
