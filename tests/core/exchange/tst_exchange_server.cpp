// The change export and the catalogue prices on the Firebird server on loopback.
#include "ExchangeFixture.h"

#include "core/exchange/DBXExportDialog.h"
#include "core/exchange/ExchangePauses.h"
#include "core/exchange/ExportTarget.h"
#include "core/exchange/KatalogPreise.h"
#include "core/schema/CollectionDatabase.h"
#include "core/settings/ProgIni.h"
#include "core/sql/SqlMetadata.h"
#include "core/util/AppError.h"

#include "platform/data/Connection.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/MessageService.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

using namespace exchangetest;

class TestExchangeServer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ownDatabaseRefusedUnderLocalSpellings_data();
    void ownDatabaseRefusedUnderLocalSpellings();
    void exportOnTheServer();

private:
    QString serverPath(const QString &file) const { return m_server.host + u':' + localPath(file); }
    QString localPath(const QString &file) const { return m_server.folder + u'/' + file; }
    fb::ConnectParams serverParams(const QString &file) const
    {
        fb::ConnectParams params = testsupport::embeddedParams(serverPath(file));
        params.password = m_server.password;
        return params;
    }
    void connect(data::SqlConnection &connection, const QString &path) const
    {
        connection.setParams({{QStringLiteral("Database"), path},
                              {QStringLiteral("User_Name"), QStringLiteral("SYSDBA")},
                              {QStringLiteral("Password"), m_server.password},
                              {QStringLiteral("SQLDialect"), QStringLiteral("1")}});
    }

    testsupport::ServerSettings m_server;
    std::unique_ptr<testsupport::TempFolder> m_folder;
    std::unique_ptr<ui::ApplicationObject> m_app;
    QString m_stamp = QString::number(QCoreApplication::applicationPid());
    QStringList m_created;
};

void TestExchangeServer::initTestCase()
{
    const auto server = testsupport::testServer();
    if (!server)
        QSKIP("no test server (scripts/test starts one and sets HEFT_TEST_SERVER)");
    m_server = *server;
    m_app = std::make_unique<ui::ApplicationObject>(QStringLiteral("test"));
    m_folder = std::make_unique<testsupport::TempFolder>();
    QDir::setCurrent(m_folder->dir().path());
    // The exchange logs in with the default administrator password of the settings file.
    const QString ini = m_folder->path(QStringLiteral("skarb.INI"));
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[DATABASEPATH]\nDEFAULTSYSDBAPASSWORD=" + m_server.password.toUtf8() + "\n");
    file.close();
    SetIniFileName(ini);
    exchangePauses() = ExchangePauses{.startRun = 10, .afterCreate = 0, .onClose = 0, .afterDroppedTable = 0,
                                      .katalogExportDone = 0, .katalogImportDone = 0};
}

void TestExchangeServer::cleanupTestCase()
{
    for (const QString &file : m_created) {
        try {
            fb::Attachment::attach(serverParams(file)).dropDatabase();
        } catch (const std::exception &) {
        }
    }
}

void TestExchangeServer::ownDatabaseRefusedUnderLocalSpellings_data()
{
    QTest::addColumn<QString>("dest");
    const QString collection = QStringLiteral("skarb-%1.fdb").arg(m_stamp);
    QTest::newRow("local path") << localPath(collection);
    QTest::newRow("127.0.0.1") << QStringLiteral("127.0.0.1:") + localPath(collection);
    QTest::newRow("dots") << m_server.host + u':' + m_server.folder + QStringLiteral("/./") + collection;
}

void TestExchangeServer::ownDatabaseRefusedUnderLocalSpellings()
{
    QFETCH(QString, dest);
    const QString collection = serverPath(QStringLiteral("skarb-%1.fdb").arg(m_stamp));
    data::SqlConnection connection;
    connect(connection, collection);
    TDBXExportDialog dialog;
    dialog.SetSQLConnection(&connection);
    dialog.SetDestFileName(dest);
    QString message;
    try {
        dialog.Execute();
    } catch (const AppError &e) {
        message = e.message();
    }
    QCOMPARE(message, QStringLiteral("Zirkuläre Datenverbindungen sind nicht erlaubt"));
}

void TestExchangeServer::exportOnTheServer()
{
    const QString collectionFile = QStringLiteral("collection-%1.fdb").arg(m_stamp);
    const QString exportFile = QStringLiteral("export-%1.fdb").arg(m_stamp);
    m_created << collectionFile << exportFile << QStringLiteral("skarbkpexport.fdb");
    {
        fb::Attachment db = CreateCollectionDatabase(serverParams(collectionFile));
        addSerie(db, QStringLiteral("Fix und Foxi"), 1);
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 1, 1, 2.5);
        addHeft(db, QStringLiteral("Fix und Foxi"), 2, 0, 1, 3.5);
    }

    ui::MessageScript script;
    data::SqlConnection connection;
    connect(connection, serverPath(collectionFile));
    TDBXExportDialog dialog;
    dialog.SetSQLConnection(&connection);
    dialog.SetDestFileName(exportFile); // lands beside the collection, on the server
    dialog.SetDfueFilterField(QStringLiteral("EXPORT"));
    dialog.SetVersionsField(QStringLiteral("SATZVERSION"));
    dialog.SetLimitedTblList({"SKARBLOOKUP", "GESCHICHTEN", "HEFTE", "HELDEN", "KUENSTLER", "SERIEN", "ZUBEHOER"});
    QVERIFY(dialog.Execute());
    QCOMPARE(dialog.DestFileName(), serverPath(exportFile));
    QCOMPARE(script.texts(), QStringList());
    {
        fb::Attachment out = fb::Attachment::attach(serverParams(exportFile));
        QCOMPARE(column(out, QStringLiteral("SELECT HEFTNR FROM HEFTE")), QStringList({"1"}));
        fb::Attachment db = fb::Attachment::attach(serverParams(collectionFile));
        QCOMPARE(count(db, QStringLiteral("HEFTE"), QStringLiteral("WHERE EXPORT = 1")), 0);
    }

    // The catalogue prices keep the server in front of the side database's path.
    connection.close();
    ExportKatalogPreise(connection);
    fb::Attachment side = fb::Attachment::attach(serverParams(QStringLiteral("skarbkpexport.fdb")));
    QCOMPARE(count(side, QStringLiteral("HEFTE")), 2);
    QVERIFY(GeneratorExists(side, QStringLiteral("GENKATALOGPREIS")));
}

QTEST_MAIN(TestExchangeServer)
#include "tst_exchange_server.moc"
