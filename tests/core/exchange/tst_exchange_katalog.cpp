#include "ExchangeFixture.h"

#include "core/connection/RowCopy.h"
#include "core/exchange/ExchangePauses.h"
#include "core/exchange/KatalogPreise.h"
#include "core/sql/SqlMetadata.h"
#include "core/util/AppError.h"

#include "platform/data/Connection.h"
#include "platform/fb/Catalogue.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/MessageService.h"
#include "tests/support/RecordingExceptionHandler.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace exchangetest;

namespace {

const QString notSuitable = QStringLiteral("Die Export Datenbank ist nicht für Katalogpreise geeignet.");

QString sidePath(const QString &collection)
{
    return QFileInfo(collection).absolutePath() + QStringLiteral("/skarbkpexport.fdb");
}

double katalogwert(fb::Attachment &db, const QString &owner, int nr)
{
    return value(db, QStringLiteral("SELECT KATALOGWERT FROM HEFTE WHERE OWNER = ? AND HEFTNR = ?"), {owner, nr})
        .toDouble();
}

} // namespace

class TestExchangeKatalog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstExportCreatesTheSideDatabase();
    void roundTripWithUnmatchedRows();
    void abortAnswerChangesNothing();
    void everyIssueMatched();
    void sideColumnsBeyondThePricesAreIgnored();
    void duplicateOwnersUpdateOneIssueInTurn();
    void sideDatabaseWithoutGenerator();
    void missingSideDatabaseOnImport();

private:
    QString newCollection(const QString &folder);
    void exportPrices(const QString &collection);
    void importPrices(const QString &collection, const QString &owner);
    static void connect(data::SqlConnection &connection, const QString &path);

    std::unique_ptr<testsupport::TempFolder> m_folder;
    std::unique_ptr<ui::ApplicationObject> m_app;
    std::unique_ptr<ui::MessageScript> m_script;
    testsupport::RecordingExceptionHandler m_handler;
    QStringList m_waitTexts;
    QStringList m_unmatchedSql;
    int m_refreshes = 0;
    int m_collections = 0;
};

void TestExchangeKatalog::initTestCase()
{
    m_app = std::make_unique<ui::ApplicationObject>(QStringLiteral("test"));
    m_app->installExceptionHandler(&m_handler);
    m_folder = std::make_unique<testsupport::TempFolder>();
    exchangePauses() = ExchangePauses{.startRun = 10, .afterCreate = 0, .onClose = 0, .afterDroppedTable = 0,
                                      .katalogExportDone = 0, .katalogImportDone = 0};
    KatalogPreisView &view = katalogPreisView();
    view.showWait = [this](const QString &text) { m_waitTexts.append(QStringLiteral("show: ") + text); };
    view.waitText = [this](const QString &text) {
        // The copy's row-by-row texts are many; keep the first and the others.
        if (!text.contains(QStringLiteral("Status:")))
            m_waitTexts.append(text);
    };
    view.hideWait = [this] { m_waitTexts.append(QStringLiteral("hide")); };
    view.refreshHefte = [this] { ++m_refreshes; };
    view.showUnmatched = [this](data::SqlConnection &, const QString &sql) { m_unmatchedSql.append(sql); };
}

void TestExchangeKatalog::init()
{
    m_script = std::make_unique<ui::MessageScript>();
    m_handler.messages.clear();
    m_waitTexts.clear();
    m_unmatchedSql.clear();
    m_refreshes = 0;
    SetKatalogToday(QDate(2012, 3, 5));
}

void TestExchangeKatalog::cleanup()
{
    m_script.reset();
    SetKatalogToday(QDate());
}

QString TestExchangeKatalog::newCollection(const QString &folder)
{
    QDir(m_folder->dir().path()).mkpath(folder);
    const QString path = m_folder->path(folder + QStringLiteral("/skarb%1.fdb").arg(++m_collections));
    createCollection(path).detach();
    return path;
}

void TestExchangeKatalog::connect(data::SqlConnection &connection, const QString &path)
{
    connection.setParams({{QStringLiteral("Database"), path},
                          {QStringLiteral("User_Name"), QStringLiteral("SYSDBA")},
                          {QStringLiteral("Password"), testsupport::kEmbeddedPassword}});
}

void TestExchangeKatalog::exportPrices(const QString &collection)
{
    data::SqlConnection connection;
    connect(connection, collection);
    ExportKatalogPreise(connection);
}

void TestExchangeKatalog::importPrices(const QString &collection, const QString &owner)
{
    data::SqlConnection connection;
    connect(connection, collection);
    ImportKatalogPreise(connection, owner);
}

