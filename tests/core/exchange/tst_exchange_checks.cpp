#include "core/errorlog/AppExceptionDBX.h"
#include "core/exchange/DBXExportDialog.h"
#include "core/exchange/ExchangePauses.h"
#include "core/exchange/ExportProgressForm.h"
#include "core/exchange/ExportSwitches.h"
#include "core/exchange/ExportTarget.h"
#include "core/exchange/KatalogPreise.h"
#include "core/util/AppError.h"

#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/widgets/ApplicationObject.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QSysInfo>
#include <QTest>
#include <QTimer>

#include <unistd.h>

namespace {

QString messageOf(const std::function<void()> &work)
{
    try {
        work();
    } catch (const AppError &e) {
        return e.message();
    }
    return {};
}

const QString circular = QStringLiteral("Zirkuläre Datenverbindungen sind nicht erlaubt");

} // namespace

class TestExchangeChecks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void sevenChecks_data();
    void sevenChecks();
    void sixCharacterNamePassesTheChecks();
    void settingAnotherConnectionWhileOpenIsRefused();

    void nameCompletion_data();
    void nameCompletion();
    void executeKeepsTheCompletedName();

    void ownDatabaseUnderAnotherSpelling_data();
    void ownDatabaseUnderAnotherSpelling();
    void otherDatabasesPass_data();
    void otherDatabasesPass();
    void serverPathsAreCanonical_data();
    void serverPathsAreCanonical();

    void switches_data();
    void switches();
    void progressLabels_data();
    void progressLabels();
    void titleInTestMode();
    void serviceModeOnlyLogs();

    void katalogDates();
    void katalogProgressText_data();
    void katalogProgressText();
    void katalogDatabasePath_data();
    void katalogDatabasePath();

private:
    std::unique_ptr<testsupport::TempFolder> m_folder;
    std::unique_ptr<ui::ApplicationObject> m_app;
    QString m_collection;
};

void TestExchangeChecks::initTestCase()
{
    m_app = std::make_unique<ui::ApplicationObject>(QStringLiteral("test"));
    m_folder = std::make_unique<testsupport::TempFolder>();
    m_collection = m_folder->path(QStringLiteral("skarb.fdb"));
    QFile file(m_collection);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not read by these tests");
    file.close();
    QDir::setCurrent(m_folder->dir().path());
}

void TestExchangeChecks::sevenChecks_data()
{
    QTest::addColumn<bool>("withConnection");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("dest");
    QTest::addColumn<QString>("message");

    const QString invalid = QStringLiteral("Ungültiger Dateiname - ");
    QTest::newRow("1 no connection") << false << "/db/skarb.fdb" << "x.fdb"
                                     << "dbExpress Fehler: Verbindung nicht gefunden, Fehlermeldung kann nicht "
                                        "ermittelt werden";
    QTest::newRow("2 no source path") << true << "" << "x.fdb"
                                      << "Fehlender Wert für Parameter 'SourceDBFile-Database'";
    QTest::newRow("3 no destination") << true << "/db/skarb.fdb" << ""
                                      << "Fehlender Wert für Parameter 'DestFileName-Database'";
    QTest::newRow("4 wrong extension") << true << "/db/skarb.fdb" << "export.txt"
                                       << invalid + "export.txt - Die Extension muß *.GDB, *.IB oder *.FDB lauten.";
    QTest::newRow("4 no extension") << true << "/db/skarb.fdb" << "/db.fdb/export"
                                    << invalid + "/db.fdb/export - Die Extension muß *.GDB, *.IB oder *.FDB lauten.";
    QTest::newRow("5 four characters") << true << "/db/skarb.fdb" << "a.ib" << invalid + "a.ib - für den ExportFilename";
    QTest::newRow("6 wildcard") << true << "/db/skarb.fdb" << "/db/*.gdb" << invalid + "/db/*.gdb - für den ExportFilename";
    QTest::newRow("7 same path") << true << "/db/skarb.fdb" << "/db/skarb.fdb" << circular;
}

