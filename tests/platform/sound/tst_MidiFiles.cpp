#include "platform/sound/MidiFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestMidiFiles : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        qputenv("XDG_CACHE_HOME", m_home.path().toLocal8Bit());
        QVERIFY(QDir().mkpath(snd::MidiCacheFolder()));
    }

    void cacheFolderFollowsXdg()
    {
        QCOMPARE(snd::MidiCacheFolder(), m_home.path() + QStringLiteral("/Heftarchiv/midi"));
    }

    void deletion_data()
    {
        QTest::addColumn<QString>("relative"); // below the temporary home, created first
        QTest::addColumn<QString>("named");    // as handed to the routine ("" = the created file)
        QTest::addColumn<QString>("keep");
        QTest::addColumn<bool>("deleted");

        QTest::newRow("copy in the cache") << "Heftarchiv/midi/A-1-1.MID" << "" << "START.MID" << true;
        QTest::newRow("lower-case extension") << "Heftarchiv/midi/b.mid" << "" << "START.MID" << true;
        QTest::newRow("the kept name") << "Heftarchiv/midi/START.MID" << "START.MID" << "START.MID" << false;
        QTest::newRow("full path of a kept tune") << "Heftarchiv/midi/START.MID" << "" << "START.MID" << true;
        QTest::newRow("not a tune") << "Heftarchiv/midi/notes.txt" << "" << "START.MID" << false;
        QTest::newRow("tune outside the cache") << "shipped/START.MID" << "" << "" << false;
        QTest::newRow("stepping out with ..") << "shipped/X.MID" << "@/Heftarchiv/midi/../../shipped/X.MID" << "" << false;
        QTest::newRow("sub-folder of the cache") << "Heftarchiv/midi/sub/C.MID" << "" << "" << false;
    }

    void deletion()
    {
        QFETCH(QString, relative);
        QFETCH(QString, named);
        QFETCH(QString, keep);
        QFETCH(bool, deleted);
        const QString path = m_home.filePath(relative);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("MThd");
        file.close();
        QString name = named.isEmpty() ? path : named;
        name.replace(QStringLiteral("@"), m_home.path());
        QCOMPARE(snd::DeleteHandedOutMidiFile(name, keep), deleted);
        QCOMPARE(QFile::exists(path), !deleted);
        QFile::remove(path);
    }

    void extension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("midi");
        QTest::newRow("MID") << "a/START.MID" << true;
        QTest::newRow("midi") << "x.midi" << true;
        QTest::newRow("wav") << "x.wav" << false;
        QTest::newRow("none") << "MID" << false;
    }

    void extension()
    {
        QFETCH(QString, name);
        QFETCH(bool, midi);
        QCOMPARE(snd::HasMidiExtension(name), midi);
    }

private:
    QTemporaryDir m_home;
};

QTEST_GUILESS_MAIN(TestMidiFiles)
#include "tst_MidiFiles.moc"
