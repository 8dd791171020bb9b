#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace fb {
struct Column;
}

// What the export needs to know of a column to create it elsewhere and to
// tell whether two tables hold the same columns.
enum class FieldDefType {
    String,     // VARCHAR
    FixedChar,  // CHAR
    SmallInt,
    Integer,
    LargeInt,   // BIGINT
    Boolean,
    Float,      // FLOAT and DOUBLE PRECISION
    BCD,        // NUMERIC and DECIMAL with decimals
    Date,       // SQL DATE (dialect 3)
    Time,
    DateTime,   // DATE of dialect 1, TIMESTAMP
    Blob,       // BLOB SUB_TYPE 0
    Memo,       // BLOB SUB_TYPE 1
    Unknown,
};

struct FieldDef {
    QString name;
    FieldDefType type = FieldDefType::Unknown;
    int size = 0;       // characters of a text column
    int precision = 0;  // digits of a BCD column
    bool required = false;
    bool readOnly = false;  // an expression, not a column of the table
};

// The field definitions of a prepared statement's output columns.
QVector<FieldDef> FieldDefsOf(const QVector<fb::Column> &columns);

// The column list of "CREATE TABLE T ( ... )": "NAME VARCHAR(30) NOT NULL, ...".
// Floating-point columns become DOUBLE PRECISION in every dialect, so that a
// price keeps its currency code in the last digits. A BCD field of precision
// 4 or less is raised to 9 in dialect 1 (on the definition itself). Raises
// "ibxeFieldUnsupportedType" for a type the dialect cannot hold.
QString FieldDefsToIBColumns(QVector<FieldDef> &fieldDefs, int dialect);

// Types differ unless they are equal or one is a blob and the other a memo.
bool FieldTypesDiffer(FieldDefType a, FieldDefType b);

// True when both have the same field count and every field of a exists in b
// with a like type; otherwise the message ("Feldnamen sind unterschiedlich."
// or "Feldtypen sind unterschiedlich.") goes to the application's exception
// handler and the result is false.
bool CompareFieldLists(const QVector<FieldDef> &a, const QVector<FieldDef> &b);

// Names of the fields that can be written, in field order.
void GetWritableFieldNames(const QVector<FieldDef> &fieldDefs, QStringList &list);
