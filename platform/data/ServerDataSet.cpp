#include "platform/data/ServerDataSet.h"

#include <cstring>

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

void NamedParams::setText(const QString& sql)
{
    m_positions.clear();
    m_order.clear();
    fb::translateNamedParams(sql, &m_positions, &m_order);
}

QVariantList NamedParams::bind(const std::function<QVariant(const QString& name)>& valueOf) const
{
    int count = 0;
    for (const auto& positions : m_positions)
        for (int p : positions)
            count = std::max(count, p + 1);
    QVariantList values;
    for (int i = 0; i < count; ++i)
        values.append(QVariant());
    for (auto it = m_positions.begin(); it != m_positions.end(); ++it) {
        const QVariant value = valueOf(it.key());
        for (int p : it.value())
            values[p] = value;
    }
    return values;
}

ServerDataSet::ServerDataSet(QObject* parent) : DataSet(parent)
{
}

ServerDataSet::~ServerDataSet()
{
    dropStatements();
    m_transaction.reset();
    if (m_connection)
        m_connection->removeClient(this);
}

void ServerDataSet::setConnection(Connection* connection)
{
    if (connection == m_connection)
        return;
    close();
    closeServerCursor();
    dropStatements();
    if (m_connection)
        m_connection->removeClient(this);
    m_connection = connection;
    if (m_connection)
        m_connection->addClient(this);
}

void ServerDataSet::connectionClosing()
{
    close();
    // Statements prepared on the attachment that goes are of no use on the next one.
    closeServerCursor();
    dropStatements();
}

void ServerDataSet::connectionDestroyed()
{
    try {
        connectionClosing();
    } catch (...) {
    }
    closeServerCursor();
    dropStatements();
    m_connection = nullptr;
}

void ServerDataSet::dropStatements()
{
    m_cursor.close();
    m_cursor = fb::ResultSet();
    m_statement.reset();
    m_prepared.clear();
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

std::shared_ptr<fb::Statement> ServerDataSet::prepared(const QString& sql, fb::Transaction& transaction) const
{
    // Statements of the tables' keyed reads come back with every move: keep a few dozen.
    constexpr int Kept = 64;
    auto it = m_prepared.find(sql);
    if (it != m_prepared.end() && !(it->get() == m_statement.get() && m_cursor.isOpen())) {
        (*it)->setTransaction(transaction);
        return *it;
    }
    auto statement = std::make_shared<fb::Statement>(activeConnection().attachment(), transaction, sql);
    if (it == m_prepared.end()) {
        if (m_prepared.size() >= Kept)
            m_prepared.clear();
        m_prepared.insert(sql, statement);
    }
    return statement;
}

void ServerDataSet::openServerCursor(const QString& sql, const QVariantList& params)
{
    if (!m_statement || m_statement->sql() != sql)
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
        m_statement = prepared(sql, *m_transaction);
    } catch (...) {
        closeServerCursor();
        m_statement.reset();
        Connection::rethrow(std::current_exception());
    }
}

void ServerDataSet::unprepareServerStatement()
{
    closeServerCursor();
    if (m_statement)
        m_prepared.remove(m_statement->sql());
    m_statement.reset();
}