void TestExchangeKatalog::firstExportCreatesTheSideDatabase()
{
    const QString collection = newCollection(QStringLiteral("first"));
    {
        fb::Attachment db = attach(collection);
        addSerie(db, QStringLiteral("Fix und Foxi"), 0);
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 0, 1, 2.5);
        addHeft(db, QStringLiteral("Fix und Foxi"), 2, 0, 1, 4.0, QStringLiteral("0003"));
    }
    exportPrices(collection);
    QCOMPARE(m_handler.messages, QStringList());
    QCOMPARE(m_waitTexts, QStringList({"show: Katalogpreis Export wird vorbereitet.Bitte warten...",
                                       "Export Katalogpreise Tabelle: HEFTE  Bitte warten...",
                                       "Export Katalogpreise Tabelle: HEFTE  Bitte warten...", // counted
                                       "Export Katalogpreise wurde durchgeführt.", "hide"}));

    fb::Attachment side = attach(sidePath(collection));
    QCOMPARE(side.info().pageSize, 4096);
    QCOMPARE(GetGeneratorValue(side, QStringLiteral("GENKATALOGPREIS")), 20120305);
    QCOMPARE(TableFieldNames(side, QStringLiteral("HEFTE")),
             QStringList({"OWNER", "SERIENTITEL", "SERIENERSCHDATUM", "VERLAG", "SERIENUNTERTITEL", "HEFTNR",
                          "AUSGABE", "KATALOGWERT", "KPIMPORT"}));
    // Every issue of every owner, each marked.
    QCOMPARE(count(side, QStringLiteral("HEFTE")), 2);
    QCOMPARE(count(side, QStringLiteral("HEFTE"), QStringLiteral("WHERE KPIMPORT = 1")), 2);
    QCOMPARE(katalogwert(side, QStringLiteral("0003"), 2), 4.0);
    side.detach();

    // The next export empties and refills the table and restamps the date.
    SetKatalogToday(QDate(2013, 11, 24));
    {
        fb::Attachment db = attach(collection);
        run(db, QStringLiteral("DELETE FROM HEFTE WHERE HEFTNR = 2"));
    }
    exportPrices(collection);
    side = attach(sidePath(collection));
    QCOMPARE(GetGeneratorValue(side, QStringLiteral("GENKATALOGPREIS")), 20131124);
    QCOMPARE(count(side, QStringLiteral("HEFTE")), 1);
}

void TestExchangeKatalog::roundTripWithUnmatchedRows()
{
    const QString partner = newCollection(QStringLiteral("partner"));
    {
        fb::Attachment db = attach(partner);
        addSerie(db, QStringLiteral("Fix und Foxi"), 0);
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 0, 1, 2.5);
        addHeft(db, QStringLiteral("Fix und Foxi"), 2, 0, 1, 3.75);
        addHeft(db, QStringLiteral("Fix und Foxi"), 3, 0, 1, 9.0);
    }
    exportPrices(partner);

    // The collector receives the side database and puts it beside his collection.
    const QString own = newCollection(QStringLiteral("own"));
    QVERIFY(QFile::copy(sidePath(partner), sidePath(own)));
    {
        fb::Attachment db = attach(own);
        addSerie(db, QStringLiteral("Fix und Foxi"), 0, 1, QStringLiteral("0002"));
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 0, 1, 0.5, QStringLiteral("0002"));
        addHeft(db, QStringLiteral("Fix und Foxi"), 2, 0, 1, 0.5, QStringLiteral("0002"));
        addHeft(db, QStringLiteral("Fix und Foxi"), 9, 0, 1, 0.5, QStringLiteral("0002"));
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 0, 1, 0.5, QStringLiteral("0003")); // another owner's
        run(db, QStringLiteral("UPDATE HEFTE SET KPIMPORT = 1"));
    }
    m_waitTexts.clear();
    m_script->answer(ui::MessageButton::Yes).answer(ui::MessageButton::Ok);
    importPrices(own, QStringLiteral("0002"));
    QCOMPARE(m_handler.messages, QStringList());

    QCOMPARE(m_script->messages().size(), 2);
    const ui::Message question = m_script->messages().at(0);
    QCOMPARE(question.text, QStringLiteral("Katalogpreisdaten sind vom 05.03.2012.\rTrotzdem durchführen?"));
    QCOMPARE(question.type, ui::MessageType::Confirmation);
    QCOMPARE(question.buttons, ui::MessageButton::Yes | ui::MessageButton::Abort);
    QCOMPARE(m_script->messages().at(1).text,
             QStringLiteral("Es wurden [2] Datensätze upgedated.\r"
                            "Leider konnte der Katalogpreis für [2] Datensätze nicht upgedated werden.\r"
                            "Das ist immer dann der Fall wenn die Daten unterschiedlich erfasst wurden.\r"
                            "Wenn Sie hierzu fragen haben schicken Sie uns eine Mail.\r\r"
                            "In der folgenden Ansicht werden die nicht zuordnungsfähigen Daten angezeigt."));
    QCOMPARE(m_waitTexts, QStringList({"show: Katalogpreis Import wird vorbereitet.Bitte warten...",
                                       "Import Katalogpreise Tabelle: HEFTE  Bitte warten...",
                                       "Import Katalogpreise Tabelle: HEFTE  Bitte warten...", // counted
                                       "Import Katalogpreise wird beendet.Bitte warten...",
                                       "Import Katalogpreise wurde durchgeführt.\rEs wurden [2] Datensätze upgedated.",
                                       "hide"}));
    QCOMPARE(m_refreshes, 1);

    fb::Attachment db = attach(own);
    QCOMPARE(katalogwert(db, QStringLiteral("0002"), 1), 2.5);
    QCOMPARE(katalogwert(db, QStringLiteral("0002"), 2), 3.75);
    QCOMPARE(katalogwert(db, QStringLiteral("0002"), 9), 0.5);
    QCOMPARE(katalogwert(db, QStringLiteral("0003"), 1), 0.5);
    QCOMPARE(column(db, QStringLiteral("SELECT OWNER || '/' || HEFTNR FROM HEFTE WHERE KPIMPORT = 1 ORDER BY 1")),
             QStringList({"0002/1", "0002/2"}));
    QCOMPARE(count(db, QStringLiteral("HEFTE")), 4); // nothing inserted

    // The grid lists the issues without a value, of every owner.
    QCOMPARE(m_unmatchedSql.size(), 1);
    QVERIFY(m_unmatchedSql.first().endsWith(QStringLiteral(" where kpimport=0"), Qt::CaseInsensitive));
    QCOMPARE(column(db, QStringLiteral("SELECT OWNER || '/' || HEFTNR FROM (") + m_unmatchedSql.first()
                            + QStringLiteral(") ORDER BY 1")),
             QStringList({"0002/9", "0003/1"}));

    fb::Attachment side = attach(sidePath(own));
    QCOMPARE(column(side, QStringLiteral("SELECT DISTINCT OWNER FROM HEFTE")), QStringList({"0002"}));
    QVERIFY(!CopyNoInsert);
}

