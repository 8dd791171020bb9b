// Keeping series, issues and stories on matching records, issue numbers,
// the pick-list filter, the saved index, the row count and the current
// record in the settings file.

#include "core/datamodule/DMSkarb.h"

#include "core/settings/ProgIni.h"
#include "platform/fb/Catalogue.h"

#include <QHash>
#include <QRegularExpression>

using data::DataSet;

namespace {

const QString kIssueIndex = QStringLiteral("HEFTE_SERIE_ED_V_UT_NR_AUSG");
const QString kSeriesIndex = QStringLiteral("SERIEN_TITEL_ED_VERLAG_UT");
const QString kIssueSeriesFields = QStringLiteral("OWNER;SERIENTITEL;SERIENERSCHDATUM;VERLAG;SERIENUNTERTITEL");
const QString kIssueKeyFields = kIssueSeriesFields + QStringLiteral(";HEFTNR;AUSGABE");
const QString kStoryIssueFields = kIssueSeriesFields + QStringLiteral(";HEFTNUMMER;AUSGABE");
const QString kSeriesKeyFields = QStringLiteral("OWNER;TITEL;VON;VERLAG;SERIENUNTERTITEL");

// The fields of two datasets hold the same texts, pair by pair (case counts).
bool sameTexts(const DataSet &a, const QString &fieldsA, const DataSet &b, const QString &fieldsB)
{
    const QList<data::Field *> left = a.fieldList(fieldsA);
    const QList<data::Field *> right = b.fieldList(fieldsB);
    for (qsizetype i = 0; i < left.size(); ++i)
        if (left[i]->asString() != right[i]->asString())
            return false;
    return true;
}

void useIndex(data::Table &table, const QString &index)
{
    if (table.indexName().compare(index, Qt::CaseInsensitive) != 0)
        table.setIndexName(index);
}

// The series condition of the issue-number statements, one part per line.
QString seriesCondition(const QString &lastLineEnd)
{
    return QStringLiteral("WHERE ((OWNER  = :OWNER) AND\r\n"
                          "(SERIENTITEL = :SERIENTITEL) AND\r\n"
                          "(SERIENERSCHDATUM= :SERIENERSCHDATUM) AND\r\n"
                          "(VERLAG= :VERLAG) AND\r\n"
                          "(SERIENUNTERTITEL= :SERIENUNTERTITEL)")
        + lastLineEnd;
}

QVariant dateValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDateTime || !value.isValid())
        return value;
    return data::DateTimeField(QStringLiteral("SERIENERSCHDATUM")).convert(value);
}

void setSeriesParams(data::Query &query, const QString &owner, const QString &title, const QVariant &date,
                     const QString &publisher, const QString &subtitle)
{
    query.clearParams();
    query.setParam(QStringLiteral("OWNER"), owner);
    query.setParam(QStringLiteral("SERIENTITEL"), title);
    query.setParam(QStringLiteral("SERIENERSCHDATUM"), dateValue(date));
    query.setParam(QStringLiteral("VERLAG"), publisher);
    query.setParam(QStringLiteral("SERIENUNTERTITEL"), subtitle);
}

// One count per table: a page switch between two large tables must not count
// them again each time (a count of 400,000 stories reads them all).
QHash<QString, int> s_counts;

} // namespace

void ClearRowCountCache()
{
    s_counts.clear();
}

// ---------------------------------------------------------------- sync

void TDMSkarb::SyncHefte(bool fromStory)
{
    if (fromStory) {
        if (TblGeschichten->fieldByName(QStringLiteral("SERIENERSCHDATUM")).asString().isEmpty())
            return;
        if (sameTexts(*TblHefte, QStringLiteral("OWNER;SERIENTITEL;SERIENUNTERTITEL;VERLAG;SERIENERSCHDATUM;HEFTNR;AUSGABE"),
                      *TblGeschichten,
                      QStringLiteral("OWNER;SERIENTITEL;SERIENUNTERTITEL;VERLAG;SERIENERSCHDATUM;HEFTNUMMER;AUSGABE")))
            return;
        useIndex(*TblHefte, kIssueIndex);
        TblHefte->locate(kIssueKeyFields, TblGeschichten->fieldValues(kStoryIssueFields));
        return;
    }
    if (sameTexts(*TblHefte, QStringLiteral("OWNER;SERIENTITEL;SERIENUNTERTITEL;VERLAG;SERIENERSCHDATUM"), *TblSerien,
                  QStringLiteral("OWNER;TITEL;SERIENUNTERTITEL;VERLAG;VON")))
        return;
    TblHefte->locate(kIssueSeriesFields, TblSerien->fieldValues(kSeriesKeyFields));
    useIndex(*TblHefte, kIssueIndex);
    SyncSerien(false);
}

