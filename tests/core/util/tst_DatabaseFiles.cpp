#include "core/util/DatabaseFiles.h"
#include "core/util/SystemInfo.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/MessageService.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using ui::MessageButton;

class TestDatabaseFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString makeFile(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("fixture");
        return path;
    }

    // A system that slows down ".gdb" files, as the program's old home did.
    static SystemVersion slowGdbSystem()
    {
        SystemVersion version;
        version.slowsGdbFiles = true;
        return version;
    }

private slots:
    void isLocalDatabasePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("local");
        QTest::newRow("localhost") << "localhost:/data/skarb.fdb" << true;
        QTest::newRow("LOCALHOST any case") << "LocalHost:/nowhere/skarb.fdb" << true;
        QTest::newRow("loopback address") << "127.0.0.1:/data/x.fdb" << true;
        QTest::newRow("other server") << "server:/data/skarb.fdb" << false;
        QTest::newRow("missing local file") << "/does/not/exist.fdb" << false;
    }

    void isLocalDatabasePath()
    {
        QFETCH(QString, path);
        QFETCH(bool, local);
        QCOMPARE(IsLocalDatabasePath(path), local);
    }

    void existingFileIsLocal() { QVERIFY(IsLocalDatabasePath(makeFile("existing.fdb"))); }

    void neverAsksOnThisPlatform()
    {
        ui::MessageScript script;
        const QString path = makeFile("never.gdb");
        QCOMPARE(OfferFdbRename(path), path);
        QCOMPARE(OfferFdbRename("localhost:" + path), "localhost:" + path);
        QVERIFY(script.messages().isEmpty());
        QVERIFY(QFile::exists(path));
    }

    void renamesAfterYes()
    {
        ScopedSystemVersion system(slowGdbSystem());
        ui::MessageScript script;
        script.answer(MessageButton::Yes);
        const QString path = makeFile("renamed.gdb");
        QCOMPARE(OfferFdbRename("LOCALHOST:" + path), "LOCALHOST:" + m_dir.filePath("renamed.fdb"));
        QVERIFY(!QFile::exists(path));
        QVERIFY(QFile::exists(m_dir.filePath("renamed.fdb")));
        QCOMPARE(script.messages().size(), 1);
        QVERIFY(script.texts().front().startsWith(QString::fromUtf8(
            "ACHTUNG!\rWindows VISTA wurde erkannt.\rFür einen schnelleren Datenzugriff sollte\r"
            "die Datenbank umbenannt werden.\rNähere Informationen auf unserer Homepage:\r")));
        QVERIFY(script.texts().front().endsWith(QString::fromUtf8("\rSoll die Änderung jetzt durchgeführt werden?")));
        QCOMPARE(script.messages().front().buttons, MessageButton::Yes | MessageButton::No);
    }

    void keepsThePathOnNo()
    {
        ScopedSystemVersion system(slowGdbSystem());
        ui::MessageScript script;
        script.answer(MessageButton::No);
        const QString path = makeFile("kept.gdb");
        QCOMPARE(OfferFdbRename(path), path);
        QVERIFY(QFile::exists(path));
    }

    void failedRenameIsReported()
    {
        ScopedSystemVersion system(slowGdbSystem());
        ui::MessageScript script;
        script.answer(MessageButton::Yes);
        const QString path = makeFile("taken.gdb");
        makeFile("taken.fdb");
        QCOMPARE(OfferFdbRename(path), path);
        QCOMPARE(script.texts().back(), "Datenbank konnte nicht umbenannt werden!\rAlter Name :" + path
                                            + "\rNeuer Name :" + m_dir.filePath("taken.fdb"));
    }

    void asksOnlyForLocalGdbFiles()
    {
        ScopedSystemVersion system(slowGdbSystem());
        ui::MessageScript script;
        QCOMPARE(OfferFdbRename("server:/data/skarb.gdb"), QString("server:/data/skarb.gdb"));
        const QString fdb = makeFile("already.fdb");
        QCOMPARE(OfferFdbRename(fdb), fdb);
        QVERIFY(script.messages().isEmpty());
    }
};

int main(int argc, char **argv)
{
    ui::Application app(argc, argv, QStringLiteral("Heftarchiv"));
    TestDatabaseFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DatabaseFiles.moc"
