#include "SchemaTestSupport.h"

#include "platform/fb/Catalogue.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

namespace schematest {

namespace {

QString text(const QVariant &value)
{
    return value.isValid() ? value.toString().trimmed() : QStringLiteral("<null>");
}

template <typename Visit>
void forEachRow(fb::Attachment &db, const QString &sql, const QVariantList &params, Visit visit)
{
    fb::Transaction transaction(db, fb::Transaction::ReadOnly);
    fb::Statement statement(db, transaction, sql);
    for (int i = 0; i < params.size(); ++i)
        statement.setParam(i, params.at(i));
    fb::ResultSet rows = statement.openCursor();
    while (rows.next()) {
        if (!visit(rows))
            break;
    }
}

// Every row of the query, its values joined by " | ".
QStringList lines(fb::Attachment &db, const QString &prefix, const QString &sql, const QVariantList &params = {})
{
    QStringList out;
    forEachRow(db, sql, params, [&](const fb::ResultSet &rows) {
        QStringList values;
        for (int i = 0; i < rows.columnCount(); ++i)
            values.append(text(rows.value(i)));
        out.append(prefix + values.join(QStringLiteral(" | ")));
        return true;
    });
    return out;
}

} // namespace

void run(fb::Attachment &db, const QString &sql, const QVariantList &params)
{
    fb::executeAutocommit(db, sql, params);
}

QVariantList row(fb::Attachment &db, const QString &sql, const QVariantList &params)
{
    QVariantList out;
    forEachRow(db, sql, params, [&](const fb::ResultSet &rows) {
        for (int i = 0; i < rows.columnCount(); ++i)
            out.append(rows.value(i));
        return false;
    });
    return out;
}

QVariant value(fb::Attachment &db, const QString &sql, const QVariantList &params)
{
    const QVariantList values = row(db, sql, params);
    return values.isEmpty() ? QVariant() : values.constFirst();
}

QStringList column(fb::Attachment &db, const QString &sql, const QVariantList &params)
{
    QStringList out;
    forEachRow(db, sql, params, [&](const fb::ResultSet &rows) {
        out.append(text(rows.value(0)));
        return true;
    });
    return out;
}

QStringList describeSchema(fb::Attachment &db)
{
    QStringList out;
    for (const QString &table : fb::catalogue::userTables(db)) {
        out.append(QStringLiteral("TABLE ") + table);
        // Columns in their order; the names of implicit domains (RDB$...) differ between databases.
        out += lines(db, QStringLiteral("  COLUMN "),
                     QStringLiteral(
                         "SELECT RF.RDB$FIELD_NAME, F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, F.RDB$FIELD_LENGTH, "
                         "F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_SCALE, F.RDB$FIELD_PRECISION, F.RDB$SEGMENT_LENGTH, "
                         "F.RDB$CHARACTER_SET_ID, COALESCE(RF.RDB$NULL_FLAG, 0), "
                         "CAST(RF.RDB$DEFAULT_SOURCE AS VARCHAR(200)), "
                         "CASE WHEN RF.RDB$FIELD_SOURCE STARTING WITH 'RDB$' THEN '' ELSE RF.RDB$FIELD_SOURCE END "
                         "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                         "WHERE RF.RDB$RELATION_NAME = ? ORDER BY RF.RDB$FIELD_POSITION"),
                     {table});
        for (const fb::IndexDefinition &index : fb::catalogue::tableIndexes(db, table)) {
            out.append(QStringLiteral("  INDEX %1 unique=%2 descending=%3 active=%4 (%5)")
                           .arg(index.name)
                           .arg(index.unique)
                           .arg(index.descending)
                           .arg(index.active)
                           .arg(index.segments.join(u',')));
        }
    }
    out += lines(db, QStringLiteral("DOMAIN "),
                 QStringLiteral("SELECT RDB$FIELD_NAME, RDB$FIELD_TYPE, CAST(RDB$DEFAULT_SOURCE AS VARCHAR(200)), "
                                "CAST(RDB$VALIDATION_SOURCE AS VARCHAR(200)) FROM RDB$FIELDS "
                                "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$FIELD_NAME NOT STARTING WITH 'RDB$' "
                                "ORDER BY RDB$FIELD_NAME"));
    for (const QString &generator : fb::catalogue::generators(db)) {
        out.append(QStringLiteral("GENERATOR %1 = %2")
                       .arg(generator, text(value(db, QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE")
                                                          .arg(fb::catalogue::checkedName(generator))))));
    }
    out += lines(db, QStringLiteral("TRIGGER "),
                 QStringLiteral("SELECT RDB$TRIGGER_NAME, RDB$RELATION_NAME, RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, "
                                "COALESCE(RDB$TRIGGER_INACTIVE, 0), CAST(RDB$TRIGGER_SOURCE AS VARCHAR(8000)) "
                                "FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY RDB$TRIGGER_NAME"));
    out += lines(db, QStringLiteral("PROCEDURE "),
                 QStringLiteral("SELECT RDB$PROCEDURE_NAME, CAST(RDB$PROCEDURE_SOURCE AS VARCHAR(8000)) "
                                "FROM RDB$PROCEDURES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY RDB$PROCEDURE_NAME"));
    out += lines(db, QStringLiteral("  PARAMETER "),
                 QStringLiteral("SELECT P.RDB$PROCEDURE_NAME, P.RDB$PARAMETER_TYPE, P.RDB$PARAMETER_NUMBER, "
                                "P.RDB$PARAMETER_NAME, F.RDB$FIELD_TYPE, F.RDB$FIELD_LENGTH, F.RDB$FIELD_SCALE, "
                                "F.RDB$FIELD_PRECISION FROM RDB$PROCEDURE_PARAMETERS P "
                                "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = P.RDB$FIELD_SOURCE "
                                "WHERE COALESCE(P.RDB$SYSTEM_FLAG, 0) = 0 "
                                "ORDER BY P.RDB$PROCEDURE_NAME, P.RDB$PARAMETER_TYPE, P.RDB$PARAMETER_NUMBER"));
    return out;
}

} // namespace schematest
