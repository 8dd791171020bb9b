#include "mainwin/find/IssueNumberSearch.h"

#include "platform/data/Query.h"
#include "platform/data/Table.h"
#include "platform/fb/Catalogue.h"

namespace {

const QStringList kSeriesFields = {QStringLiteral("OWNER"), QStringLiteral("SERIENTITEL"),
                                   QStringLiteral("SERIENERSCHDATUM"), QStringLiteral("VERLAG"),
                                   QStringLiteral("SERIENUNTERTITEL")};
const QString kIssueKey = QStringLiteral("OWNER;SERIENTITEL;SERIENERSCHDATUM;VERLAG;SERIENUNTERTITEL;HEFTNR;AUSGABE");

} // namespace

bool IssueNumberSearch(data::Table& issues, const QString& typed, const QString& searchField)
{
    if (!issues.isActive() || issues.isEmpty())
        return false;
    // The candidates come from the server, so that "X" matches no issue of the
    // series "X-Men"; the first of them that the table shows (its filter may hide
    // some) becomes current.
    data::Query candidates;
    candidates.setConnection(issues.database());
    QStringList sameSeries;
    for (const QString& field : kSeriesFields) {
        const QVariant value = issues.fieldByName(field).value();
        if (value.isValid()) {
            sameSeries.append(field + QStringLiteral(" = :") + field);
            candidates.setParam(field, value);
        } else {
            sameSeries.append(field + QStringLiteral(" IS NULL"));
        }
    }
    candidates.setSql(QStringLiteral("SELECT ") + kSeriesFields.join(QStringLiteral(", "))
                      + QStringLiteral(", HEFTNR, AUSGABE FROM HEFTE WHERE ") + sameSeries.join(QStringLiteral(" AND "))
                      + QStringLiteral(" AND ") + fb::catalogue::checkedName(searchField.trimmed().toUpper())
                      + QStringLiteral(" STARTING WITH CAST(:NUMMER AS VARCHAR(32765)) ORDER BY HEFTNR, AUSGABE"));
    candidates.setParam(QStringLiteral("NUMMER"), typed);
    candidates.open();
    for (; !candidates.eof(); candidates.next())
        if (issues.locate(kIssueKey, candidates.fieldValues(kIssueKey)))
            return true;
    return false;
}
