#pragma once

#include "platform/data/DataSet.h"

namespace data {

// A dataset over rows kept in memory, with the interface of the others. The
// rows stay when it is closed. Key fields make bookmarks name records and,
// when unique, make a second record with the same key fail like the server
// does (error code 9729).
class MemDataSet : public DataSet {
public:
    explicit MemDataSet(QObject* parent = nullptr);

    // Replaces the rows; each row holds one value per field in field order.
    void setRows(const QList<QVariantList>& rows);
    // Adds a row without events (open or closed).
    void appendValues(const QVariantList& values);
    QList<QVariantList> rows() const;

    void setKeyFields(const QString& fields, bool unique = true);
    QStringList recordKeyFields() const override { return m_keyFields; }
    // Orders the rows by these fields ("A;B") from the next open or refresh on.
    void setIndexFieldNames(const QString& fields);
    QString indexFieldNames() const { return indexFields().join(QLatin1Char(';')); }
    bool sortBy(const QString& fields, bool descending) override;

protected:
    void openCursor() override;
    void closeCursor() override;
    bool fetchRows(int count) override;
    void refreshCursor() override;
    void writeInsert(EditBuffer& buffer) override;
    void writeUpdate(const Record& old, EditBuffer& buffer) override;

private:
    Record encode(const QVariantList& values) const;
    void takeRows();
    void sortData();
    void checkUnique(const EditBuffer& buffer, const Record* self);

    std::vector<Record> m_data;
    size_t m_next = 0;
    std::vector<Record> m_replacement;
    bool m_replace = false;
    QStringList m_keyFields;
    bool m_unique = false;
    bool m_descending = false;
};

} // namespace data
