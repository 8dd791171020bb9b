#include "core/connection/FieldDefs.h"

#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/widgets/ApplicationObject.h"
#include "tests/support/RecordingExceptionHandler.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

namespace {

FieldDef def(const QString &name, FieldDefType type, int size = 0, int precision = 0, bool required = false)
{
    return FieldDef{name, type, size, precision, required, false};
}

} // namespace

class TestFieldDefs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void columnsOfATable();
    void typeTexts_data();
    void typeTexts();
    void bcdPrecisionRaisedOnTheDefinition();
    void unsupportedTypes_data();
    void unsupportedTypes();
    void compare_data();
    void compare();
    void writableFieldsLeaveOutExpressions();

private:
    QVector<FieldDef> defsOf(const QString &sql);

    testsupport::TempFolder m_folder;
    fb::Attachment m_db;
};

void TestFieldDefs::initTestCase()
{
    m_db = testsupport::createEmbedded(m_folder.path(QStringLiteral("defs.fdb")));
    testsupport::exec(m_db, QStringLiteral("CREATE DOMAIN BOOL_TYPE AS INTEGER DEFAULT 0 CHECK (VALUE in (0,1))"));
    testsupport::exec(m_db, QStringLiteral(
        "CREATE TABLE HEFTE (OWNER CHAR(4) NOT NULL, SERIENTITEL VARCHAR(60) NOT NULL, HEFTNR SMALLINT NOT NULL, "
        "ERSCHEINUNGSDATUM TIMESTAMP NOT NULL, SATZVERSION INTEGER, KATALOGWERT FLOAT NOT NULL, "
        "COVERPREIS DOUBLE PRECISION, BILD BLOB SUB_TYPE 0 SEGMENT SIZE 80, BEMERKUNG BLOB SUB_TYPE 1, "
        "HEFTGELESEN BOOL_TYPE, PREIS NUMERIC(9, 2))"));
}

QVector<FieldDef> TestFieldDefs::defsOf(const QString &sql)
{
    fb::Transaction tr(m_db, fb::Transaction::ReadOnly);
    return FieldDefsOf(fb::Statement(m_db, tr, sql).columns());
}

void TestFieldDefs::columnsOfATable()
{
    QVector<FieldDef> defs = defsOf(QStringLiteral("select * from HEFTE"));
    QCOMPARE(FieldDefsToIBColumns(defs, 1),
             QStringLiteral("OWNER CHAR(4) NOT NULL, SERIENTITEL VARCHAR(60) NOT NULL, HEFTNR SMALLINT NOT NULL, "
                            "ERSCHEINUNGSDATUM DATE NOT NULL, SATZVERSION INTEGER, "
                            "KATALOGWERT DOUBLE PRECISION NOT NULL, COVERPREIS DOUBLE PRECISION, "
                            "BILD BLOB SUB_TYPE 0, BEMERKUNG BLOB SUB_TYPE 1, HEFTGELESEN INTEGER, "
                            "PREIS Numeric(9, 4)"));
    // The export creates its table from that text.
    testsupport::exec(m_db, QStringLiteral("CREATE TABLE HEFTE_EXPORT ( ") + FieldDefsToIBColumns(defs, 1) + u')');
    QVERIFY(CompareFieldLists(defs, defsOf(QStringLiteral("select * from HEFTE_EXPORT"))));
}

void TestFieldDefs::typeTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("dialect");
    QTest::addColumn<QString>("text");
    const auto row = [](const char *tag, FieldDefType type, int dialect, const char *text) {
        QTest::newRow(tag) << int(type) << dialect << QString::fromUtf8(text);
    };
    row("float dialect 1", FieldDefType::Float, 1, "A DOUBLE PRECISION");
    row("float dialect 3", FieldDefType::Float, 3, "\"a\"\"b\" DOUBLE PRECISION");
    row("boolean", FieldDefType::Boolean, 1, "A SMALLINT");
    row("date-time dialect 1", FieldDefType::DateTime, 1, "A DATE");
    row("date-time dialect 3", FieldDefType::DateTime, 3, "\"a\"\"b\" TIMESTAMP");
    row("time", FieldDefType::Time, 1, "A TIME");
    row("large integer dialect 3", FieldDefType::LargeInt, 3, "\"a\"\"b\" Numeric(18, 0)");
    row("memo", FieldDefType::Memo, 3, "\"a\"\"b\" BLOB SUB_TYPE 1");
    row("bcd dialect 3", FieldDefType::BCD, 3, "\"a\"\"b\" Numeric(18, 4)");
}

