// Deleting and updating rows by key, and the small look-ups on datasets.

#include "core/datamodule/DMSkarb.h"

#include "core/datamodule/QueryRoutines.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/ServerDataSet.h"
#include "platform/fb/Catalogue.h"
#include "platform/widgets/ApplicationObject.h"

using data::DataSet;

namespace {

QString deleteStatement(const QString &table, const QStringList &fields, const QVariantList &values,
                        QVariantList &params)
{
    return QStringLiteral("Delete from ") + fb::catalogue::checkedName(table.toUpper()) + QStringLiteral(" where ")
        + data::whereEquals(fields, values, params);
}

// The typed value of a text typed by the user for this field.
QVariant typedValue(const data::Field &field, const QString &text)
{
    if (field.isText() || field.dataType() == data::FieldType::Memo)
        return text;
    if (field.dataType() == data::FieldType::Float) {
        QString number = text.trimmed();
        number.replace(u',', u'.');
        bool ok = false;
        const double value = number.toDouble(&ok);
        if (!ok)
            throw data::DatabaseError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
        return value;
    }
    return field.convert(text);
}

} // namespace

// ---------------------------------------------------------------- delete by key

bool TDMSkarb::DeleteByIndexKey(data::Table &table)
{
    try {
        const QStringList key = table.recordKeyFields();
        if (key.isEmpty())
            throw data::DatabaseError(QStringLiteral("Tabelle %1 hat keinen eindeutigen Index").arg(table.tableName()));
        QVariantList params;
        const QString sql = deleteStatement(table.tableName(), key, table.fieldValues(key.join(u';')), params);
        DatabaseVuzure->execute(sql, params);
        return true;
    } catch (...) {
        ui::reportException();
        return false;
    }
}

bool TDMSkarb::DeleteByQueryKey(data::Query &query)
{
    QString table;
    GetTableNameOfSQL(query.sql(), table);
    if (table.isEmpty())
        return false;
    QString fields;
    GetQueryKeyFields(query, fields);
    if (fields.isEmpty())
        return false;
    try {
        QVariantList values;
        GetQueryKeyValues(query, fields, values);
        QVariantList params;
        const QString sql = deleteStatement(table, fields.split(u';'), values, params);
        DatabaseVuzure->execute(sql, params);
        return true;
    } catch (...) {
        ui::reportException();
        return false;
    }
}

// ---------------------------------------------------------------- bulk update

void TDMSkarb::SetValueForAllHefte(data::Table &table, const QString &fieldName, const QString &value,
                                   const QString &fromNumber)
{
    try {
        const data::Field &field = table.fieldByName(fieldName);
        const QString column = fb::catalogue::checkedName(field.fieldName().toUpper());
        // Every issue of the current series, flagged for the export with a new
        // record version, so that the partner's import takes the change.
        QVariantList params = {typedValue(field, value)};
        const QStringList seriesFields = {QStringLiteral("OWNER"), QStringLiteral("SERIENTITEL"),
                                          QStringLiteral("SERIENERSCHDATUM"), QStringLiteral("VERLAG"),
                                          QStringLiteral("SERIENUNTERTITEL")};
        QString sql = QStringLiteral("update ") + fb::catalogue::checkedName(table.tableName()) + QStringLiteral(" set ")
            + column + QStringLiteral(" = ?, EXPORT = 1, SATZVERSION = COALESCE(SATZVERSION, 0) + 1 where ")
            + data::whereEquals(seriesFields, table.fieldValues(seriesFields.join(u';')), params);
        if (!fromNumber.trimmed().isEmpty()) {
            bool ok = false;
            const int number = fromNumber.trimmed().toInt(&ok);
            if (!ok)
                throw data::DatabaseError(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(fromNumber));
            sql += QStringLiteral(" and HEFTNR >= ?");
            params.append(number);
        }
        SkarbSQLConnection->execute(sql, params);
        table.refresh();
    } catch (...) {
        ui::reportException();
    }
}

// ---------------------------------------------------------------- look-ups

void TDMSkarb::ClearBlobFields(DataSet &dataSet)
{
    if (!dataSet.isEditing())
        return;
    // A copy made without pictures loses its picture and its memos alike.
    for (int i = 0; i < dataSet.fieldCount(); ++i) {
        data::Field &field = dataSet.fieldAt(i);
        if (field.isBlob())
            field.clear();
    }
}

QString TDMSkarb::GetDataSetStateName(const data::DataSource *source) const
{
    return data::DataSet::stateName(source ? source->state() : data::DataSetState::Inactive);
}

QString TDMSkarb::GetDataSourceOwner(const data::DataSource *source) const
{
    if (!source || !source->dataSet())
        return QString();
    return source->dataSet()->fieldByName(QStringLiteral("OWNER")).asString();
}

QString GetUniqueIndexFields(DataSet &dataSet)
{
    auto *table = dynamic_cast<data::Table *>(&dataSet);
    if (!table)
        return QString();
    table->updateIndexDefs();
    for (const data::IndexDef &def : table->indexDefs())
        if (def.unique)
            return def.fieldNames();
    return QString();
}

QString GetUniqueIndexFieldsNoOwner(DataSet &dataSet)
{
    QString fields = GetUniqueIndexFields(dataSet);
    fields.remove(QStringLiteral("OWNER"));
    return fields.mid(1);
}

void GetUniqueKeyValues(DataSet &dataSet, QString &fields, QVariantList &values)
{
    fields = GetUniqueIndexFields(dataSet);
    values = fields.isEmpty() ? QVariantList() : dataSet.fieldValues(fields);
}

bool LocateSameRecord(DataSet *source, DataSet *destination, data::LocateOptions options)
{
    if (!source || !destination || !source->isActive() || !destination->isActive() || source->isEmpty())
        return false;
    try {
        const QString fields = GetUniqueIndexFields(dynamic_cast<data::Table *>(source) ? *source : *destination);
        if (fields.isEmpty())
            return false;
        return destination->locate(fields, source->fieldValues(fields), options);
    } catch (...) {
        ui::reportException();
        return false;
    }
}
