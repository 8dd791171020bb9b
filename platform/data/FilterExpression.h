#pragma once

#include "platform/data/Record.h"

#include <QString>

#include <memory>

namespace data {

class DataSet;

// A filter text evaluated on the client, the way the old engine's filters
// read: field names (any case), the comparisons = <> < > <= >=, AND, OR, NOT,
// parentheses, text literals in single quotes (a doubled quote stands for
// one), numbers and German dates (01.02.2003, also quoted). Comparisons
// follow SQL: a null never matches, texts ignore their trailing blanks, and
// a literal compared with a field is read as a value of the field's type.
class FilterExpression {
public:
    // Raises a DatabaseError for a text that does not parse or names an unknown field.
    static std::unique_ptr<FilterExpression> parse(const QString& text, const DataSet& dataSet,
                                                   bool caseInsensitive = false);
    ~FilterExpression();

    bool matches(const Record& row) const;

    struct Node;

private:
    FilterExpression();
    std::unique_ptr<Node> m_root;
};

} // namespace data
