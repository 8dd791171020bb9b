#include "platform/data/ServerDataSet.h"

namespace data {

namespace {

// The first record shows at once; a grid's first page follows, then full packets.
const int FirstPacket = 1;
const int SecondPacket = 64;

bool sameFamily(FieldType a, FieldType b)
{
    auto family = [](FieldType t) {
        switch (t) {
        case FieldType::String:
        case FieldType::FixedChar: return 0;
        case FieldType::SmallInt:
        case FieldType::Integer: return 1;
        case FieldType::Float: return 2;
        case FieldType::DateTime: return 3;
        case FieldType::Blob:
        case FieldType::Memo: return 4;
        }
        return -1;
    };
    return family(a) == family(b);
}

} // namespace

QString whereEquals(const QStringList& columns, const QVariantList& values, QVariantList& params)
{
    QStringList parts;
    for (int i = 0; i < columns.size(); ++i) {
        const QString& name = fb::catalogue::checkedName(columns[i]);
        const QVariant v = i < values.size() ? values[i] : QVariant();
        if (!v.isValid() || v.isNull()) {
            parts.append(name + QStringLiteral(" IS NULL"));
        } else {
            parts.append(name + QStringLiteral(" = ?"));
            params.append(v);
        }
    }
    return parts.join(QStringLiteral(" AND "));
}

ServerDataSet::ServerDataSet(QObject* parent) : DataSet(parent)
{
}

ServerDataSet::~ServerDataSet()
{
    m_cursor.close();
    m_statement.reset();
    m_transaction.reset();
    if (m_connection)
        m_connection->removeClient(this);
}

void ServerDataSet::setConnection(Connection* connection)
{
    if (connection == m_connection)
        return;
    close();
    if (m_connection)
        m_connection->removeClient(this);
    m_connection = connection;
    if (m_connection)
        m_connection->addClient(this);
}

void ServerDataSet::connectionClosing()
{
    close();
    // A statement prepared on the attachment that goes is of no use on the next one.
    closeServerCursor();
    m_statement.reset();
}

void ServerDataSet::connectionDestroyed()
{
    try {
        connectionClosing();
    } catch (...) {
    }
    closeServerCursor();
    m_connection = nullptr;
}

Connection& ServerDataSet::activeConnection() const
{
    if (!m_connection)
        throw DatabaseError(QStringLiteral("Keine Datenbankverbindung zugewiesen"));
    return *m_connection;
}

FieldType ServerDataSet::fieldTypeOf(const fb::Column& column)
{
    switch (column.kind) {
    case fb::ValueKind::Text: return FieldType::FixedChar;
    case fb::ValueKind::Varying: return FieldType::String;
    case fb::ValueKind::Short: return column.scale ? FieldType::Float : FieldType::SmallInt;
    case fb::ValueKind::Long: return column.scale ? FieldType::Float : FieldType::Integer;
    case fb::ValueKind::Int64:
    case fb::ValueKind::Float:
    case fb::ValueKind::Double: return FieldType::Float;
    case fb::ValueKind::Timestamp:
    case fb::ValueKind::Date:
    case fb::ValueKind::Time: return FieldType::DateTime;
    case fb::ValueKind::Blob: return column.subType == 1 ? FieldType::Memo : FieldType::Blob;
    case fb::ValueKind::Boolean: return FieldType::SmallInt;
    case fb::ValueKind::Other: break;
    }
    return FieldType::String;
}

FieldType ServerDataSet::fieldTypeOf(const fb::ColumnDefinition& column)
{
    // RDB$FIELD_TYPE codes.
    switch (column.fieldType) {
    case 14: return FieldType::FixedChar;
    case 37:
    case 40: return FieldType::String;
    case 7: return column.scale ? FieldType::Float : FieldType::SmallInt;
    case 8: return column.scale ? FieldType::Float : FieldType::Integer;
    case 23: return FieldType::SmallInt;
    case 261: return column.subType == 1 ? FieldType::Memo : FieldType::Blob;
    case 12:
    case 13:
    case 35: return FieldType::DateTime;
    default: return FieldType::Float; // FLOAT, DOUBLE PRECISION, INT64 and NUMERIC
    }
}

void ServerDataSet::checkFieldType(const Field& field, FieldType serverType) const
{
    if (!sameFamily(field.dataType(), serverType))
        throw DatabaseError(QStringLiteral("Typenkonflikt für Feld '%1', erwartet: %2, tatsächlich: %3")
                                .arg(field.fieldName(), fieldTypeName(field.dataType()), fieldTypeName(serverType)));
}

void ServerDataSet::openServerCursor(const QString& sql, const QVariantList& params)
{
    prepareServerStatement(sql);
    reopenServerCursor(params);
}

void ServerDataSet::prepareServerStatement(const QString& sql)
{
    closeServerCursor();
    m_statement.reset();
    Connection& connection = activeConnection();
    try {
        connection.checkCancelled();
        m_transaction = std::make_unique<fb::Transaction>(connection.attachment(), fb::Transaction::ReadOnly);
        m_statement = std::make_unique<fb::Statement>(connection.attachment(), *m_transaction, sql);
    } catch (...) {
        closeServerCursor();
        m_statement.reset();
        Connection::rethrow(std::current_exception());
    }
}

void ServerDataSet::reopenServerCursor(const QVariantList& params)
{
    Connection& connection = activeConnection();
    try {
        m_cursor.close();
        if (!m_transaction || !m_transaction->isActive()) {
            m_transaction = std::make_unique<fb::Transaction>(connection.attachment(), fb::Transaction::ReadOnly);
            m_statement->setTransaction(*m_transaction);
        }
        for (int i = 0; i < params.size(); ++i)
            m_statement->setParam(i, params[i]);
        connection.checkCancelled();
        connection.trace(m_statement->sql());
        m_cursor = m_statement->openCursor();
    } catch (...) {
        closeServerCursor();
        Connection::rethrow(std::current_exception());
    }
}

void ServerDataSet::closeServerCursor()
{
    try {
        m_cursor.close();
    } catch (...) {
    }
    m_cursor = fb::ResultSet();
    if (m_transaction) {
        try {
            if (m_transaction->isActive())
                m_transaction->commit();
        } catch (...) {
        }
        m_transaction.reset();
    }
}

void ServerDataSet::closeCursor()
{
    closeServerCursor();
    m_statement.reset();
}

bool ServerDataSet::fetchServerRows(int count)
{
    if (!m_cursor.isOpen())
        return false;
    Connection& connection = activeConnection();
    const size_t n = size_t(fieldCount());
    try {
        connection.checkCancelled();
        const int columns = int(m_fieldOfColumn.size());
        for (int r = 0; r < count; ++r) {
            if (!m_cursor.next()) {
                closeServerCursor();
                return false;
            }
            m_values.assign(n, QVariant());
            m_pending.assign(n, false);
            for (size_t f = 0; f < n; ++f)
                m_pending[f] = fieldAt(int(f)).isBlob();
            for (int c = 0; c < columns; ++c) {
                const int f = m_fieldOfColumn[size_t(c)];
                if (f < 0)
                    continue;
                m_values[size_t(f)] = m_cursor.value(c);
                m_pending[size_t(f)] = false;
            }
            appendRow(Record(m_values, &m_pending));
        }
    } catch (...) {
        Connection::rethrow(std::current_exception());
    }
    return true;
}

void ServerDataSet::bindFieldsToStatement()
{
    const int columns = m_statement->columnCount();
    m_fieldOfColumn.assign(size_t(columns), -1);
    if (!hasPersistentFields()) {
        clearFields();
        for (int c = 0; c < columns; ++c) {
            const fb::Column& column = m_statement->column(c);
            const QString name = column.alias.isEmpty() ? column.name : column.alias;
            if (findField(name))
                continue; // a second column of the same name stays out of reach, as in the old engine
            auto field = Field::create(name, fieldTypeOf(column), column.isText() ? column.charLength : 0);
            field->setRequired(!column.nullable && !column.relation.isEmpty());
            m_fieldOfColumn[size_t(c)] = addDefaultField(std::move(field)).index();
        }
        return;
    }
    for (int f = 0; f < fieldCount(); ++f) {
        Field& field = fieldAt(f);
        int found = -1;
        for (int c = 0; c < columns; ++c) {
            const fb::Column& column = m_statement->column(c);
            const QString name = column.alias.isEmpty() ? column.name : column.alias;
            if (name.compare(field.fieldName(), Qt::CaseInsensitive) == 0) {
                found = c;
                break;
            }
        }
        if (found < 0)
            throw DatabaseError(QStringLiteral("Das Feld '%1' wurde nicht gefunden").arg(field.fieldName()));
        checkFieldType(field, fieldTypeOf(m_statement->column(found)));
        m_fieldOfColumn[size_t(found)] = f;
    }
}

int ServerDataSet::packetSize() const
{
    if (storeSize() == 0)
        return FirstPacket;
    if (storeSize() < SecondPacket)
        return SecondPacket;
    return m_packetRecords > 0 ? m_packetRecords : 1000000000;
}

} // namespace data