void ServerDataSet::reopenServerCursor(const QVariantList& params)
{
    Connection& connection = activeConnection();
    try {
        m_cursor.close();
        if (!m_transaction || !m_transaction->isActive())
            m_transaction = std::make_unique<fb::Transaction>(connection.attachment(), fb::Transaction::ReadOnly);
        m_statement->setTransaction(*m_transaction);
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
    // A prepared statement keeps its table in use (no DROP while it lives): all go with the cursor.
    closeServerCursor();
    dropStatements();
}

namespace {

// How a column goes from the server's message into a record: the common
// types straight from the buffer, the rest through the Firebird layer.
enum class Decode { Text, Varying, Octets, VaryingOctets, Short, Long, Int64, Double, Timestamp, Date, Layer };

Decode decodeOf(const fb::Column& column)
{
    const bool octets = column.charset == 1;
    switch (column.kind) {
    case fb::ValueKind::Text: return octets ? Decode::Octets : Decode::Text;
    case fb::ValueKind::Varying: return octets ? Decode::VaryingOctets : Decode::Varying;
    case fb::ValueKind::Short: return column.scale ? Decode::Layer : Decode::Short;
    case fb::ValueKind::Long: return column.scale ? Decode::Layer : Decode::Long;
    case fb::ValueKind::Int64: return column.scale ? Decode::Layer : Decode::Int64;
    case fb::ValueKind::Double: return Decode::Double;
    case fb::ValueKind::Timestamp: return Decode::Timestamp;
    case fb::ValueKind::Date: return Decode::Date;
    default: return Decode::Layer; // FLOAT keeps its shortest decimal form, blobs are read whole
    }
}

// Milliseconds since 1970 of a stored day (days since 17 Nov 1858).
constexpr qint64 UnixEpochDay = 40587;

template <typename T> T readAt(const unsigned char* p)
{
    T value;
    std::memcpy(&value, p, sizeof(T));
    return value;
}

// Turns the rows of a cursor into records: the column map says which column
// feeds each field; fields without a column are null, or pending blobs.
class RowDecoder {
public:
    RowDecoder(const DataSet& dataSet, const std::vector<int>& fieldOfColumn, const fb::ResultSet& cursor)
        : m_builder(dataSet.fieldCount())
    {
        const int fields = dataSet.fieldCount();
        m_columnOfField.assign(size_t(fields), -1);
        m_blob.assign(size_t(fields), false);
        for (int f = 0; f < fields; ++f)
            m_blob[size_t(f)] = dataSet.fieldAt(f).isBlob();
        for (size_t c = 0; c < fieldOfColumn.size() && int(c) < cursor.columnCount(); ++c)
            if (fieldOfColumn[c] >= 0)
                m_columnOfField[size_t(fieldOfColumn[c])] = int(c);
        m_decode.resize(size_t(cursor.columnCount()));
        for (int c = 0; c < cursor.columnCount(); ++c)
            m_decode[size_t(c)] = decodeOf(cursor.column(c));
    }

    Record decode(const fb::ResultSet& cursor)
    {
        const unsigned char* data = cursor.row().constData();
        for (size_t f = 0; f < m_columnOfField.size(); ++f) {
            const int c = m_columnOfField[f];
            if (c < 0) {
                if (m_blob[f])
                    m_builder.addPending();
                else
                    m_builder.addNull();
                continue;
            }
            const fb::Column& column = cursor.column(c);
            if (readAt<short>(data + column.nullOffset) != 0) {
                m_builder.addNull();
                continue;
            }
            const unsigned char* p = data + column.offset;
            switch (m_decode[size_t(c)]) {
            case Decode::Text: m_builder.addCp1252(reinterpret_cast<const char*>(p), column.length); break;
            case Decode::Octets: m_builder.addBytes(reinterpret_cast<const char*>(p), column.length); break;
            case Decode::Varying:
                m_builder.addCp1252(reinterpret_cast<const char*>(p + 2), readAt<unsigned short>(p));
                break;
            case Decode::VaryingOctets:
                m_builder.addBytes(reinterpret_cast<const char*>(p + 2), readAt<unsigned short>(p));
                break;
            case Decode::Short: m_builder.addInt(readAt<short>(p)); break;
            case Decode::Long: m_builder.addInt(readAt<qint32>(p)); break;
            case Decode::Int64: m_builder.addInt64(readAt<qint64>(p)); break;
            case Decode::Double: m_builder.addDouble(readAt<double>(p)); break;
            case Decode::Timestamp: {
                const qint64 day = readAt<qint32>(p);
                const qint64 time = readAt<quint32>(p + 4) % fb::kTimeUnitsPerDay;
                m_builder.addDateTime((day - UnixEpochDay) * 86400000LL + time / 10);
                break;
            }
            case Decode::Date: m_builder.addDateTime((qint64(readAt<qint32>(p)) - UnixEpochDay) * 86400000LL); break;
            case Decode::Layer: m_builder.addVariant(cursor.value(c)); break;
            }
        }
        return m_builder.take();
    }

private:
    RecordBuilder m_builder;
    std::vector<int> m_columnOfField;
    std::vector<bool> m_blob;
    std::vector<Decode> m_decode;
};

} // namespace

bool ServerDataSet::fetchServerRows(int count)
{
    if (!m_cursor.isOpen())
        return false;
    Connection& connection = activeConnection();
    try {
        connection.checkCancelled();
        RowDecoder decoder(*this, m_fieldOfColumn, m_cursor);
        for (int r = 0; r < count; ++r) {
            if (!m_cursor.next()) {
                closeServerCursor();
                return false;
            }
            appendRow(decoder.decode(m_cursor));
        }
    } catch (...) {
        Connection::rethrow(std::current_exception());
    }
    return true;
}

std::vector<Record> ServerDataSet::readServerRows(const QString& sql, const QVariantList& params) const
{
    std::vector<Record> rows;
    Connection& connection = activeConnection();
    connection.read([&](fb::Transaction& transaction) {
        connection.checkCancelled();
        connection.trace(sql);
        const std::shared_ptr<fb::Statement> statement = prepared(sql, transaction);
        for (int i = 0; i < params.size(); ++i)
            statement->setParam(i, params[i]);
        fb::ResultSet cursor = statement->openCursor();
        RowDecoder decoder(*this, m_fieldOfColumn, cursor);
        while (cursor.next())
            rows.push_back(decoder.decode(cursor));
    });
    return rows;
}

QVariantList ServerDataSet::readServerRow(const QString& sql, const QVariantList& params) const
{
    QVariantList row;
    Connection& connection = activeConnection();
    connection.read([&](fb::Transaction& transaction) {
        connection.checkCancelled();
        connection.trace(sql);
        const std::shared_ptr<fb::Statement> statement = prepared(sql, transaction);
        for (int i = 0; i < params.size(); ++i)
            statement->setParam(i, params[i]);
        fb::ResultSet cursor = statement->openCursor();
        if (cursor.next())
            for (int c = 0; c < cursor.columnCount(); ++c)
                row.append(cursor.value(c));
        cursor.close();
    });
    return row;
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
