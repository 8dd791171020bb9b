#include "views/reports/PRNStatistik.h"

#include "core/connection/ConnectionFactory.h"
#include "core/util/UiHelpers.h"
#include "platform/data/Connection.h"
#include "platform/data/GermanFormat.h"
#include "platform/data/Query.h"
#include "platform/report/FontRegistry.h"
#include "platform/report/Printing.h"
#include "platform/widgets/ApplicationObject.h"

#include <memory>

TPRNStatistik *PRNStatistik = nullptr;

namespace {

// The owner goes to both statements as a parameter, never as text of the statement.
const QString kStatistikSql = QStringLiteral("SELECT * FROM SKARBSTATISTIK(:AOWNER)");
const QString kKatalogSumSql = QStringLiteral("SELECT SUM(KATALOGWERT) FROM HEFTE WHERE OWNER = :AOWNER");

constexpr double kRowTop = 4.0;
constexpr double kRowStep = 9.0;
constexpr double kValueLeft = 120.0;
constexpr double kValueWidth = 60.0;

const std::array<TPRNStatistik::Row, TPRNStatistik::kFieldCount> kRows = {{
    {"QRLabel4", "Anzahl Datensätze in Tabelle : SERIEN", true, "QRLabel2", 4},
    {"QRLabel16", "Gesamtschätzwert aller SERIEN", false, "QRLabel17", 1},
    {"QRLabel1", "Anzahl Datensätze in Tabelle : HEFTE", true, "QRLabel5", 3},
    {"QRLabel12", "Gesamteinkaufspreis aller HEFTE", false, "QRLabel13", 2},
    {"QRLabel14", "Gesamteinkatalogwert aller HEFTE", false, "QRLabel15", 8},
    {"QRLabel6", "Anzahl Datensätze in Tabelle : KÜNSTLER", true, "QRLabel7", 6},
    {"QRLabel8", "Anzahl Datensätze in Tabelle : GESCHICHTEN", true, "QRLabel9", 5},
    {"QRLabel18", "Anzahl Datensätze in Tabelle : HELDEN", true, "QRLabel19", 7},
    {"QRLabel10", "Anzahl Datensätze in Tabelle : ZUBEHÖR", true, "QRLabel22", 9},
    {"QRLabel11", "Anzahl Datensätze in Tabelle : HEFTE gelesen", true, "QRLabel23", 10},
    {"QRLabel21", "Einkaufswert Zubehör", true, "QRLabel24", 11},
    {"QRLabel25", "Schätzwert Zubehör", true, "QRLabel26", 12},
    {"QRLabel27", "Anzahl Serien komplett", true, "QRLabel28", 13},
}};

// The fields read from the procedure's row: field number, column, whether it is an amount.
struct Column {
    int field;
    const char *name;
    bool currency;
};
const Column kColumns[] = {
    {1, "GESAMTWERT", true},
    {2, "PREISEINKAUF", true},
    {3, "COUNTHEFTE", false},
    {4, "COUNTSERIEN", false},
    {5, "COUNTGESCHICHTEN", false},
    {6, "COUNTKUENSTLER", false},
    {7, "COUNTHELDEN", false},
    {9, "COUNTZUBEHOER", false},
    {10, "COUNTHEFTREAD", false},
    {11, "GESAMTEINKAUFSZWERTZUBEHOER", true},
    {12, "GESAMTSCHAETZWERTZUBEHOER", true},
    {13, "COUNTSERIENCOMPLETT", false},
};

// Amounts with their cents at any size; an empty value reads as 0.
QString amountText(const data::Field &field)
{
    return data::german::formatCurrency(field.isNull() ? 0.0 : field.asFloat(), 2);
}

QString countText(const data::Field &field)
{
    return field.isNull() ? QStringLiteral("0") : field.asString();
}

class WaitCursor
{
public:
    WaitCursor() { StartWait(); }
    ~WaitCursor() { StopWait(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

const std::array<TPRNStatistik::Row, TPRNStatistik::kFieldCount> &TPRNStatistik::rows()
{
    return kRows;
}

TPRNStatistik::TPRNStatistik(QObject *owner)
    : report::Report(owner)
{
    using namespace report;
    setPaper(Paper::Letter);
    setOrientation(QPageLayout::Portrait);
    setMargins(Margins{10, 10, 10, 10});
    setTitle(QStringLiteral("STATISTIK ( Heftarchiv )"));
    setFont(reportFont(QStringLiteral("Arial"), 10));
    setPrintIfEmpty(true);

    Band &title = addBand(BandType::Title, 12.0);
    QRLabel3 = &title.add<Label>(QStringLiteral("STATISTIK ( Heftarchiv )"));
    QRLabel3->setName(QStringLiteral("QRLabel3"));
    QRLabel3->setFont(reportFont(QStringLiteral("Arial"), 14, true));
    QRLabel3->setGeometry(0, 3.0, bandWidth(), 6.5);
    QRLabel3->setAlignment(TextAlign::Center);
    QRLabel3->setAlignToBand(true);

    addBand(BandType::ColumnHeader, 5.0);

    Band &detail = addBand(BandType::Detail, kRowTop + kFieldCount * kRowStep + 10.0);
    double top = kRowTop;
    for (const Row &row : kRows) {
        // The labels carry placeholders; their print events put in caption and value.
        auto &caption = detail.add<Label>(QString::fromLatin1(row.captionLabel));
        caption.setName(QString::fromLatin1(row.captionLabel));
        caption.setGeometry(0, top, kValueLeft - 5.0, 5.0);
        caption.setFont(reportFont(QStringLiteral("Arial"), 10, row.bold));
        const QString captionText = QString::fromUtf8(row.caption);
        caption.onPrint = [captionText](TextItem &, QString &text) { text = captionText; };

        auto &value = detail.add<Label>(QString::fromLatin1(row.valueLabel));
        value.setName(QString::fromLatin1(row.valueLabel));
        value.setGeometry(kValueLeft, top, kValueWidth, 5.0);
        value.setAlignment(TextAlign::Right);
        const int number = row.field;
        value.onPrint = [this, number](TextItem &, QString &text) { text = field(number); };
        top += kRowStep;
    }
    auto &date = detail.add<SysData>(SysDataKind::Date, QStringLiteral("Datum : "));
    date.setName(QStringLiteral("QRSysData1"));
    date.setGeometry(0, top + 3.0, 80.0, 5.0);
}

bool TPRNStatistik::FillStatistik(const QString &databasePath, const QString &owner, const QString &password,
                                  const QString &userName)
{
    m_fields.fill(QString());
    // A sheet of empty values would look like a collection without figures: the user learns why there are none.
    std::unique_ptr<data::SqlConnection> connection =
        CreateIBSQLConnection(databasePath, userName, password, QStringLiteral("TEMPIBSQLConnection"), true);
    if (!connection)
        return false;
    try {
        connection->open();
    } catch (...) {
        ui::reportException();
        return false;
    }

    WaitCursor wait;
    auto query = std::make_unique<data::Query>();
    query->setConnection(connection.get());
    try {
        query->setSql(kStatistikSql);
        query->setParam(QStringLiteral("AOWNER"), owner);
        query->open();
        for (const Column &column : kColumns) {
            const data::Field &f = query->fieldByName(QString::fromLatin1(column.name));
            setField(column.field, column.currency ? amountText(f) : countText(f));
        }
        query->close();

        // All of the owner's issues, also those not present in the collection.
        query->setSql(kKatalogSumSql);
        query->setParam(QStringLiteral("AOWNER"), owner);
        query->open();
        setField(8, amountText(query->fieldAt(0)));
        query->close();
    } catch (...) {
        ui::reportException();
    }
    query.reset();
    return true;
}

void PrintStatistik(QObject *ownerForm, const QString &databasePath, const QString &owner, const QString &password,
                    const QString &userName)
{
    auto sheet = std::make_unique<TPRNStatistik>(ownerForm);
    struct Held
    {
        Held(TPRNStatistik *report) { PRNStatistik = report; }
        ~Held() { PRNStatistik = nullptr; }
    } held(sheet.get());
    if (!sheet->FillStatistik(databasePath, owner, password, userName))
        return;
    sheet->print(report::currentPrinter());
}
