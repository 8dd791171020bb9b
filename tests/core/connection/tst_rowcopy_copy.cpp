#include "core/connection/FieldDefs.h"
#include "core/connection/RowCopy.h"
#include "core/util/AppError.h"

#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/SilentAbort.h"
#include "tests/support/RecordingExceptionHandler.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using testsupport::exec;

namespace {

const QString hefteTable = QStringLiteral(
    "CREATE TABLE HEFTE (OWNER CHAR(4) NOT NULL, SERIENTITEL VARCHAR(60) NOT NULL, "
    "SERIENERSCHDATUM TIMESTAMP NOT NULL, HEFTNR SMALLINT NOT NULL, AUSGABE VARCHAR(20), "
    "HEFTTITEL VARCHAR(60), COVERPREIS DOUBLE PRECISION, KATALOGWERT FLOAT, BILD BLOB SUB_TYPE 0, "
    "SATZVERSION INTEGER)");
const QString hefteKey = QStringLiteral(
    "CREATE UNIQUE INDEX HEFTE_KEY ON HEFTE (OWNER, SERIENTITEL, SERIENERSCHDATUM, HEFTNR, AUSGABE)");
const QString columns = QStringLiteral(
    "OWNER, SERIENTITEL, SERIENERSCHDATUM, HEFTNR, AUSGABE, HEFTTITEL, COVERPREIS, KATALOGWERT, BILD, SATZVERSION");
const QString selectAll = QStringLiteral("select * from HEFTE");

struct Issue {
    int nr = 1;
    QVariant version = 1;
    QString title = QStringLiteral("Titel");
    QVariant ausgabe = QStringLiteral("A");
    QString serie = QStringLiteral("Fix und Foxi");
    QDateTime published = QDateTime(QDate(1961, 3, 1), QTime(12, 34, 56, 789), Qt::UTC);
    QVariant coverPrice = 1.20002;  // 1.20 euro
};

void insert(fb::Attachment &db, const Issue &issue)
{
    fb::Transaction tr(db);
    fb::Statement st(db, tr, QStringLiteral("INSERT INTO HEFTE (") + columns
                                 + QStringLiteral(") VALUES ('0001', ?, ?, ?, ?, ?, ?, 2.5, ?, ?)"));
    st.setParam(0, issue.serie);
    st.setParam(1, issue.published);
    st.setParam(2, issue.nr);
    st.setParam(3, issue.ausgabe);
    st.setParam(4, issue.title);
    st.setParam(5, issue.coverPrice);
    st.setParam(6, QByteArray("\x89PNG\0\x01", 6));
    st.setParam(7, issue.version);
    st.execute();
    tr.commit();
}

int count(fb::Attachment &db, const QString &where = QString())
{
    fb::Transaction tr(db, fb::Transaction::ReadOnly);
    fb::Statement st(db, tr, QStringLiteral("SELECT COUNT(*) FROM HEFTE ") + where);
    fb::ResultSet rs = st.openCursor();
    rs.next();
    return rs.value(0).toInt();
}

QVariant valueOf(fb::Attachment &db, const QString &column, int nr)
{
    fb::Transaction tr(db, fb::Transaction::ReadOnly);
    fb::Statement st(db, tr, QStringLiteral("SELECT ") + column + QStringLiteral(" FROM HEFTE WHERE HEFTNR = ?"));
    st.setParam(0, nr);
    fb::ResultSet rs = st.openCursor();
    return rs.next() ? rs.value(0) : QVariant(QStringLiteral("<no row>"));
}

} // namespace

class TestRowCopy : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void insertsIntoEmptyDestination();
    void versionTest_data();
    void versionTest();
    void versionTestRowAfterRow();
    void versionFieldMissingInSelectSwitchesTestOff();
    void repeatedImportMakesNoDuplicate_data();
    void repeatedImportMakesNoDuplicate();
    void insertOnlyDuplicateRollsBackAll();
    void failedInsertWithoutPartnerIsAnError();
    void cancelAfterTenRowsCommitsTen();
    void noInsertModeSkipsMissingRows();
    void emptySelect();
    void fieldListMismatchIsReportedNotCopied();
    void noKeyInUpdateMode();
    void emptySqlRaisesWithoutShowing();
    void liraPriceSurvivesRoundTripThroughExportFile();

