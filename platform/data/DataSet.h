#pragma once

#include "platform/data/BlobCache.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Field.h"
#include "platform/data/Locator.h"
#include "platform/data/Record.h"
#include "platform/data/RowFilter.h"
#include "platform/data/RowReader.h"
#include "platform/data/RowStore.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace data {

class DataLink;
class DataSource;
class MasterLink;

enum class DataSetState { Inactive, Browse, Edit, Insert, SetKey };

// What an error handler asks the failed operation to do next.
enum class DataAction {
    Fail,  // raise the error
    Abort, // end silently (the silent abort), the record keeps its state
    Retry, // run the operation again
};

// Notifications from a dataset to its data sources and their links. Row
// numbers are positions among the rows the dataset holds (see
// fetchedRecordCount()); the rows before them, when there are any, come
// from rowsBeforeFetched().
enum class DataEvent {
    FieldChange,     // a field of the current record got a new value
    RecordChange,    // the current record changed as a whole (edit began, a new record got its values)
    DataSetChange,   // the rows changed as a whole (open, refresh, refilter, a new order or master)
    DataSetScroll,   // the cursor moved; info: the distance, 0 for a jump
    LayoutChange,    // a field's visibility, label or display width changed
    UpdateRecord,    // controls must write their pending text now
    UpdateState,     // the state changed
    CheckBrowseMode, // a browse-mode operation is about to run
    FocusControl,    // a field asks for the focus of its control
    RowInserted,     // info: the row that came in (the record being inserted, or a posted one)
    RowRemoved,      // info: the row that went (deleted, cancelled, no longer matching)
    RowChanged,      // info: the row whose values changed (posted, cancelled)
};

// A bookmark names a record by the values of its key fields, so it stays
// valid across refresh and refiltering and can be used on another dataset
// over the same table. Datasets without key fields fall back to the row.
class Bookmark {
public:
    Bookmark() = default;
    bool isValid() const { return m_valid; }
    const QVariantList& keyValues() const { return m_keyValues; }
    bool operator==(const Bookmark& other) const = default;

private:
    friend class DataSet;
    bool m_valid = false;
    QStringList m_keyFields;
    QVariantList m_keyValues;
    quint64 m_rowId = 0;
};

// The record being edited or inserted: one value per field and a mark for
// every field that was written.
struct EditBuffer {
    std::vector<QVariant> values;
    std::vector<bool> assigned;
    std::vector<bool> pendingBlobs; // blobs not read from the server yet

    bool isAssigned(int i) const { return assigned[size_t(i)]; }
    void reset(size_t fields);
};

// The base of every dataset: fields, the state machine with its events,
// moves, bookmarks, locate and lookup, filters, ranges, keys and the links
// to data sources. The personalities (Table, Query, CachedDataSet,
// MemDataSet) provide the rows and write the changes. The rows held live in
// a RowStore, the client-side conditions in a RowFilter, values to locate
// in a LocateKey, the master in a MasterLink, blobs read on request in a
// BlobCache.
//
// A personality whose order names every row apart (a table ordered by a
// unique key) is read by key: a locate, a refresh, last() and a jump by
// position read the rows at the record and go on from there in both
// directions, so the rows held need not begin at the first row; how many
// rows lie before them is counted by the server only when asked.
//
// Event order, as the handlers expect it:
//   open:   beforeOpen, rows read, state Browse, afterOpen, afterScroll (when not empty)
//   insert: pending edit posted or cancelled, beforeInsert, beforeScroll, row inserted,
//           state Insert (state listeners run here), onNewRecord, modified := false,
//           record changed, afterInsert, afterScroll
//   edit:   (insert on an empty dataset) beforeEdit, state Edit (listeners may write
//           fields or cancel()), record changed, afterEdit
//   post:   controls write pending text, beforePost, required and range checks and the
//           write (errors go to onPostError: Fail, Abort or Retry), state Browse, row
//           read again, row changed (or removed and inserted where it moved), afterPost
//   cancel: beforeCancel, (beforeScroll for an insert), state Browse, row changed (row
//           removed for an insert), afterCancel, (afterScroll for an insert)
//   delete: (in Insert a cancel) beforeDelete, beforeScroll, the delete (errors go to
//           onDeleteError), row removed, afterDelete, afterScroll
//   moves:  pending edit posted (when modified) or cancelled, beforeScroll, move,
//           cursor moved, afterScroll
class DataSet : public QObject {
public:
    using Event = std::function<void(DataSet&)>;
    using ErrorEvent = std::function<void(DataSet&, const DatabaseError&, DataAction&)>;
    using FilterEvent = std::function<void(DataSet&, bool& accept)>;

