#pragma once

#include "platform/data/Field.h"
#include "platform/data/Record.h"

#include <QList>
#include <QVariantList>

namespace data {

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;
};

// Compares two values of one field type the SQL way (texts without their
// trailing blanks); null sorts first. Returns <0, 0 or >0.
int compareValues(const QVariant& a, const QVariant& b, FieldType type, bool caseInsensitive = false);

// What a locate looks for: fields, their values converted to the fields'
// types, and how texts match (case, leading part). Matches rows as the
// dataset holds them.
class LocateKey {
public:
    // Raises the German error when the number of values does not fit the fields.
    LocateKey(QList<Field*> fields, const QVariantList& values, LocateOptions options = {});

    const QList<Field*>& fields() const { return m_fields; }
    const QVariantList& values() const { return m_values; }
    LocateOptions options() const { return m_options; }
    bool isExact() const { return !m_options.caseInsensitive && !m_options.partialKey; }

    bool matches(const Record& row) const;
    // Whether an exact match names one row: the fields hold all of these (a unique key).
    bool coversAll(const QStringList& keyFields) const;

private:
    QList<Field*> m_fields;
    QVariantList m_values;
    LocateOptions m_options;
};

} // namespace data
