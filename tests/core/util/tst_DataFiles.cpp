#include "core/util/AppError.h"
#include "core/util/DataFiles.h"
#include "core/util/SystemInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestDataFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_programDir;
    QString m_dataDir;

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        m_programDir = m_dir.filePath("bin");
        QDir().mkpath(m_programDir);
        qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toLocal8Bit());
        m_dataDir = m_dir.filePath("config/Heftarchiv");
    }

    void commonAppDataDirIsCreatedPrivate()
    {
        QCOMPARE(GetCommonAppDataDir(), m_dataDir + "/");
        QVERIFY(QFileInfo(m_dataDir).isDir());
        QCOMPARE(QFile::permissions(m_dataDir) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
    }

    void dataFileName_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no extension") << "bin/skarb" << "config/Heftarchiv/skarb.INI";
        QTest::newRow("extension replaced") << "bin/skarb.exe" << "config/Heftarchiv/skarb.INI";
        QTest::newRow("dot in folder name") << "bin.d/skarb" << "config/Heftarchiv/skarb.INI";
    }

    void dataFileName()
    {
        QFETCH(QString, program);
        QFETCH(QString, expected);
        QCOMPARE(GetDataFileName(".INI", m_dir.filePath(program)), m_dir.filePath(expected));
    }

    void networkPathStaysBesideTheProgram()
    {
        QCOMPARE(GetDataFileName(".ERR", "//server/share/skarb"), QString("//server/share/skarb.ERR"));
        QVERIFY(!IsNetworkDrive(m_dir.path()));
    }

    void olderSystemKeepsTheFileBesideTheProgram()
    {
        SystemVersion older;
        older.vista = false;
        older.winXP = true;
        ScopedSystemVersion scoped(older);
        QCOMPARE(GetDataFileName(".INI", m_programDir + "/skarb"), m_programDir + "/skarb.INI");
    }

    void oldFileIsMovedOnce()
    {
        writeFile(m_programDir + "/skarb.INI", "[BESITZER]\nOWNER=0001\n");
        const QString name = GetDataFileName(".INI", m_programDir + "/skarb");
        QCOMPARE(name, m_dataDir + "/skarb.INI");
        QCOMPARE(readFile(name), QByteArray("[BESITZER]\nOWNER=0001\n"));
        QVERIFY(!QFile::exists(m_programDir + "/skarb.INI"));
        QCOMPARE(QFile::permissions(name) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
    }

    void bothFilesExistNothingMoves()
    {
        QDir().mkpath(m_dataDir);
        writeFile(m_programDir + "/skarb.INI", "old");
        writeFile(m_dataDir + "/skarb.INI", "new");
        QCOMPARE(GetDataFileName(".INI", m_programDir + "/skarb"), m_dataDir + "/skarb.INI");
        QCOMPARE(readFile(m_programDir + "/skarb.INI"), QByteArray("old"));
        QCOMPARE(readFile(m_dataDir + "/skarb.INI"), QByteArray("new"));
    }

    void failedMoveKeepsTheOldFile()
    {
        // The data folder's parent is a regular file: nothing can be created there, not even by root.
        writeFile(m_dir.filePath("blocker"), "x");
        qputenv("XDG_CONFIG_HOME", m_dir.filePath("blocker").toLocal8Bit());
        writeFile(m_programDir + "/skarb.INI", "old");
        QCOMPARE(GetDataFileName(".INI", m_programDir + "/skarb"), m_programDir + "/skarb.INI");
        QCOMPARE(readFile(m_programDir + "/skarb.INI"), QByteArray("old"));
    }

    void moveFileByStream()
    {
        const QString source = m_dir.filePath("a.txt");
        const QString target = m_dir.filePath("b.txt");
        writeFile(source, "Inhalt");
        QVERIFY(MoveFileByStream(source, target, false));
        QVERIFY(QFile::exists(source));
        QCOMPARE(readFile(target), QByteArray("Inhalt"));
        // An existing target is left alone.
        writeFile(source, "neu");
        QVERIFY(!MoveFileByStream(source, target, true));
        QCOMPARE(readFile(target), QByteArray("Inhalt"));
        QVERIFY(QFile::exists(source));
        QFile::remove(target);
        QVERIFY(MoveFileByStream(source, target, true));
        QVERIFY(!QFile::exists(source));
        QVERIFY_THROWS_EXCEPTION(AppError, MoveFileByStream(m_dir.filePath("missing"), m_dir.filePath("c"), true));
        QVERIFY(!QFile::exists(m_dir.filePath("c")));
    }

    void fileSizeAndVersion()
    {
        writeFile(m_dir.filePath("sized"), QByteArray(1234, 'x'));
        QCOMPARE(FileSizeByName(m_dir.filePath("sized")), qint64(1234));
        QVERIFY_THROWS_EXCEPTION(AppError, FileSizeByName(m_dir.filePath("missing")));
        QCOMPARE(GetFileVersionStr(m_dir.filePath("sized")), QString("0"));
        const QString own = GetFileVersionStr(QCoreApplication::applicationFilePath());
        QVERIFY2(own.count(u'.') == 3, qPrintable(own));
    }

    void tempAndProgramDir()
    {
        QVERIFY(GetTempDir().endsWith(u'/'));
        QCOMPARE(GetProgramDir(), QCoreApplication::applicationDirPath() + "/");
    }
};

QTEST_GUILESS_MAIN(TestDataFiles)
#include "tst_DataFiles.moc"