    explicit DataSet(QObject* parent = nullptr);
    ~DataSet() override;

    // ---- Fields
    // Adds a persistent field; fields must be added while the dataset is closed.
    Field& addField(std::unique_ptr<Field> field);
    template <typename F, typename... Args> F& addField(Args&&... args)
    {
        auto field = std::make_unique<F>(std::forward<Args>(args)...);
        F& ref = *field;
        addField(std::move(field));
        return ref;
    }
    // Adds a persistent field of the class that fits the type.
    Field& addFieldDef(const QString& name, FieldType type, int size = 0) { return addField(Field::create(name, type, size)); }
    bool hasPersistentFields() const { return m_persistentFields; }
    int fieldCount() const { return int(m_fields.size()); }
    Field& fieldAt(int index) const { return *m_fields[size_t(index)]; }
    // Case-insensitive; nullptr when there is none.
    Field* findField(const QString& name) const;
    // Raises "Das Feld '%s' wurde nicht gefunden" when there is none.
    Field& fieldByName(const QString& name) const;
    // The fields named in a list "A;B;C".
    QList<Field*> fieldList(const QString& names) const;
    QStringList fieldNames() const;
    // Current values of the fields named in "A;B" (one value per field).
    QVariantList fieldValues(const QString& names) const;

    // ---- State
    DataSetState state() const { return m_state; }
    // "Inactive", "Browse", "Edit", "Insert", "SetKey"
    QString stateName() const;
    static QString stateName(DataSetState state);
    bool isActive() const { return m_state != DataSetState::Inactive; }
    bool isEditing() const { return m_state == DataSetState::Edit || m_state == DataSetState::Insert; }
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    virtual bool canModify() const;

    // ---- Open and close
    void open();
    void close();
    void setActive(bool active);

    // ---- Editing
    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void deleteRecord();
    void refresh();
    // Tells the controls to show the rows anew (after a change of how values read, not of the values).
    void notifyDataSetChanged() { dataEvent(DataEvent::DataSetChange); }
    // Posts a modified record, cancels an unmodified one; ends SetKey.
    void checkBrowseMode();
    // Asks the controls to write their pending text into the fields.
    void updateRecord();

    // ---- Moves
    void first();
    void last();
    void next() { moveBy(1); }
    void prior() { moveBy(-1); }
    int moveBy(int distance);
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    bool isEmpty() const { return !isActive() || m_rows.isEmpty(); }
    // 1-based position of the current record, -1 when there is none (counted by
    // the server when the rows held begin further down).
    int recNo() const;
    void setRecNo(int recNo);
    // Exact number of records, also under a filter.
    int recordCount();

    // ---- Locate and lookup; fields "A;B" with one value per field
    bool locate(const QString& keyFields, const QVariant& keyValues, LocateOptions options = {});
    bool locate(const QString& keyFields, const QVariantList& keyValues, LocateOptions options = {});
    // The value of resultField ("A", or a list "A;B" giving a QVariantList) in the first
    // record that matches, without moving; an invalid QVariant when none does.
    QVariant lookup(const QString& keyFields, const QVariantList& keyValues, const QString& resultFields);

    // ---- Bookmarks
    Bookmark bookmark() const;
    // Raises "Datensatz nicht gefunden" when the record is gone.
    void gotoBookmark(const Bookmark& bookmark);
    bool bookmarkValid(const Bookmark& bookmark);
    // The fields that name a record (its key); empty when it has none.
    virtual QStringList recordKeyFields() const;

    // ---- Keys and ranges over the active index
    virtual QStringList indexFields() const { return m_indexFields; }
    void setKey();
    bool gotoKey();
    void gotoNearest();
    // Restricts the rows to those whose leading index fields lie between the two key
    // values (inclusive).
    void setRange(const QVariantList& startValues, const QVariantList& endValues);
    void cancelRange();
    bool hasRange() const { return m_filter.hasRange(); }