void TestExchangeChecks::sevenChecks()
{
    QFETCH(bool, withConnection);
    QFETCH(QString, source);
    QFETCH(QString, dest);
    QFETCH(QString, message);

    data::SqlConnection connection;
    connection.setParam(QStringLiteral("Database"), source);
    TDBXExportDialog dialog;
    if (withConnection)
        dialog.SetSQLConnection(&connection);
    dialog.SetDestFileName(dest);
    QCOMPARE(messageOf([&] { dialog.Execute(); }), message);
    // Nothing ran: the name was not completed either.
    QCOMPARE(dialog.DestFileName(), dest);
}

void TestExchangeChecks::sixCharacterNamePassesTheChecks()
{
    QCOMPARE(messageOf([] { CheckExportFileNames(QStringLiteral("/db/skarb.fdb"), QStringLiteral("abc.IB")); }),
             QString());
    QCOMPARE(messageOf([] { CheckExportFileNames(QStringLiteral("/db/skarb.fdb"), QStringLiteral("ex.GdB")); }),
             QString());
}

void TestExchangeChecks::settingAnotherConnectionWhileOpenIsRefused()
{
    const QString path = m_folder->path(QStringLiteral("open.fdb"));
    fb::Attachment created = testsupport::createEmbedded(path);
    created.detach();
    data::SqlConnection first;
    first.setParam(QStringLiteral("Database"), path);
    first.open();
    data::SqlConnection second;
    TDBXExportDialog dialog;
    dialog.SetSQLConnection(&first);
    QVERIFY_THROWS_EXCEPTION(data::DatabaseError, dialog.SetSQLConnection(&second));
    QCOMPARE(dialog.SQLConnection(), &first);
    first.close();
    dialog.SetSQLConnection(&second);
    QCOMPARE(dialog.SQLConnection(), &second);
}

void TestExchangeChecks::nameCompletion_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("dest");
    QTest::addColumn<QString>("completed");
    QTest::newRow("bare name") << "/data/skarb.fdb" << "skarbexport.fdb" << "/data/skarbexport.fdb";
    QTest::newRow("relative folder") << "/data/skarb.fdb" << "aus/x.fdb" << "/data/aus/x.fdb";
    QTest::newRow("absolute path") << "/data/skarb.fdb" << "/abs/x.fdb" << "/abs/x.fdb";
    QTest::newRow("server path") << "/data/skarb.fdb" << "srv:/x.fdb" << "srv:/x.fdb";
    QTest::newRow("drive letter") << "/data/skarb.fdb" << "C:\\x.fdb" << "C:\\x.fdb";
    QTest::newRow("UNC") << "/data/skarb.fdb" << "\\\\srv\\x.fdb" << "\\\\srv\\x.fdb";
    QTest::newRow("source on a server") << "srv:/data/skarb.fdb" << "x.fdb" << "srv:/data/x.fdb";
    QTest::newRow("source on a Windows server") << "srv:C:\\db\\skarb.fdb" << "x.fdb" << "srv:C:\\db\\x.fdb";
    QTest::newRow("source without folder") << "skarb.fdb" << "x.fdb" << "x.fdb";
}

void TestExchangeChecks::nameCompletion()
{
    QFETCH(QString, source);
    QFETCH(QString, dest);
    QFETCH(QString, completed);
    QCOMPARE(CompleteDestFileName(source, dest), completed);
}

void TestExchangeChecks::executeKeepsTheCompletedName()
{
    // The bare name completes to the collection itself and is refused before anything runs.
    data::SqlConnection connection;
    connection.setParam(QStringLiteral("Database"), m_collection);
    TDBXExportDialog dialog;
    dialog.SetSQLConnection(&connection);
    dialog.SetDestFileName(QStringLiteral("skarb.fdb"));
    QCOMPARE(messageOf([&] { dialog.Execute(); }), circular);
    QCOMPARE(dialog.DestFileName(), m_collection);
}

