#pragma once

#include <QByteArray>
#include <QVariant>

#include <vector>

namespace data {

// One row of a dataset, packed into a single byte array so that a table of
// a hundred thousand rows stays small: texts are kept as Latin-1 where they
// fit, numbers in their binary form. A blob that has not been read yet is
// marked as pending rather than null.
class Record {
public:
    Record() = default;
    explicit Record(const std::vector<QVariant>& values, const std::vector<bool>* pending = nullptr);

    int size() const;
    bool isEmpty() const { return m_data.isEmpty(); }
    QVariant value(int column) const;
    bool isNull(int column) const;
    // True for a blob that was left out when the row was read.
    bool isPending(int column) const;
    std::vector<QVariant> values() const;

private:
    QByteArray m_data;
};

} // namespace data