    // ---- Filters
    QString filter() const { return m_filter.text(); }
    void setFilter(const QString& text);
    bool isFiltered() const { return m_filter.isFiltered(); }
    void setFiltered(bool filtered);
    bool filterCaseInsensitive() const { return m_filter.isCaseInsensitive(); }
    void setFilterCaseInsensitive(bool on);
    FilterEvent onFilterRecord;
    // Applies a changed filter callback.
    void refilter();
    // Orders the rows anew by these fields ("A;B"), on the server where the
    // personality reads from one; false when it cannot order its rows.
    virtual bool sortBy(const QString& fields, bool descending);

    // ---- Master-detail
    DataSource* masterSource() const;
    void setMasterSource(DataSource* source);
    QString masterFields() const { return m_masterFields.join(QLatin1Char(';')); }
    void setMasterFields(const QString& fields);

    // ---- Controls
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }

    // ---- Row access for grids, without moving the cursor. Row numbers count the
    // rows held (0 .. fetchedRecordCount() - 1).
    int fetchedRecordCount() const { return m_rows.size(); }
    bool canFetchMore() const { return isActive() && !m_reader.atEnd(); }
    // Reads up to `count` more rows after those held; returns how many became visible.
    int fetchMore(int count);
    // Value of a field in a row held.
    QVariant recordValue(int index, int fieldIndex) const;
    // The field's edit or display text for a row held (a blob not read yet shows
    // its display text without being read).
    QString recordText(int index, int fieldIndex, bool displayText) const;
    // The same for a row read with readRowsAt() and its kin.
    QString recordText(const Record& row, int fieldIndex, bool displayText) const;
    // A row held, as its values (to read on next to it with readRowsAfter()).
    Record fetchedRecord(int index) const { return m_rows.record(index); }
    // Row the record being inserted stands at, -1 when not inserting.
    int insertIndex() const { return m_insertAt; }
    // Row of the current record, -1 when there is none.
    int currentIndex() const { return m_current; }

    // Whether the rows are read by key around the record (see above): then the
    // server counts the records, rowsBeforeFetched() tells where the rows held
    // begin, and rows elsewhere are read with readRowsAt() and its kin.
    bool isKeyPositioned() const;
    // How many records of the order lie before the first row held (counted by the
    // server when not known yet); 0 for datasets that always read from the start.
    int rowsBeforeFetched() const;
    // Rows of the order elsewhere, for a grid's display; the cursor stays. By
    // position (0-based), or next to a row read before (nearest first for rows before).
    std::vector<Record> readRowsAt(int position, int count);
    std::vector<Record> readRowsAfter(const Record& row, int count);
    std::vector<Record> readRowsBefore(const Record& row, int count);
    // Moves to a record read with readRowsAt() and its kin; false when it is gone.
    bool gotoRecord(const Record& row);

    // ---- Events
    Event beforeOpen, afterOpen, beforeClose, afterClose;
    Event beforeInsert, afterInsert, beforeEdit, afterEdit;
    Event beforePost, afterPost, beforeCancel, afterCancel;
    Event beforeDelete, afterDelete, beforeScroll, afterScroll;
    Event beforeRefresh, afterRefresh, onNewRecord;
    ErrorEvent onPostError, onDeleteError;