void TestExchangeKatalog::abortAnswerChangesNothing()
{
    const QString collection = newCollection(QStringLiteral("abort"));
    {
        fb::Attachment db = attach(collection);
        addSerie(db, QStringLiteral("Fix und Foxi"), 0);
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 0, 1, 2.5);
    }
    exportPrices(collection);
    {
        fb::Attachment db = attach(collection);
        run(db, QStringLiteral("UPDATE HEFTE SET KPIMPORT = 1, KATALOGWERT = 8"));
    }
    m_waitTexts.clear();
    m_script->answer(ui::MessageButton::Abort);
    importPrices(collection, QStringLiteral("0005"));
    QCOMPARE(m_script->messages().size(), 1);
    QVERIFY(m_waitTexts.isEmpty());
    fb::Attachment db = attach(collection);
    QCOMPARE(count(db, QStringLiteral("HEFTE"), QStringLiteral("WHERE KPIMPORT = 1 AND KATALOGWERT = 8")), 1);
    fb::Attachment side = attach(sidePath(collection));
    QCOMPARE(column(side, QStringLiteral("SELECT OWNER FROM HEFTE")), QStringList({"0001"}));
}

void TestExchangeKatalog::everyIssueMatched()
{
    const QString collection = newCollection(QStringLiteral("all"));
    {
        fb::Attachment db = attach(collection);
        addSerie(db, QStringLiteral("Fix und Foxi"), 0);
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 0, 1, 2.5);
        addHeft(db, QStringLiteral("Fix und Foxi"), 2, 0, 1, 3.5);
    }
    exportPrices(collection);
    m_script->answer(ui::MessageButton::Yes);
    importPrices(collection, QStringLiteral("0001"));
    QCOMPARE(m_script->messages().size(), 1); // the question only: no result message
    QVERIFY(m_unmatchedSql.isEmpty());
    QVERIFY(m_waitTexts.contains(
        QStringLiteral("Import Katalogpreise wurde durchgeführt.\rEs wurden [2] Datensätze upgedated.")));
    fb::Attachment db = attach(collection);
    QCOMPARE(count(db, QStringLiteral("HEFTE"), QStringLiteral("WHERE KPIMPORT = 1")), 2);
}

