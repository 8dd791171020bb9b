#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace fb {

class Attachment;

struct ColumnDefinition {
    QString name;
    int position = 0;
    QString typeName;   // "VARCHAR", "CHAR", "SMALLINT", "INTEGER", "FLOAT", "DOUBLE PRECISION", "DATE", "BLOB", ...
    int fieldType = 0;  // RDB$FIELD_TYPE
    int subType = 0;    // blob sub-type
    int length = 0;     // characters for text, bytes otherwise
    int scale = 0;
    int precision = 0;
    bool notNull = false;
    QString domain;     // the field source, e.g. BOOL_TYPE or RDB$123
    QString defaultSource;
};

struct IndexDefinition {
    QString name;
    QString table;
    QStringList segments; // in order
    bool unique = false;
    bool descending = false;
    bool active = true;
};

// Reads of the system tables, each in a short read-only transaction.
namespace catalogue {

// User tables, no system tables and no views, in name order.
QStringList userTables(Attachment &attachment);
// Columns of a table in position order; empty when there is no such table.
QVector<ColumnDefinition> tableColumns(Attachment &attachment, const QString &table);
// Indexes of a table (also those behind constraints), in name order.
QVector<IndexDefinition> tableIndexes(Attachment &attachment, const QString &table);
QStringList generators(Attachment &attachment); // user generators, name order
QStringList triggers(Attachment &attachment);   // user triggers, name order
QStringList procedures(Attachment &attachment);  // user procedures, name order

bool tableExists(Attachment &attachment, const QString &table);

// Whether a name may be put into SQL text: [A-Z][A-Z0-9_$]*.
bool isPlainName(const QString &name);
// Throws fb::Error when isPlainName() is false.
const QString &checkedName(const QString &name);

} // namespace catalogue
} // namespace fb
