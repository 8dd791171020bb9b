#pragma once

#include "platform/data/FilterExpression.h"
#include "platform/data/Record.h"

#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>

namespace data {

class DataSet;

// The conditions a dataset checks on the client for each row it holds: the
// filter text and the filter event (while filtered), a range over the
// leading fields of the active index, and the master's values for
// personalities that do not restrict detail rows on the server.
class RowFilter {
public:
    explicit RowFilter(DataSet& dataSet) : m_dataSet(dataSet) {}

    const QString& text() const { return m_text; }
    bool isFiltered() const { return m_filtered; }
    bool isCaseInsensitive() const { return m_caseInsensitive; }
    void setText(const QString& text) { m_text = text; }
    void setFiltered(bool filtered) { m_filtered = filtered; }
    void setCaseInsensitive(bool on) { m_caseInsensitive = on; }
    // Parses the filter text for the open dataset (raises for a text that does not parse).
    void compile();
    bool isCompiled() const { return m_expression != nullptr; }
    void forget() { m_expression.reset(); }

    struct Range {
        QVariantList start;
        QVariantList end;
    };
    bool hasRange() const { return m_range.has_value(); }
    void setRange(Range range) { m_range = std::move(range); }
    void cancelRange() { m_range.reset(); }

    bool hasMasterValues() const { return m_masterValues.has_value(); }
    void setMasterValues(std::optional<QVariantList> values) { m_masterValues = std::move(values); }

    // Whether any condition restricts the rows.
    bool restricts() const { return m_filtered || m_range || m_masterValues; }
    bool accepts(const Record& row) const;

private:
    bool acceptsMaster(const Record& row) const;
    bool acceptsRange(const Record& row) const;
    bool acceptsEvent(const Record& row) const;

    DataSet& m_dataSet;
    QString m_text;
    bool m_filtered = false;
    bool m_caseInsensitive = false;
    std::unique_ptr<FilterExpression> m_expression;
    std::optional<Range> m_range;
    std::optional<QVariantList> m_masterValues;
};

} // namespace data