private:
    CopyResult copy(const QString &sql, const QString &versionField, bool insertOnly = false);

    std::unique_ptr<testsupport::TempFolder> m_folder;
    fb::Attachment m_source;
    fb::Attachment m_destination;
    std::unique_ptr<ui::ApplicationObject> m_app;
    testsupport::RecordingExceptionHandler m_handler;
    QList<QList<int>> m_progress;
};

void TestRowCopy::initTestCase()
{
    m_folder = std::make_unique<testsupport::TempFolder>();
    m_source = testsupport::createEmbedded(m_folder->path(QStringLiteral("source.fdb")));
    m_destination = testsupport::createEmbedded(m_folder->path(QStringLiteral("destination.fdb")));
}

void TestRowCopy::cleanupTestCase()
{
    m_source.detach();
    m_destination.detach();
}

void TestRowCopy::init()
{
    // Each test starts with fresh tables (some change them).
    for (fb::Attachment *db : {&m_source, &m_destination}) {
        exec(*db, QStringLiteral("EXECUTE BLOCK AS BEGIN "
                                 "IF (EXISTS(SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'HEFTE')) THEN "
                                 "EXECUTE STATEMENT 'DROP TABLE HEFTE'; END"));
        exec(*db, hefteTable);
        exec(*db, hefteKey);
    }
    m_app = std::make_unique<ui::ApplicationObject>(QStringLiteral("test"));
    m_handler.messages.clear();
    m_app->installExceptionHandler(&m_handler);
    m_progress.clear();
    CopyNoInsert = false;
}

void TestRowCopy::cleanup()
{
    m_app.reset();
}

CopyResult TestRowCopy::copy(const QString &sql, const QString &versionField, bool insertOnly)
{
    return CopyTableData(
        m_source, m_destination, sql,
        [this](int current, int total, const QString &table) {
            QCOMPARE(table, QStringLiteral("HEFTE"));
            m_progress.append({current, total});
        },
        versionField, insertOnly);
}