void TDMSkarb::SyncSerien(bool fromStory)
{
    DataSet &from = fromStory ? static_cast<DataSet &>(*TblGeschichten) : static_cast<DataSet &>(*TblHefte);
    if (fromStory && from.fieldByName(QStringLiteral("SERIENERSCHDATUM")).asString().isEmpty())
        return;
    if (sameTexts(*TblSerien, kSeriesKeyFields, from, kIssueSeriesFields))
        return;
    useIndex(*TblSerien, kSeriesIndex);
    TblSerien->locate(kSeriesKeyFields, from.fieldValues(kIssueSeriesFields));
}

void TDMSkarb::SyncGeschichten(bool fromSeries)
{
    if (fromSeries) {
        if (sameTexts(*TblGeschichten, QStringLiteral("OWNER;SERIENTITEL;SERIENUNTERTITEL;VERLAG;SERIENERSCHDATUM"),
                      *TblSerien, QStringLiteral("OWNER;TITEL;SERIENUNTERTITEL;VERLAG;VON")))
            return;
        TblGeschichten->locate(kIssueSeriesFields, TblSerien->fieldValues(kSeriesKeyFields));
        return;
    }
    if (sameTexts(*TblGeschichten, kStoryIssueFields, *TblHefte, kIssueKeyFields))
        return;
    if (TblGeschichten->locate(kIssueSeriesFields, TblHefte->fieldValues(kIssueSeriesFields)))
        TblGeschichten->locate(kStoryIssueFields, TblHefte->fieldValues(kIssueKeyFields));
}

// ---------------------------------------------------------------- issue numbers

void TDMSkarb::GetNextHeftNr(const QString &owner, const QString &seriesTitle, const QVariant &seriesDate,
                             const QString &publisher, const QString &subtitle, int currentNumber, int &newNumber,
                             QString &format)
{
    newNumber = currentNumber + 10;
    QryCount->close();
    QryCount->setSql(QStringLiteral("SELECT Format FROM Hefte\r\n") + seriesCondition(QStringLiteral(")")));
    setSeriesParams(*QryCount, owner, seriesTitle, seriesDate, publisher, subtitle);
    QryCount->open();
    format = QryCount->isEmpty() ? QString() : QryCount->fieldByName(QStringLiteral("FORMAT")).asString();
    if (!HeftExists(owner, seriesTitle, seriesDate, publisher, subtitle, newNumber))
        return;
    QryCount->close();
    QryCount->setSql(QStringLiteral("SELECT Max(HeftNr) as NewHeftNr FROM Hefte\r\n") + seriesCondition(QStringLiteral(")")));
    setSeriesParams(*QryCount, owner, seriesTitle, seriesDate, publisher, subtitle);
    QryCount->open();
    newNumber = QryCount->fieldByName(QStringLiteral("NEWHEFTNR")).asInteger() + 10;
}

bool TDMSkarb::HeftExists(const QString &owner, const QString &seriesTitle, const QVariant &seriesDate,
                          const QString &publisher, const QString &subtitle, int number)
{
    QryCount->close();
    QryCount->setSql(QStringLiteral("SELECT Count(HeftNr) AS ANZAHLHEFTE FROM Hefte\r\n")
                     + seriesCondition(QStringLiteral(" AND \r\n(HEFTNR= :HEFTNR))")));
    setSeriesParams(*QryCount, owner, seriesTitle, seriesDate, publisher, subtitle);
    QryCount->setParam(QStringLiteral("HEFTNR"), number);
    QryCount->open();
    return QryCount->fieldByName(QStringLiteral("ANZAHLHEFTE")).asInteger() > 0;
}

QDateTime TDMSkarb::GetLastHeftDatum()
{
    QryCount->close();
    QryCount->setSql(QStringLiteral("SELECT ErscheinungsDatum FROM Hefte\r\n") + seriesCondition(QStringLiteral(")"))
                     + QStringLiteral("\r\norder by ErscheinungsDatum desc"));
    setSeriesParams(*QryCount, TblSerien->fieldByName(QStringLiteral("OWNER")).asString(),
                    TblSerien->fieldByName(QStringLiteral("TITEL")).asString(),
                    TblSerien->fieldByName(QStringLiteral("VON")).value(),
                    TblSerien->fieldByName(QStringLiteral("VERLAG")).asString(),
                    TblSerien->fieldByName(QStringLiteral("SERIENUNTERTITEL")).asString());
    QryCount->open();
    QDateTime last;
    if (!QryCount->isEmpty())
        last = QryCount->fieldByName(QStringLiteral("ERSCHEINUNGSDATUM")).asDateTime();
    QryCount->close();
    return last;
}

