#include "skarbmedia/SkarbMedia.h"

#include "platform/sound/MidiFiles.h"
#include "platform/system/ShortString.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class TestSkarbMedia : public QObject
{
    Q_OBJECT

    static QString call(void (*function)(unsigned char *))
    {
        unsigned char buffer[256];
        memset(buffer, 0xAB, sizeof buffer);
        function(buffer);
        return sys::FromShortString(buffer);
    }

    static void touch(const QString &path)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("MThd");
    }

    QTemporaryDir m_home;
    QString m_cache;

private slots:
    // Copies left by earlier runs lie there before the library's first call.
    void initTestCase()
    {
        qputenv("XDG_CACHE_HOME", m_home.path().toLocal8Bit());
        m_cache = snd::MidiCacheFolder();
        // The library looks beside its own file; this test's copy of the folder rule is told the same.
        snd::SetShippedMidiFolder(QFileInfo(QStringLiteral(HEFT_SKARBMEDIA_FILE)).absolutePath()
                                  + QStringLiteral("/../share/heftarchiv/midi"));
        QVERIFY(QDir().mkpath(m_cache));
        touch(m_cache + QStringLiteral("/START-999999999-1.MID"));                   // a process that is gone
        touch(m_cache + QStringLiteral("/START-%1-7.MID").arg(qint64(getpid())));     // our number, an old copy
        touch(m_cache + QStringLiteral("/SKARBINFO-1-3.MID"));                        // a process that runs
        touch(m_cache + QStringLiteral("/notiz.txt"));                                // not a tune
    }

    void firstCallRemovesStaleCopies()
    {
        QCOMPARE(call(GetLastLastMidiFileName), QString());
        QStringList left = QDir(m_cache).entryList(QDir::Files, QDir::Name);
        QCOMPARE(left, (QStringList{"SKARBINFO-1-3.MID", "notiz.txt"}));
    }

    void randomNameIsAFreshCopy()
    {
        const QString name = call(GetRandomMidiFileName);
        QVERIFY2(QFileInfo(name).absolutePath() == m_cache, qPrintable(name));
        QVERIFY(QFileInfo(name).isFile());
        QVERIFY(snd::HasMidiExtension(name));
        QFile copy(name);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QVERIFY(copy.readAll().startsWith("MThd"));
        QCOMPARE(call(GetLastLastMidiFileName), name);
        // Played and deleted by the caller, as the splash does.
        QVERIFY(snd::DeleteHandedOutMidiFile(name, QStringLiteral("START.MID")));
    }

    void nextNamesGoThroughTheTunes()
    {
        const int tunes = int(QDir(snd::ShippedMidiFolder()).entryList({"*.MID"}, QDir::Files).size());
        QVERIFY(tunes >= 3);
        QStringList bases;
        for (int i = 0; i <= tunes; ++i) {
            const QString name = call(GetNextMidFileName);
            QVERIFY(QFileInfo(name).isFile());
            QCOMPARE(call(GetLastLastMidiFileName), name);
            bases.append(QFileInfo(name).completeBaseName().section(u'-', 0, 0));
        }
        QCOMPARE(bases.first(), bases.last()); // round again
        QCOMPARE(QSet<QString>(bases.begin(), bases.end()).size(), tunes);
        // Every copy has a name of its own.
        QCOMPARE(QDir(m_cache).entryList({QStringLiteral("*-%1-*").arg(qint64(getpid()))}, QDir::Files).size(), tunes + 1);
    }

    void exportsExactlyThreeFunctions()
    {
        QProcess nm;
        nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(HEFT_SKARBMEDIA_FILE)});
        if (!nm.waitForFinished(10000) || nm.exitCode() != 0)
            QSKIP("nm is not available");
        QStringList functions;
        for (const QByteArray &line : nm.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() == 3 && parts[1] == "T")
                functions.append(QString::fromLatin1(parts[2]));
        }
        functions.sort();
        QCOMPARE(functions, (QStringList{"GetLastLastMidiFileName", "GetNextMidFileName", "GetRandomMidiFileName"}));
    }
};

QTEST_GUILESS_MAIN(TestSkarbMedia)
#include "tst_SkarbMedia.moc"