protected:
    // ---- The personality's part
    // Opens the cursor: creates the default fields (when there are no persistent
    // ones) or binds the persistent fields to the columns. Rows follow through fetchRows().
    virtual void openCursor() = 0;
    virtual void closeCursor() = 0;
    // Reads up to `count` rows and hands each to appendRow(). Returns false once the
    // last row was read.
    virtual bool fetchRows(int count) = 0;
    // Prepares reading the rows again from the start; the rows held are dropped
    // right after it returns, and fetchRows() follows.
    virtual void refreshCursor();
    // Writes a new record; may fill in values the server gave it.
    virtual void writeInsert(EditBuffer& buffer);
    // Writes the changed fields of an edited record.
    virtual void writeUpdate(const Record& old, EditBuffer& buffer);
    virtual void writeDelete(const Record& old);
    // The row as the server keeps it after a write (trigger columns); nothing to keep
    // the buffer's values.
    virtual std::optional<Record> rereadRecord(const EditBuffer& buffer);
    // Reads a blob that the row left out.
    virtual QVariant fetchBlob(const Record& row, int fieldIndex) const;
    // Number of rows the server holds for this dataset, or -1 when it cannot tell.
    virtual int serverRecordCount() const;
    // What the server knows of the first row of this dataset, in its order, that
    // matches the located values: whether there is one and, for personalities read
    // by key, the values of its order key. Nothing when it cannot tell.
    struct ServerMatch {
        bool found = false;
        QVariantList orderKey;
    };
    virtual std::optional<ServerMatch> serverMatch(const LocateKey& key) const;
    // The master's current row changed; the default applies the master values as a
    // client-side condition.
    virtual void masterChanged();
    // Called when the fields were created or bound (after openCursor).
    virtual void fieldsBound() {}
    // Number of rows read per step.
    virtual int packetSize() const { return 500; }
    virtual bool checksRequiredFields() const { return true; }
    // Whether rows keep their blobs; otherwise blobs are read by key when asked for.
    virtual bool keepsBlobsInRows() const { return true; }
    // Whether the master's values restrict the rows on the client (else the
    // personality reads only the detail rows).
    virtual bool filtersMasterOnClient() const { return true; }

    // ---- Reading by key, for personalities whose order names every row apart
    enum class KeyRead {
        From,  // the rows from the key on (a leading part of the key: from the first row that has it)
        UpTo,  // the rows up to the key and before it, nearest first (no key: from the last row)
        Near,  // rows from the key on that share all but its last value with it: the
               // record and its neighbours, fewer than `count` however many follow
    };
    // The fields of the order, which together name every row; empty when rows are
    // not read by key.
    virtual QList<Field*> orderKeyFields() const { return {}; }
    // Opens the cursor so that fetchRows() reads on from the key (the first row
    // when the key is empty).
    virtual void openCursorFrom(const QVariantList& key);
    // Reads up to `count` rows from a key (or up to it) without touching the cursor.
    virtual std::vector<Record> readByKey(const QVariantList& key, KeyRead read, int count) const;
    // Reads up to `count` rows from a 0-based position of the order.
    virtual std::vector<Record> readAtPosition(int position, int count) const;
    // Number of rows of the order before the key (before), or from it on, counting no
    // further than `limit`: the server reads as many rows as it counts.
    virtual int countRows(const QVariantList& key, bool before, int limit) const;
    // Compares two order keys as the server orders them (<0, 0, >0).
    virtual int compareOrderKeys(const QVariantList& a, const QVariantList& b) const;

    // ---- Helpers for personalities
    // Closes without events, for the destructors of the personalities (their
    // cursors must go while they still exist).
    void closeForDestruction();
    void clearFields();
    // Default field for a column.
    Field& addDefaultField(std::unique_ptr<Field> field);
    // A row the cursor read; a row this dataset wrote meanwhile is not taken twice.
    void appendRow(Record record);
    void setIndexFields(const QStringList& fields) { m_indexFields = fields; }
    QVariantList masterValues() const;
    QStringList masterFieldList() const { return m_masterFields; }
    const QStringList& detailFieldList() const { return m_detailFields; }
    void setDetailFields(const QStringList& fields) { m_detailFields = fields; }
    // Drops every row held.
    void clearRows();
    // Reads the rows again, keeping the current record when it still exists.
    void reloadRows();
    // Reads the rows again and stands on the first one (no events).
    void requery();
    // requery() with the events of a whole change: beforeScroll, rows changed, afterScroll.
    void requeryAndNotify();
    // Whether the cursor sees the rows this dataset writes (and would deliver them again).
    virtual bool cursorSeesOwnWrites() const { return false; }
    // The id of the current row (0 when there is none) and the id the record being
    // inserted will get; ids name rows for the lifetime of the rows held.
    quint64 currentRowId() const;
    quint64 newRowId() const { return m_rows.nextId(); }
    // Position in the store of the row with this id, -1 when it is gone.
    int storeIndexOf(quint64 id) const { return m_rows.storedIndexOfId(id); }
    void removeStoredRow(int storeIndex);
    int storeSize() const { return int(m_rows.rows().size()); }
    const Record& storedRecord(int storeIndex) const { return m_rows.rows()[size_t(storeIndex)].record; }
    void replaceStoredRecord(int storeIndex, Record record);
    bool isFetchComplete() const { return m_reader.atEnd(); }
    void fetchAll();
    // Rows of the store in their order, for personalities that sort or search.
    std::deque<StoredRow>& storedRows() { return m_rows.rows(); }
    const std::deque<StoredRow>& storedRows() const { return m_rows.rows(); }
    void rebuildView();
    int compareRecords(const Record& a, const Record& b, const QList<Field*>& fields) const;
    bool isOpening() const { return m_opening; }
    // The values of the order key of a row (see orderKeyFields()).
    QVariantList orderKeyOf(const Record& row) const;