// ---------------------------------------------------------------- pick lists

void TDMSkarb::SetLookupFilter(DataSet &dataSet, const QString &listCode)
{
    if (!IsLookupFilterFor(dataSet, listCode))
        dataSet.setFilter(QStringLiteral("LOOKUPID='") + listCode + u'\'');
    dataSet.setFiltered(true);
}

bool TDMSkarb::IsLookupFilterFor(const DataSet &dataSet, const QString &listCode) const
{
    const QString filter = dataSet.filter();
    return filter.size() >= 2 && QStringView(filter).mid(filter.size() - 2, 1) == listCode;
}

void TDMSkarb::ClearLookupFilter(DataSet &dataSet)
{
    if (!dataSet.isFiltered())
        return;
    dataSet.setFiltered(false);
    dataSet.setFilter(QString());
}

// ---------------------------------------------------------------- saved index

void TDMSkarb::SaveTableIndex(data::Table &table)
{
    try {
        m_savedIndexName = table.indexName();
        if (m_savedIndexName.isEmpty())
            m_savedIndexFieldNames = table.indexFieldNames();
    } catch (...) {
    }
}

void TDMSkarb::RestoreTableIndex(data::Table &table)
{
    if (!m_savedIndexName.isEmpty()) {
        table.setIndexName(m_savedIndexName);
        m_savedIndexName.clear();
        return;
    }
    if (!m_savedIndexFieldNames.isEmpty())
        table.setIndexFieldNames(m_savedIndexFieldNames);
    m_savedIndexFieldNames.clear();
}

// ---------------------------------------------------------------- row count

int TDMSkarb::GetTableRecordCount(const QString &tableName, bool force)
{
    const QString upper = tableName.trimmed().toUpper();
    if (!force) {
        const auto cached = s_counts.constFind(upper);
        if (cached != s_counts.constEnd())
            return *cached;
    }
    s_counts.remove(upper);
    QryCount->close();
    QryCount->setSql(QStringLiteral("SELECT Count(*)AnzDatenSeatzte FROM ") + fb::catalogue::checkedName(upper));
    QryCount->open();
    const int count = QryCount->fieldByName(QStringLiteral("ANZDATENSEATZTE")).asInteger();
    s_counts.insert(upper, count);
    return count;
}

// ---------------------------------------------------------------- history

bool TDMSkarb::GetIndexKeyValues(DataSet &dataSet, QString &fields, QStringList &values, bool)
{
    auto *table = dynamic_cast<data::Table *>(&dataSet);
    if (!table)
        return false;
    bool unique = false;
    for (const data::IndexDef &def : table->indexDefs())
        unique = unique || def.unique;
    if (!unique)
        return false;
    values.clear();
    fields.clear();
    for (const QString &name : table->indexFields()) {
        fields += name + u';';
        values.append(table->fieldByName(name).asString());
    }
    fields.chop(1);
    return true;
}

void TDMSkarb::SaveHistoryDataSet(const QString &iniFileName, data::Table &table)
{
    if (!table.isActive())
        return;
    const IniUse ini(iniFileName);
    if (!ini.isOpen())
        return;
    QString fields;
    QStringList values;
    GetIndexKeyValues(table, fields, values, true);
    const QString section = ini::HistoryDataSetSection(table.objectName());
    ProgIniFile()->eraseSection(section);
    for (int i = 0; i < values.size(); ++i)
        WriteIniString(section, values[i], QString::number(i));
    WriteIniString(section, fields, QString::fromLatin1(ini::IndexFields));
}

void TDMSkarb::LoadHistoryDataSet(const QString &iniFileName, data::Table &table)
{
    const IniUse ini(iniFileName);
    if (!ini.isOpen())
        return;
    table.disableControls();
    try {
        QStringList lines;
        if (TryReadIniSection(ini::HistoryDataSetSection(table.objectName()), &lines)) {
            // Values pair with the fields by their key number, so an empty
            // value (a blank subtitle) keeps its place.
            QHash<QString, QString> entries;
            for (const QString &line : lines) {
                const qsizetype equals = line.indexOf(u'=');
                if (equals > 0)
                    entries.insert(line.left(equals).trimmed().toUpper(), line.mid(equals + 1));
            }
            const QString fields = entries.value(QString::fromLatin1(ini::IndexFields));
            if (!fields.isEmpty()) {
                QVariantList values;
                const int count = int(fields.split(u';', Qt::SkipEmptyParts).size());
                for (int i = 0; i < count; ++i)
                    values.append(entries.value(QString::number(i)));
                table.locate(fields, values);
            }
        }
    } catch (...) {
        // A record that is gone leaves the table where it is.
    }
    table.enableControls();
}
