#include "views/common/ViewFields.h"

#include "core/currency/MultiCurrency.h"
#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/ServerDataSet.h"

namespace {

constexpr int kWidestText = 25;

} // namespace

QStringList ColumnsWithout(const QStringList &tableColumns, const QString &exclusions)
{
    const QString excluded = exclusions.toLower();
    QStringList columns;
    for (const QString &column : tableColumns)
        if (!excluded.contains(column.toLower()))
            columns.append(column.toUpper());
    return columns;
}

void AddColumnFields(data::DataSet &dataSet, data::Connection &connection, const QString &table,
                     const QStringList &columns, bool floatsAsCurrency)
{
    const data::Connection::TableInfo &info = connection.tableInfo(table.trimmed().toUpper());
    for (const QString &name : columns) {
        const fb::ColumnDefinition *column = info.column(name);
        if (!column)
            throw data::DatabaseError(QStringLiteral("Das Feld '%1' wurde nicht gefunden").arg(name));
        const data::FieldType type = data::ServerDataSet::fieldTypeOf(*column);
        if (column->name == QLatin1String("COVERPREIS") && type == data::FieldType::Float) {
            auto &price = dataSet.addField<TMCurrencyField>(column->name);
            price.setCurrency(true);
            continue;
        }
        const bool text = type == data::FieldType::String || type == data::FieldType::FixedChar;
        data::Field &field = dataSet.addField(data::Field::create(column->name, type, text ? column->length : 0));
        // Long texts start narrow in the grids; the user widens them.
        if (text && column->length > kWidestText)
            field.setDisplayWidth(kWidestText);
        if (floatsAsCurrency && type == data::FieldType::Float)
            static_cast<data::FloatField &>(field).setCurrency(true);
    }
}