void TestRowCopy::insertsIntoEmptyDestination()
{
    for (int nr = 1; nr <= 3; ++nr)
        insert(m_source, Issue{.nr = nr});
    QCOMPARE(copy(selectAll, QStringLiteral("SATZVERSION")), CopyResult::Copied);
    QCOMPARE(count(m_destination), 3);
    QCOMPARE(CopyInsertCount, 3);
    QCOMPARE(CopyUpdateCount, 0);
    QCOMPARE(m_progress, QList<QList<int>>({{0, 0}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    QCOMPARE(valueOf(m_destination, QStringLiteral("BILD"), 2).toByteArray(), QByteArray("\x89PNG\0\x01", 6));
    QCOMPARE(valueOf(m_destination, QStringLiteral("SERIENERSCHDATUM"), 2).toDateTime(),
             QDateTime(QDate(1961, 3, 1), QTime(12, 34, 56, 789), Qt::UTC));
    QVERIFY(m_handler.messages.isEmpty());
}

void TestRowCopy::versionTest_data()
{
    QTest::addColumn<QVariant>("sourceVersion");
    QTest::addColumn<QVariant>("destinationVersion");
    QTest::addColumn<bool>("updated");
    QTest::newRow("destination NULL") << QVariant(1) << QVariant() << true;
    QTest::newRow("source newer") << QVariant(3) << QVariant(2) << true;
    QTest::newRow("equal") << QVariant(2) << QVariant(2) << false;
    QTest::newRow("destination newer") << QVariant(2) << QVariant(5) << false;
    QTest::newRow("source NULL counts as 1, destination 0") << QVariant() << QVariant(0) << true;
    QTest::newRow("source NULL counts as 1, destination 1") << QVariant() << QVariant(1) << false;
}

void TestRowCopy::versionTest()
{
    QFETCH(QVariant, sourceVersion);
    QFETCH(QVariant, destinationVersion);
    QFETCH(bool, updated);
    insert(m_source, Issue{.version = sourceVersion, .title = QStringLiteral("neu")});
    insert(m_destination, Issue{.version = destinationVersion, .title = QStringLiteral("alt")});
    QCOMPARE(copy(selectAll, QStringLiteral("satzversion")), CopyResult::Copied);
    QCOMPARE(valueOf(m_destination, QStringLiteral("HEFTTITEL"), 1).toString(),
             updated ? QStringLiteral("neu") : QStringLiteral("alt"));
    QCOMPARE(CopyUpdateCount, 1);
    QCOMPARE(CopyInsertCount, 0);
    QCOMPARE(count(m_destination), 1);
}

void TestRowCopy::versionTestRowAfterRow()
{
    // Found and missing partners in turn, so that every path follows every other.
    struct Case {
        int nr;
        QVariant source;
        QVariant destination;  // "missing" for no partner row
        bool changed;
    };
    const QVariant missing = QStringLiteral("missing");
    const QList<Case> cases{
        {1, 2, 1, true},        {2, 2, 2, false},         {3, 2, 5, false},   {4, 2, QVariant(), true},
        {5, 3, missing, true},  {6, 3, missing, true},    {7, 3, 2, true},    {8, QVariant(), 1, false},
        {9, QVariant(), 0, true}, {10, 4, missing, true}, {11, 4, 4, false},  {12, 5, 4, true},
    };
    for (const Case &c : cases) {
        insert(m_source, Issue{.nr = c.nr, .version = c.source, .title = QStringLiteral("neu"),
                               .ausgabe = c.nr % 2 ? QVariant() : QVariant(QStringLiteral("A"))});
        if (c.destination != missing)
            insert(m_destination, Issue{.nr = c.nr, .version = c.destination, .title = QStringLiteral("alt"),
                                        .ausgabe = c.nr % 2 ? QVariant() : QVariant(QStringLiteral("A"))});
    }
    QCOMPARE(copy(selectAll + QStringLiteral(" order by HEFTNR"), QStringLiteral("SATZVERSION")), CopyResult::Copied);
    for (const Case &c : cases) {
        const QString title = valueOf(m_destination, QStringLiteral("HEFTTITEL"), c.nr).toString();
        QVERIFY2(title == (c.changed ? QStringLiteral("neu") : QStringLiteral("alt")),
                 qPrintable(QStringLiteral("issue %1: %2").arg(c.nr).arg(title)));
    }
    QCOMPARE(CopyInsertCount, 3);
    QCOMPARE(CopyUpdateCount, 9);
    QCOMPARE(count(m_destination), 12);

    // Once more without a version test: every row is overwritten, none added.
    exec(m_source, QStringLiteral("UPDATE HEFTE SET HEFTTITEL = 'dritte'"));
    QCOMPARE(copy(selectAll + QStringLiteral(" order by HEFTNR"), QString()), CopyResult::Copied);
    QCOMPARE(CopyUpdateCount, 12);
    QCOMPARE(count(m_destination, QStringLiteral("WHERE HEFTTITEL = 'dritte'")), 12);
}

void TestRowCopy::versionFieldMissingInSelectSwitchesTestOff()
{
    insert(m_source, Issue{.version = 1, .title = QStringLiteral("neu")});
    insert(m_destination, Issue{.version = 9, .title = QStringLiteral("alt")});
    const QString sql = QStringLiteral("select OWNER, SERIENTITEL, SERIENERSCHDATUM, HEFTNR, AUSGABE, HEFTTITEL from HEFTE");
    QCOMPARE(copy(sql, QStringLiteral("SATZVERSION")), CopyResult::Copied);
    QCOMPARE(valueOf(m_destination, QStringLiteral("HEFTTITEL"), 1).toString(), QStringLiteral("neu"));
    QCOMPARE(valueOf(m_destination, QStringLiteral("SATZVERSION"), 1).toInt(), 9);
    QCOMPARE(CopyUpdateCount, 1);
}

void TestRowCopy::repeatedImportMakesNoDuplicate_data()
{
    QTest::addColumn<QString>("serie");
    QTest::addColumn<QVariant>("ausgabe");
    QTest::newRow("title with ' and \"") << QStringLiteral("Der \"kleine\" O'Neil") << QVariant(QStringLiteral("A"));
    QTest::newRow("NULL AUSGABE") << QStringLiteral("Fix und Foxi") << QVariant();
    QTest::newRow("title ending in a backslash") << QStringLiteral("C:\\") << QVariant(QStringLiteral("'; --"));
}

void TestRowCopy::repeatedImportMakesNoDuplicate()
{
    QFETCH(QString, serie);
    QFETCH(QVariant, ausgabe);
    insert(m_source, Issue{.version = 2, .title = QStringLiteral("erste"), .ausgabe = ausgabe, .serie = serie});
    QCOMPARE(copy(selectAll, QStringLiteral("SATZVERSION")), CopyResult::Copied);
    QCOMPARE(CopyInsertCount, 1);

    exec(m_source, QStringLiteral("UPDATE HEFTE SET HEFTTITEL = 'zweite', SATZVERSION = 3"));
    QCOMPARE(copy(selectAll, QStringLiteral("SATZVERSION")), CopyResult::Copied);
    QCOMPARE(CopyUpdateCount, 1);
    QCOMPARE(CopyInsertCount, 0);
    QCOMPARE(count(m_destination), 1);
    QCOMPARE(valueOf(m_destination, QStringLiteral("HEFTTITEL"), 1).toString(), QStringLiteral("zweite"));
    QCOMPARE(valueOf(m_destination, QStringLiteral("SERIENTITEL"), 1).toString(), serie);
}

void TestRowCopy::insertOnlyDuplicateRollsBackAll()
{
    for (int nr = 1; nr <= 3; ++nr)
        insert(m_source, Issue{.nr = nr});
    insert(m_destination, Issue{.nr = 3, .title = QStringLiteral("alt")});
    QVERIFY_THROWS_EXCEPTION(ui::SilentAbort, copy(selectAll, QString(), true));
    QCOMPARE(count(m_destination), 1);
    QCOMPARE(m_handler.messages.size(), 1);
    QVERIFY2(m_handler.messages.first().contains(QStringLiteral("HEFTE_KEY")), qPrintable(m_handler.messages.first()));
    QCOMPARE(CopyInsertCount, 0);
}

void TestRowCopy::failedInsertWithoutPartnerIsAnError()
{
    exec(m_destination, QStringLiteral("ALTER TABLE HEFTE ADD CONSTRAINT HEFTNR_POSITIV CHECK (HEFTNR > 0)"));
    insert(m_source, Issue{.nr = 1});
    insert(m_source, Issue{.nr = -1});
    QVERIFY_THROWS_EXCEPTION(ui::SilentAbort, copy(selectAll, QStringLiteral("SATZVERSION")));
    QCOMPARE(count(m_destination), 0);
    QCOMPARE(m_handler.messages.size(), 1);
    QVERIFY2(m_handler.messages.first().contains(QStringLiteral("HEFTNR_POSITIV")), qPrintable(m_handler.messages.first()));
}

void TestRowCopy::cancelAfterTenRowsCommitsTen()
{
    for (int nr = 1; nr <= 100; ++nr)
        insert(m_source, Issue{.nr = nr});
    const CopyResult result = CopyTableRows(
        m_source, m_destination, selectAll + QStringLiteral(" order by HEFTNR"),
        [](int current, int, const QString &) {
            if (current == 10)
                CopyCancelled = true;
        },
        QStringLiteral("SATZVERSION"), false);
    QCOMPARE(result, CopyResult::Cancelled);
    QCOMPARE(count(m_destination), 10);
    QCOMPARE(count(m_destination, QStringLiteral("WHERE HEFTNR > 10")), 0);
    QCOMPARE(CopyInsertCount, 10);
}

void TestRowCopy::noInsertModeSkipsMissingRows()
{
    for (int nr = 1; nr <= 4; ++nr)
        insert(m_source, Issue{.nr = nr, .title = QStringLiteral("neu")});
    insert(m_destination, Issue{.nr = 2, .title = QStringLiteral("alt")});
    insert(m_destination, Issue{.nr = 3, .title = QStringLiteral("alt")});
    CopyNoInsert = true;
    QCOMPARE(copy(selectAll + QStringLiteral(" order by HEFTNR"), QString()), CopyResult::Copied);
    QVERIFY(CopyNoInsert);
    CopyNoInsert = false;
    QCOMPARE(count(m_destination), 2);
    QCOMPARE(valueOf(m_destination, QStringLiteral("HEFTTITEL"), 2).toString(), QStringLiteral("neu"));
    QCOMPARE(valueOf(m_destination, QStringLiteral("HEFTTITEL"), 3).toString(), QStringLiteral("neu"));
    QCOMPARE(CopyUpdateCount, 2);
    QCOMPARE(CopyInsertCount, 0);
}

void TestRowCopy::emptySelect()
{
    insert(m_destination, Issue{});
    QCOMPARE(copy(selectAll + QStringLiteral(" where HEFTNR = 99"), QStringLiteral("SATZVERSION")), CopyResult::Copied);
    QCOMPARE(m_progress, QList<QList<int>>({{0, 0}}));
    QCOMPARE(count(m_destination), 1);
}

void TestRowCopy::fieldListMismatchIsReportedNotCopied()
{
    insert(m_source, Issue{});
    exec(m_destination, QStringLiteral("ALTER TABLE HEFTE ADD EXTRA INTEGER"));
    QCOMPARE(copy(selectAll, QStringLiteral("SATZVERSION")), CopyResult::FieldsDiffer);
    QCOMPARE(m_handler.messages, QStringList{QStringLiteral("Feldnamen sind unterschiedlich.")});
    QCOMPARE(count(m_destination), 0);
}

void TestRowCopy::noKeyInUpdateMode()
{
    for (fb::Attachment *db : {&m_source, &m_destination})
        exec(*db, QStringLiteral("DROP INDEX HEFTE_KEY"));
    insert(m_source, Issue{});
    QVERIFY_THROWS_EXCEPTION(ui::SilentAbort, copy(selectAll, QString()));
    QCOMPARE(m_handler.messages,
             QStringList{QStringLiteral("Index 'für Update auf TabelleHEFTE' wurde nicht gefunden")});
    // Inserting needs no key.
    QCOMPARE(copy(selectAll, QString(), true), CopyResult::Copied);
    QCOMPARE(count(m_destination), 1);
}

void TestRowCopy::emptySqlRaisesWithoutShowing()
{
    CopyUpdateCount = 7;
    try {
        copy(QStringLiteral("  "), QString());
        QFAIL("no error for an empty statement");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), QStringLiteral("Keine SQL Abfrage vorhanden."));
    }
    QVERIFY(m_handler.messages.isEmpty());
    QCOMPARE(CopyUpdateCount, 7);
}

void TestRowCopy::liraPriceSurvivesRoundTripThroughExportFile()
{
    const double lira1500 = 1500.00041;  // 1500 lira: currency code 4 in the fifth decimal
    insert(m_source, Issue{.coverPrice = lira1500});

    // The export file's table is made from the source's field definitions, without keys.
    fb::Attachment exportFile = testsupport::createEmbedded(m_folder->path(QStringLiteral("export.fdb")));
    QVector<FieldDef> defs;
    {
        fb::Transaction tr(m_source, fb::Transaction::ReadOnly);
        defs = FieldDefsOf(fb::Statement(m_source, tr, selectAll).columns());
    }
    exec(exportFile, QStringLiteral("CREATE TABLE HEFTE ( ") + FieldDefsToIBColumns(defs, 1) + u')');
    QCOMPARE(CopyTableData(m_source, exportFile, selectAll, {}, QStringLiteral("SATZVERSION"), false), CopyResult::Copied);
    QCOMPARE(CopyTableData(exportFile, m_destination, selectAll, {}, QStringLiteral("SATZVERSION"), false),
             CopyResult::Copied);
    QCOMPARE(valueOf(m_destination, QStringLiteral("COVERPREIS"), 1).toDouble(), lira1500);
    // Once more from the export file: the partner is found by its key, typed date included.
    QCOMPARE(CopyTableData(exportFile, m_destination, selectAll, {}, QString(), false), CopyResult::Copied);
    QCOMPARE(CopyUpdateCount, 1);
    QCOMPARE(count(m_destination), 1);
    exportFile.detach();
}

QTEST_GUILESS_MAIN(TestRowCopy)
#include "tst_rowcopy_copy.moc"