private:
    friend class Field;
    friend class DataSource;
    friend class MasterLink;
    friend class RowFilter;
    friend class RowReader;

    // Field values read from another row than the current one (filter event, texts of rows).
    class ReadingRow;

    QVariant readFieldValue(const Field& field) const;
    void writeFieldValue(Field& field, const QVariant& value);
    QVariant oldFieldValue(const Field& field) const;
    void fieldLayoutChanged() { dataEvent(DataEvent::LayoutChange); }

    void setState(DataSetState state);
    void dataEvent(DataEvent event, Field* field = nullptr, int info = 0);
    void registerSource(DataSource* source);
    void unregisterSource(DataSource* source);

    void checkActive() const;
    void checkCanModify() const;
    void checkOperation(const std::function<void()>& operation, const ErrorEvent& handler);
    void beginInsertAppend(bool append);
    void checkFieldsBeforePost();
    void placePostedRow(Record record, bool inserting);
    void discardBuffer();
    void fillBufferFromCurrent();
    void restartFromFirst() { m_reader.startFromFirst(); }
    // After the client-side conditions changed: the rows anew from the first one.
    void restartView();

    // Reading the rows
    bool readsByKey() const { return m_reader.readsByKey(); }
    bool ensureFetched(int index) { return m_reader.ensureFetched(index); }
    bool acceptRow(const Record& row) const { return !m_filter.restricts() || m_filter.accepts(row); }
    // One packet in front of the rows held; false when there was none.
    bool fetchBefore();

    // Locating
    void leaveSetKey(QList<Field*>& fields, QVariantList& values);
    // First matching record held or read; with `reposition` the rows held may start
    // anew at it. -1 when there is none.
    int findRecord(const LocateKey& key, bool reposition);
    void moveTo(int index);
    void scrolled(int distance);

    const Record* currentRecord() const;
    QVariant storedValue(const Record& row, quint64 rowId, int fieldIndex) const;
    QVariantList keyOfRecord(const Record& row, const QList<Field*>& fields) const;
    void resetCursorFlags();

    std::vector<std::unique_ptr<Field>> m_fields;
    bool m_persistentFields = false;

    DataSetState m_state = DataSetState::Inactive;
    bool m_modified = false;
    bool m_readOnly = false;
    bool m_opening = false;
    bool m_destroying = false;

    // The rows held, and how they are read
    RowReader m_reader{*this};
    RowStore& m_rows = m_reader.rows();
    int m_current = -1; // row of the current record
    bool m_bof = true;
    bool m_eof = true;

    // Editing
    EditBuffer m_buffer;
    int m_insertAt = -1; // row the new record stands at
    EditBuffer m_keyBuffer;
    mutable const Record* m_readingRow = nullptr; // the row whose values fields give, else the current one

    mutable BlobCache m_blobs;

    // Index, range, filter, master
    QStringList m_indexFields;
    RowFilter m_filter;
    QPointer<DataSource> m_masterSource;
    QStringList m_masterFields;
    QStringList m_detailFields;
    std::unique_ptr<MasterLink> m_masterLink;

    std::vector<QPointer<DataSource>> m_sources;
    int m_disableCount = 0;
    DataSetState m_disableState = DataSetState::Inactive;
};

} // namespace data
