#pragma once

#include <QString>

namespace fb {

// How this layer reads and writes a value of a column or parameter.
enum class ValueKind { Text, Varying, Short, Long, Int64, Float, Double, Timestamp, Date, Time, Blob, Boolean, Other };

// Description of one output column or input parameter of a prepared statement.
struct Column {
    QString name;     // the source column's name (empty for expressions)
    QString alias;    // the name the select list gives it
    QString relation; // the table or view it comes from
    unsigned sqlType = 0; // SQL_VARYING, SQL_LONG, ... without the null bit
    int subType = 0;  // blob sub-type (0 binary, 1 text)
    unsigned length = 0; // in bytes
    int charLength = 0;  // in characters, for text columns
    int scale = 0;
    bool nullable = true;
    unsigned charset = 0;
    ValueKind kind = ValueKind::Other;

    // Where the value and its null flag lie in the message buffer.
    unsigned offset = 0;
    unsigned nullOffset = 0;

    bool isText() const { return kind == ValueKind::Text || kind == ValueKind::Varying; }
    bool isBlob() const { return kind == ValueKind::Blob; }
    bool isTextBlob() const { return kind == ValueKind::Blob && subType == 1; }
};

} // namespace fb