void TestExchangeChecks::ownDatabaseUnderAnotherSpelling_data()
{
    QTest::addColumn<QString>("dest");
    const QString folder = m_folder->dir().path();
    QVERIFY(QFile::link(m_collection, m_folder->path(QStringLiteral("link.fdb"))));
    QVERIFY(::link(QFile::encodeName(m_collection).constData(),
                   QFile::encodeName(m_folder->path(QStringLiteral("hard.fdb"))).constData())
            == 0);
    QVERIFY(QFile::link(folder, m_folder->path(QStringLiteral("folderlink"))));

    QTest::newRow("bare name") << QStringLiteral("skarb.fdb");
    QTest::newRow("localhost") << QStringLiteral("localhost:") + m_collection;
    QTest::newRow("LOCALHOST with port") << QStringLiteral("LOCALHOST/3050:") + m_collection;
    QTest::newRow("127.0.0.1") << QStringLiteral("127.0.0.1:") + m_collection;
    QTest::newRow("machine name") << QSysInfo::machineHostName() + u':' + m_collection;
    QTest::newRow("symbolic link") << m_folder->path(QStringLiteral("link.fdb"));
    QTest::newRow("hard link") << m_folder->path(QStringLiteral("hard.fdb"));
    QTest::newRow("linked folder") << m_folder->path(QStringLiteral("folderlink/skarb.fdb"));
    QTest::newRow("dots") << folder + QStringLiteral("/./sub/../skarb.fdb");
    QTest::newRow("double slash") << folder + QStringLiteral("//skarb.fdb");
    QTest::newRow("localhost and link") << QStringLiteral("localhost:") + m_folder->path(QStringLiteral("link.fdb"));
}

void TestExchangeChecks::ownDatabaseUnderAnotherSpelling()
{
    QFETCH(QString, dest);
    const QString completed = CompleteDestFileName(m_collection, dest);
    QCOMPARE(messageOf([&] { RequireDifferentDatabases(m_collection, completed); }), circular);
    // The same holds with the roles exchanged (an import from the collection).
    QCOMPARE(messageOf([&] { RequireDifferentDatabases(completed, m_collection); }), circular);
}

void TestExchangeChecks::otherDatabasesPass_data()
{
    QTest::addColumn<QString>("dest");
    QTest::newRow("other file") << m_folder->path(QStringLiteral("skarbexport.fdb"));
    QTest::newRow("other server") << QStringLiteral("backup:") + m_collection;
    QTest::newRow("missing folder") << QStringLiteral("/nowhere/skarb.fdb");
}

void TestExchangeChecks::otherDatabasesPass()
{
    QFETCH(QString, dest);
    QCOMPARE(messageOf([&] { RequireDifferentDatabases(m_collection, dest); }), QString());
}

void TestExchangeChecks::serverPathsAreCanonical_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("server name case") << "SRV:/data/x.fdb" << "srv:/data/x.fdb" << true;
    QTest::newRow("server path dots") << "srv:/data/./x.fdb" << "srv:/data/x.fdb" << true;
    QTest::newRow("other server") << "srv:/data/x.fdb" << "srv2:/data/x.fdb" << false;
    QTest::newRow("local alias") << "localhost:skarb" << "LOCALHOST:skarb" << true;
    QTest::newRow("alias and file") << "localhost:skarb" << "/skarb" << false;
}

void TestExchangeChecks::serverPathsAreCanonical()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(DatabaseIdentity(a) == DatabaseIdentity(b), same);
}

void TestExchangeChecks::switches_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("service");
    QTest::addColumn<bool>("testMode");
    QTest::newRow("none") << QStringList{"skarb"} << false << false;
    QTest::newRow("dash and slash") << QStringList{"skarb", "-service", "/Nu"} << true << true;
    QTest::newRow("program name is no switch") << QStringList{"/SERVICE"} << false << false;
    QTest::newRow("no prefix") << QStringList{"skarb", "SERVICE", "NU"} << false << false;
    QTest::newRow("longer word") << QStringList{"skarb", "-NUX"} << false << false;
}

void TestExchangeChecks::switches()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, service);
    QFETCH(bool, testMode);
    const ExportSwitches parsed = ParseExportSwitches(arguments);
    QCOMPARE(parsed.service, service);
    QCOMPARE(parsed.testMode, testMode);
}

void TestExchangeChecks::progressLabels_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("percent");
    QTest::newRow("start") << 0 << 0 << "Prozent 0";
    QTest::newRow("half down to even") << 1 << 8 << "Prozent 12";
    QTest::newRow("half up to even") << 3 << 8 << "Prozent 38";
    QTest::newRow("third") << 1 << 3 << "Prozent 33";
    QTest::newRow("all") << 7 << 7 << "Prozent 100";
}