void TestExchangeKatalog::sideColumnsBeyondThePricesAreIgnored()
{
    const QString collection = newCollection(QStringLiteral("extra"));
    {
        fb::Attachment db = attach(collection);
        addSerie(db, QStringLiteral("Fix und Foxi"), 0);
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 0, 1, 2.5);
        testsupport::exec(db, QStringLiteral("UPDATE HEFTE SET HEFTTITEL = 'Eigener Titel'"));
    }
    exportPrices(collection);
    {
        // A side file from elsewhere that carries more than the prices.
        fb::Attachment side = attach(KatalogDatabasePath(collection));
        testsupport::exec(side, QStringLiteral("ALTER TABLE HEFTE ADD HEFTTITEL VARCHAR(60)"));
        testsupport::exec(side, QStringLiteral("UPDATE HEFTE SET HEFTTITEL = 'Fremder Titel', KATALOGWERT = 9"));
    }
    m_script->answer(ui::MessageButton::Yes);
    importPrices(collection, QStringLiteral("0001"));
    fb::Attachment db = attach(collection);
    QCOMPARE(count(db, QStringLiteral("HEFTE"), QStringLiteral("WHERE KATALOGWERT = 9 AND KPIMPORT = 1")), 1);
    QCOMPARE(count(db, QStringLiteral("HEFTE"), QStringLiteral("WHERE HEFTTITEL = 'Eigener Titel'")), 1);
}

void TestExchangeKatalog::duplicateOwnersUpdateOneIssueInTurn()
{
    const QString partner = newCollection(QStringLiteral("dup-partner"));
    {
        fb::Attachment db = attach(partner);
        addSerie(db, QStringLiteral("Fix und Foxi"), 0);
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 0, 1, 2.0, QStringLiteral("0001"));
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 0, 1, 7.0, QStringLiteral("0003"));
    }
    exportPrices(partner);
    double readLast = 0;
    {
        fb::Attachment side = attach(sidePath(partner));
        readLast = column(side, QStringLiteral("SELECT KATALOGWERT FROM HEFTE")).last().toDouble();
    }
    const QString own = newCollection(QStringLiteral("dup-own"));
    QVERIFY(QFile::copy(sidePath(partner), sidePath(own)));
    {
        fb::Attachment db = attach(own);
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 0, 1, 0.5, QStringLiteral("0002"));
    }
    m_waitTexts.clear();
    m_script->answer(ui::MessageButton::Yes);
    importPrices(own, QStringLiteral("0002"));
    QVERIFY(m_waitTexts.contains(
        QStringLiteral("Import Katalogpreise wurde durchgeführt.\rEs wurden [2] Datensätze upgedated.")));
    fb::Attachment db = attach(own);
    QCOMPARE(katalogwert(db, QStringLiteral("0002"), 1), readLast);
    QCOMPARE(count(db, QStringLiteral("HEFTE")), 1);
}

void TestExchangeKatalog::sideDatabaseWithoutGenerator()
{
    const QString collection = newCollection(QStringLiteral("nogen"));
    {
        fb::Attachment db = attach(collection);
        addSerie(db, QStringLiteral("Fix und Foxi"), 0);
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 0, 1, 2.5);
        testsupport::createEmbedded(sidePath(collection)).detach();
    }
    auto message = [](const std::function<void()> &work) {
        try {
            work();
        } catch (const AppError &e) {
            return e.message();
        }
        return QString();
    };
    QCOMPARE(message([&] { exportPrices(collection); }), notSuitable);
    m_script->answer(ui::MessageButton::Yes);
    QCOMPARE(message([&] { importPrices(collection, QStringLiteral("0001")); }), notSuitable);
    QVERIFY(m_script->messages().isEmpty()); // no question was asked
    QVERIFY(m_waitTexts.isEmpty());

    fb::Attachment side = attach(sidePath(collection));
    QCOMPARE(fb::catalogue::userTables(side), QStringList());
    QCOMPARE(fb::catalogue::generators(side), QStringList());
}

void TestExchangeKatalog::missingSideDatabaseOnImport()
{
    const QString collection = newCollection(QStringLiteral("missing"));
    {
        fb::Attachment db = attach(collection);
        addSerie(db, QStringLiteral("Fix und Foxi"), 0);
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 0, 1, 2.5);
        run(db, QStringLiteral("UPDATE HEFTE SET KPIMPORT = 1"));
    }
    importPrices(collection, QStringLiteral("0001"));
    QCOMPARE(m_handler.messages.size(), 1);
    QVERIFY(m_script->messages().isEmpty());
    QVERIFY(!QFile::exists(sidePath(collection)));
    fb::Attachment db = attach(collection);
    QCOMPARE(count(db, QStringLiteral("HEFTE"), QStringLiteral("WHERE KPIMPORT = 1")), 1);
}

QTEST_MAIN(TestExchangeKatalog)
#include "tst_exchange_katalog.moc"
