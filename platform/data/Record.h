#pragma once

#include <QByteArray>
#include <QVariant>

#include <vector>

namespace data {

// One row of a dataset, packed into a single byte array so that a table of
// a hundred thousand rows stays small: texts are kept in the database's
// Windows-1252 bytes or as Latin-1 where they fit, numbers in their binary
// form. A blob that has not been read yet is marked as pending rather than null.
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
    friend class RecordBuilder;
    quint8 tag(int column) const;

    QByteArray m_data;
};

// Builds records value by value, in column order; take() hands out the record
// and starts the next one (the builder keeps its buffer for it).
class RecordBuilder {
public:
    explicit RecordBuilder(int columns);

    void addNull();
    void addPending();
    void addInt(qint32 value);
    void addInt64(qint64 value);
    void addDouble(double value);
    // Text in Windows-1252, as the server sends it.
    void addCp1252(const char* bytes, qsizetype size);
    void addBytes(const char* bytes, qsizetype size);
    // A date and time as milliseconds since 1970 of its wall-clock value.
    void addDateTime(qint64 msecs);
    void addVariant(const QVariant& value);

    Record take();

private:
    void begin(quint8 tag, qsizetype size);

    int m_columns;
    QByteArray m_data;
    std::vector<quint32> m_offsets;
};

} // namespace data
