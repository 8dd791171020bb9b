#include "core/settings/ProgIni.h"
#include "core/util/DatabaseFiles.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/MessageService.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

class TestDatabaseSize : public QObject
{
    Q_OBJECT

private:
    testsupport::TempFolder m_folder;

private slots:
    void initTestCase() { SetIniFileName(m_folder.path("skarb.INI")); }

    void sizeOfAnEmbeddedDatabase()
    {
        const QString path = m_folder.path("size.fdb");
        qint64 expected = 0;
        {
            fb::Attachment attachment = testsupport::createEmbedded(path);
            testsupport::exec(attachment, "create table T (A integer)");
            expected = attachment.info().sizeInBytes();
        }
        ui::MessageScript script;
        QVERIFY(expected > 0);
        QCOMPARE(GetIBDatabaseSize(path), expected);
        QVERIFY(script.messages().isEmpty());
    }

    void aMissingDatabaseIsReportedAndGivesZero()
    {
        ui::MessageScript script;
        QCOMPARE(GetIBDatabaseSize(m_folder.path("missing.fdb")), qint64(0));
        QCOMPARE(script.messages().size(), 1);
        QCOMPARE(script.messages().front().type, ui::MessageType::Error);
        QVERIFY(!script.texts().front().contains(DefaultSysdbaPassword()));
    }
};

int main(int argc, char **argv)
{
    ui::Application app(argc, argv, QStringLiteral("Heftarchiv"));
    TestDatabaseSize test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DatabaseSize.moc"
