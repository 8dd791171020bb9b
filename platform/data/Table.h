#pragma once

#include "platform/data/KeyOrder.h"
#include "platform/data/ServerDataSet.h"

namespace data {

// An index as a table knows it: its name, its fields "A;B" and whether it is unique.
struct IndexDef {
    QString name;
    QStringList fields;
    bool unique = false;
    QString fieldNames() const { return fields.join(QLatin1Char(';')); }
};

// An editable table of the collection database. Rows come from a SELECT of the
// non-blob columns in the order of the active index, read in packets as they
// are needed; blobs are read by key when a field asks for them. An order that
// holds a unique key (or that the key completes to an index) is read by key:
// a locate, a refresh or last() far down read the rows at the record, and the
// rows before it are read backward when the cursor moves there. A new record
// is written with the fields that were assigned (so column defaults apply),
// an edited one with the fields that changed, located by its old key; after
// each write the row is read again, so trigger columns show.
class Table : public ServerDataSet {
public:
    explicit Table(QObject* parent = nullptr);
    ~Table() override;

    // The table connection, given directly or by the name it is registered under.
    Database* database() const;
    void setDatabase(Database* database);
    QString databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString& name);

    QString tableName() const { return m_tableName; }
    void setTableName(const QString& name);

    // The active index: by name, or as a field list "A;B" (the name wins when both are set).
    QString indexName() const { return m_indexName; }
    void setIndexName(const QString& name);
    QString indexFieldNames() const { return m_indexFieldNames; }
    void setIndexFieldNames(const QString& fields);
    QStringList indexFields() const override;
    // Orders by these fields (descending: the server sorts, the rows are read from the start).
    bool sortBy(const QString& fields, bool descending) override;
    bool isDescending() const { return m_descending; }

    // Index definitions: read from the server, unless the table keeps its own.
    QVector<IndexDef> indexDefs() const;
    void setIndexDefs(const QVector<IndexDef>& defs);
    // Reads the server's definitions again.
    void updateIndexDefs();
    // The fields of the first unique index: the record's key.
    QStringList recordKeyFields() const override;

protected:
    void openCursor() override;
    bool fetchRows(int count) override;
    void refreshCursor() override;
    void closeCursor() override;
    void writeInsert(EditBuffer& buffer) override;
    void writeUpdate(const Record& old, EditBuffer& buffer) override;
    void writeDelete(const Record& old) override;
    std::optional<Record> rereadRecord(const EditBuffer& buffer) override;
    QVariant fetchBlob(const Record& row, int fieldIndex) const override;
    int serverRecordCount() const override;
    std::optional<ServerMatch> serverMatch(const LocateKey& key) const override;
    void masterChanged() override;
    bool keepsBlobsInRows() const override { return false; }
    bool filtersMasterOnClient() const override { return false; }

    QList<Field*> orderKeyFields() const override { return m_orderFields; }
    void openCursorFrom(const QVariantList& key) override;
    std::vector<Record> readByKey(const QVariantList& key, KeyRead read, int count) const override;
    std::vector<Record> readAtPosition(int position, int count) const override;
    int countRows(const QVariantList& key, bool before, int limit) const override;
    int compareOrderKeys(const QVariantList& a, const QVariantList& b) const override;

private:
    // The record key when all its fields are fields of the table, else nothing.
    QStringList writableKey() const;
    const Connection::TableInfo& info() const;
    void bindFieldsToTable();
    // The order of the rows: the index fields, completed by the record key when that
    // gives an index; read by key when it holds a unique key the server compares as
    // the rows are held.
    void updateOrder();
    bool comparesLikeRows(const Field& field) const;
    QString selectList() const;
    QString masterCondition(QVariantList& params) const;
    // SELECT of the rows with the master's condition and another one (may be empty).
    QString selectWhere(const QString& condition, QVariantList& params) const;
    QString orderBy(bool backward = false) const;
    void openNextBand();
    // WHERE of the record: its key, or all its stored values when the table has none.
    QString recordCondition(const std::vector<QVariant>& values, QVariantList& params, bool& unique) const;
    void indexChanged();
    [[noreturn]] void recordChangedElsewhere() const;

    QString m_databaseName;
    QString m_tableName;
    QString m_indexName;
    QString m_indexFieldNames;
    bool m_descending = false;
    std::optional<QVector<IndexDef>> m_localIndexDefs;
    mutable std::optional<QVector<IndexDef>> m_serverIndexDefs;
    std::vector<int> m_selectFields; // field index per select column
    QStringList m_cursorOrder;        // the ORDER BY fields
    KeyOrder m_order;                 // when read by key
    QList<Field*> m_orderFields;      // when read by key
    QVector<KeyOrder::Band> m_bands;  // bands the cursor reads next
};

} // namespace data
