#include "core/datamodule/BatchMove.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/ServerDataSet.h"
#include "platform/data/Table.h"
#include "platform/fb/Catalogue.h"
#include "platform/fb/Statement.h"

namespace {

FieldDefType defTypeOf(data::FieldType type)
{
    switch (type) {
    case data::FieldType::String: return FieldDefType::String;
    case data::FieldType::FixedChar: return FieldDefType::FixedChar;
    case data::FieldType::SmallInt: return FieldDefType::SmallInt;
    case data::FieldType::Integer: return FieldDefType::Integer;
    case data::FieldType::Float: return FieldDefType::Float;
    case data::FieldType::DateTime: return FieldDefType::DateTime;
    case data::FieldType::Blob: return FieldDefType::Blob;
    case data::FieldType::Memo: return FieldDefType::Memo;
    }
    return FieldDefType::Unknown;
}

bool sizeCounts(FieldDefType type)
{
    return type == FieldDefType::String || type == FieldDefType::FixedChar;
}

} // namespace

FieldDef FieldDefOfColumn(const fb::ColumnDefinition &column)
{
    FieldDef def;
    def.name = column.name.trimmed().toUpper();
    def.type = defTypeOf(data::ServerDataSet::fieldTypeOf(column));
    def.size = sizeCounts(def.type) ? column.length : 0;
    def.required = column.notNull;
    return def;
}

QVector<FieldDef> BatchMove::fieldDefsOf(const data::DataSet &dataSet)
{
    QVector<FieldDef> defs;
    for (int i = 0; i < dataSet.fieldCount(); ++i) {
        const data::Field &field = dataSet.fieldAt(i);
        FieldDef def;
        def.name = field.fieldName().toUpper();
        def.type = defTypeOf(field.dataType());
        def.size = sizeCounts(def.type) ? field.size() : 0;
        def.required = field.isRequired();
        defs.append(def);
    }
    return defs;
}

BatchMove::BatchMove(data::DataSet &source, data::Table &destination, BatchMode mode, int recordCount)
    : m_source(source)
    , m_destination(destination)
    , m_mode(mode)
    , m_recordCount(recordCount)
{
}

data::Database &BatchMove::destinationDatabase() const
{
    if (data::Database *database = m_destination.database())
        return *database;
    if (data::Database *database = data::Database::find(m_destination.databaseName()))
        return *database;
    throw data::DatabaseError(QStringLiteral("Die Datenbank '%1' wurde nicht gefunden").arg(m_destination.databaseName()));
}

void BatchMove::createDestination(data::Database &database)
{
    const QString table = fb::catalogue::checkedName(m_destination.tableName());
    if (database.tableNames().contains(table, Qt::CaseInsensitive))
        database.execute(QStringLiteral("DROP TABLE ") + table);
    QVector<FieldDef> defs = fieldDefsOf(m_source);
    database.execute(QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (") + FieldDefsToIBColumns(defs, 1)
                     + u')');
    database.forgetTableInfo();
}

int BatchMove::execute()
{
    data::Database &database = destinationDatabase();
    m_destination.close();
    if (m_mode == BatchMode::Copy)
        createDestination(database);

    // The source's fields that the destination has.
    const QString table = fb::catalogue::checkedName(m_destination.tableName());
    const data::Connection::TableInfo &info = database.tableInfo(table);
    QStringList columns;
    QList<const data::Field *> fields;
    for (int i = 0; i < m_source.fieldCount(); ++i) {
        const data::Field &field = m_source.fieldAt(i);
        if (info.column(field.fieldName())) {
            columns.append(fb::catalogue::checkedName(field.fieldName().toUpper()));
            fields.append(&field);
        }
    }
    if (columns.isEmpty())
        return 0;
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    const QString sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(QStringLiteral(", "))
        + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + u')';

    const bool wasActive = m_source.isActive();
    if (!wasActive)
        m_source.open();
    const data::Bookmark position = m_source.bookmark();
    // Back to the record the source stood on; the move's own error is the one that counts.
    auto restorePosition = [&] {
        try {
            if (position.isValid() && m_source.bookmarkValid(position))
                m_source.gotoBookmark(position);
        } catch (...) {
        }
        m_source.enableControls();
    };
    int moved = 0;
    m_source.disableControls();
    try {
        database.write([&](fb::Transaction &transaction) {
            fb::Statement insert(database.attachment(), transaction, sql);
            for (m_source.first(); !m_source.eof(); m_source.next()) {
                if (m_recordCount > 0 && moved >= m_recordCount)
                    break;
                database.checkCancelled();
                database.trace(sql);
                for (qsizetype i = 0; i < fields.size(); ++i)
                    insert.setParam(int(i), fields[i]->value());
                insert.execute();
                ++moved;
            }
        });
    } catch (...) {
        restorePosition();
        throw;
    }
    restorePosition();
    if (!wasActive)
        m_source.close();
    return moved;
}