void TestFieldDefs::typeTexts()
{
    QFETCH(int, type);
    QFETCH(int, dialect);
    QFETCH(QString, text);
    // Dialect 1 names are upper-cased, the others quoted as written.
    QVector<FieldDef> defs{def(dialect == 1 ? QStringLiteral(" a ") : QStringLiteral("a\"b"), FieldDefType(type), 0, 3)};
    QCOMPARE(FieldDefsToIBColumns(defs, dialect), text);
}

void TestFieldDefs::bcdPrecisionRaisedOnTheDefinition()
{
    QVector<FieldDef> defs{def(QStringLiteral("A"), FieldDefType::BCD, 0, 3, true)};
    QCOMPARE(FieldDefsToIBColumns(defs, 1), QStringLiteral("A Numeric(9, 4) NOT NULL"));
    QCOMPARE(defs.first().precision, 9);
}

void TestFieldDefs::unsupportedTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("dialect");
    QTest::newRow("large integer in dialect 1") << int(FieldDefType::LargeInt) << 0 << 1;
    QTest::newRow("bcd above 9 digits in dialect 1") << int(FieldDefType::BCD) << 18 << 1;
    QTest::newRow("unknown") << int(FieldDefType::Unknown) << 0 << 3;
}

void TestFieldDefs::unsupportedTypes()
{
    QFETCH(int, type);
    QFETCH(int, precision);
    QFETCH(int, dialect);
    QVector<FieldDef> defs{def(QStringLiteral("OK"), FieldDefType::Integer),
                           def(QStringLiteral("BAD"), FieldDefType(type), 0, precision)};
    try {
        FieldDefsToIBColumns(defs, dialect);
        QFAIL("no error");
    } catch (const std::exception &e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("ibxeFieldUnsupportedType"));
    }
}

void TestFieldDefs::compare_data()
{
    QTest::addColumn<QVector<FieldDef>>("b");
    QTest::addColumn<QString>("message");
    QTest::newRow("same, other order and case")
        << QVector<FieldDef>{def(QStringLiteral("b"), FieldDefType::Memo), def(QStringLiteral("a"), FieldDefType::String)}
        << "";
    QTest::newRow("blob against memo is alike")
        << QVector<FieldDef>{def(QStringLiteral("A"), FieldDefType::String), def(QStringLiteral("B"), FieldDefType::Blob)}
        << "";
    QTest::newRow("other count")
        << QVector<FieldDef>{def(QStringLiteral("A"), FieldDefType::String)} << "Feldnamen sind unterschiedlich.";
    QTest::newRow("other name")
        << QVector<FieldDef>{def(QStringLiteral("A"), FieldDefType::String), def(QStringLiteral("C"), FieldDefType::Memo)}
        << "Feldtypen sind unterschiedlich.";
    QTest::newRow("other type")
        << QVector<FieldDef>{def(QStringLiteral("A"), FieldDefType::FixedChar), def(QStringLiteral("B"), FieldDefType::Memo)}
        << "Feldtypen sind unterschiedlich.";
}

void TestFieldDefs::compare()
{
    QFETCH(QVector<FieldDef>, b);
    QFETCH(QString, message);
    ui::ApplicationObject app;
    testsupport::RecordingExceptionHandler handler;
    app.installExceptionHandler(&handler);
    const QVector<FieldDef> a{def(QStringLiteral("A"), FieldDefType::String), def(QStringLiteral("B"), FieldDefType::Memo)};
    QCOMPARE(CompareFieldLists(a, b), message.isEmpty());
    QCOMPARE(handler.messages, message.isEmpty() ? QStringList() : QStringList{message});
}

void TestFieldDefs::writableFieldsLeaveOutExpressions()
{
    QStringList names{QStringLiteral("old")};
    GetWritableFieldNames(defsOf(QStringLiteral("select OWNER, HEFTNR + 1 AS NAECHSTE, BILD from HEFTE")), names);
    QCOMPARE(names, QStringList({QStringLiteral("OWNER"), QStringLiteral("BILD")}));
}

QTEST_GUILESS_MAIN(TestFieldDefs)
#include "tst_rowcopy_fielddefs.moc"