void TestExchangeChecks::progressLabels()
{
    QFETCH(int, current);
    QFETCH(int, total);
    QFETCH(QString, percent);
    TVDBXEXPORT form(nullptr, ExportRunSettings{}, QStringLiteral("Skarb-Änderungsexport"));
    QCOMPARE(form.LblDFUE->text(), QStringLiteral("DFÜ-Kennz."));
    form.ExportProgress(current, total, QStringLiteral("HEFTE"));
    QCOMPARE(form.LblTabellenName->text(), QStringLiteral("Tabelle: HEFTE"));
    QCOMPARE(form.LBLAnzDatenSaetze->text(), QStringLiteral("Anzahldatensätze: %1").arg(total));
    QCOMPARE(form.LblAktuellerDatensatz->text(), QStringLiteral("Aktuell: %1").arg(current));
    QCOMPARE(form.LblDFUE->text(), QStringLiteral("DFÜ-Kennz. Ja"));
    QCOMPARE(form.ProzentLabel->text(), percent);
    QCOMPARE(form.ProgressBar->value(), current);
    QCOMPARE(form.ProgressBar->maximum(), total);
}

void TestExchangeChecks::titleInTestMode()
{
    exchangePauses().startRun = 60000; // the run must not start here
    SetExportSwitches(ExportSwitches{.service = false, .testMode = true});
    TVDBXEXPORT form(nullptr, ExportRunSettings{}, QStringLiteral("Skarb-Änderungsexport"));
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("Skarb-Änderungsexport - Testmodus [ohne Update]"));
    QVERIFY(form.ProgTimer->isActive());
    form.ProgTimer->stop();
    SetExportSwitches(ExportSwitches{});
}

void TestExchangeChecks::serviceModeOnlyLogs()
{
    SetExportSwitches(ExportSwitches{.service = true, .testMode = false});
    TVDBXEXPORT form(nullptr, ExportRunSettings{}, QStringLiteral("Skarb-Änderungsexport"));
    QVERIFY(!form.AppException1->ShowExcep());
    QCOMPARE(form.AppException1->ErrorLog(),
             QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".ERR"));
    // While the window exists its component takes the errors.
    QCOMPARE(m_app->exceptionHandler(), form.AppException1);
    SetExportSwitches(ExportSwitches{});
    TVDBXEXPORT shown(nullptr, ExportRunSettings{}, QStringLiteral("x"));
    QVERIFY(shown.AppException1->ShowExcep());
}

void TestExchangeChecks::katalogDates()
{
    SetKatalogToday(QDate(2012, 3, 5));
    QCOMPARE(TodayAsKatalogDate(), 20120305);
    QCOMPARE(KatalogDateText(20120305), QStringLiteral("05.03.2012"));
    SetKatalogToday(QDate(1999, 12, 31));
    QCOMPARE(TodayAsKatalogDate(), 19991231);
    SetKatalogToday(QDate());
    QCOMPARE(TodayAsKatalogDate(), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toInt());
}

void TestExchangeChecks::katalogProgressText_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << 0 << 1234 << "Import Katalogpreise Tabelle: HEFTE  Bitte warten...";
    QTest::newRow("padded") << 7 << 1234 << "Import Katalogpreise Tabelle: HEFTE  Status: 0007 / 1234";
    QTest::newRow("last") << 1234 << 1234 << "Import Katalogpreise Tabelle: HEFTE  Status: 1234 / 1234";
}

void TestExchangeChecks::katalogProgressText()
{
    QFETCH(int, current);
    QFETCH(int, total);
    QFETCH(QString, text);
    QCOMPARE(KatalogProgressText(QStringLiteral("Import"), current, total, QStringLiteral("HEFTE")), text);
}

void TestExchangeChecks::katalogDatabasePath_data()
{
    QTest::addColumn<QString>("collection");
    QTest::addColumn<QString>("side");
    QTest::newRow("local") << "/data/skarb.fdb" << "/data/skarbkpexport.fdb";
    QTest::newRow("server") << "srv:/data/skarb.fdb" << "srv:/data/skarbkpexport.fdb";
    QTest::newRow("bare") << "skarb.fdb" << "skarbkpexport.fdb";
}

void TestExchangeChecks::katalogDatabasePath()
{
    QFETCH(QString, collection);
    QFETCH(QString, side);
    QCOMPARE(KatalogDatabasePath(collection), side);
}

QTEST_MAIN(TestExchangeChecks)
#include "tst_exchange_checks.moc"
