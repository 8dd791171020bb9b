#pragma once

#include "platform/data/DatabaseError.h"
#include "platform/data/Field.h"
#include "platform/data/Record.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace data {

class DataLink;
class DataSource;
class FilterExpression;

enum class DataSetState { Inactive, Browse, Edit, Insert, SetKey };

// What an error handler asks the failed operation to do next.
enum class DataAction {
    Fail,  // raise the error
    Abort, // end silently (the silent abort), the record keeps its state
    Retry, // run the operation again
};

// Notifications from a dataset to its data sources and their links.
enum class DataEvent {
    FieldChange,     // a field of the current record got a new value
    RecordChange,    // the current record changed as a whole
    DataSetChange,   // the rows changed (open, refresh, post, cancel, refilter)
    DataSetScroll,   // the cursor moved
    LayoutChange,    // the field list changed
    UpdateRecord,    // controls must write their pending text now
    UpdateState,     // the state changed
    CheckBrowseMode, // a browse-mode operation is about to run
    FocusControl,    // a field asks for the focus of its control
};

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;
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
};

// The base of every dataset: fields, the state machine with its events,
// moves, bookmarks, locate and lookup, filters, ranges, keys and the links
// to data sources. The personalities (Table, Query, CachedDataSet,
// MemDataSet) provide the rows and write the changes.
//
// Event order, as the handlers expect it:
//   open:   beforeOpen, rows read, state Browse, afterOpen, afterScroll (when not empty)
//   insert: pending edit posted or cancelled, beforeInsert, beforeScroll, state Insert
//           (state listeners run here), onNewRecord, modified := false, afterInsert,
//           afterScroll
//   edit:   (insert on an empty dataset) beforeEdit, state Edit (listeners may write
//           fields or cancel()), afterEdit
//   post:   controls write pending text, beforePost, required and range checks and the
//           write (errors go to onPostError: Fail, Abort or Retry), state Browse, row
//           read again, afterPost
//   cancel: beforeCancel, (beforeScroll for an insert), state Browse, afterCancel,
//           (afterScroll for an insert)
//   delete: (in Insert a cancel) beforeDelete, beforeScroll, the delete (errors go to
//           onDeleteError), afterDelete, afterScroll
//   moves:  pending edit posted (when modified) or cancelled, beforeScroll, move, afterScroll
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
    bool isEmpty() const;
    // 1-based position of the current record, -1 when there is none.
    int recNo() const;
    void setRecNo(int recNo);
    // Exact number of records, also under a filter.
    int recordCount() const;

    // ---- Locate and lookup; fields "A;B" with one value per field
    bool locate(const QString& keyFields, const QVariant& keyValues, LocateOptions options = {});
    bool locate(const QString& keyFields, const QVariantList& keyValues, LocateOptions options = {});
    // The value of resultField ("A", or a list "A;B" giving a QVariantList) in the first
    // record that matches, without moving; an invalid QVariant when none does.
    QVariant lookup(const QString& keyFields, const QVariantList& keyValues, const QString& resultFields) const;

    // ---- Bookmarks
    Bookmark bookmark() const;
    // Raises "Datensatz nicht gefunden" when the record is gone.
    void gotoBookmark(const Bookmark& bookmark);
    bool bookmarkValid(const Bookmark& bookmark) const;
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
    bool hasRange() const { return m_range.has_value(); }

    // ---- Filters
    QString filter() const { return m_filterText; }
    void setFilter(const QString& text);
    bool isFiltered() const { return m_filtered; }
    void setFiltered(bool filtered);
    bool filterCaseInsensitive() const { return m_filterCaseInsensitive; }
    void setFilterCaseInsensitive(bool on);
    FilterEvent onFilterRecord;
    // Applies a changed filter callback.
    void refilter();

    // ---- Master-detail
    DataSource* masterSource() const { return m_masterSource; }
    void setMasterSource(DataSource* source);
    QString masterFields() const { return m_masterFields.join(QLatin1Char(';')); }
    void setMasterFields(const QString& fields);

    // ---- Controls
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }

    // ---- Row access for grids: rows read so far, without moving the cursor.
    int fetchedRecordCount() const
    {
        fillRowsBefore();
        return int(m_view.size());
    }
    bool canFetchMore() const { return isActive() && !m_fetchComplete; }
    // Reads up to `count` more rows; returns how many records became visible.
    int fetchMore(int count);
    // Value of a field in the record at a 0-based position of the rows read so far.
    QVariant recordValue(int index, int fieldIndex) const;
    // The field's edit or display text for that record (a blob not read yet shows
    // its display text without being read).
    QString recordText(int index, int fieldIndex, bool displayText) const;
    // 0-based position the record being inserted will take, -1 when not inserting.
    int insertIndex() const
    {
        fillRowsBefore();
        return m_state == DataSetState::Insert ? m_insertAt : -1;
    }
    // 0-based position of the current record among the rows read so far.
    int currentIndex() const
    {
        fillRowsBefore();
        return m_current;
    }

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
    // Prepares reading the rows again from the start; the rows read so far are
    // dropped right after it returns, and fetchRows() follows.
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
    virtual QVariant fetchBlob(const Record& row, int fieldIndex);
    // Number of rows the server holds for this dataset, or -1 when it cannot tell.
    virtual int serverRecordCount() const;
    // What the server knows of the first row of this dataset matching the located
    // values (already converted to the fields' types): whether there is one and,
    // when it can tell, how many rows come before it. Nothing when it cannot tell.
    struct ServerMatch {
        bool found = false;
        int position = -1; // -1: not known
    };
    virtual std::optional<ServerMatch> serverMatch(const QList<Field*>& fields, const QVariantList& values,
                                                   LocateOptions options) const;
    // Reopens the cursor so that its first row is the one at `position` of the
    // dataset's order (the one serverMatch() gave last); false when it cannot.
    virtual bool openCursorAt(int position);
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

    // ---- Helpers for personalities
    // Closes without events, for the destructors of the personalities (their
    // cursors must go while they still exist).
    void closeForDestruction();
    void clearFields();
    // Default field for a column.
    Field& addDefaultField(std::unique_ptr<Field> field);
    void appendRow(Record record);
    void setIndexFields(const QStringList& fields) { m_indexFields = fields; }
    QVariantList masterValues() const;
    QStringList masterFieldList() const { return m_masterFields; }
    const QStringList& detailFieldList() const { return m_detailFields; }
    void setDetailFields(const QStringList& fields) { m_detailFields = fields; }
    // Drops every row read so far.
    void clearRows();
    // Reads the rows again, keeping the current record when it still exists.
    void reloadRows();
    // Reads the rows again and stands on the first one (no events).
    void requery();
    // The id of the current row (0 when there is none) and the id the record being
    // inserted will get; ids name rows for the lifetime of the rows read.
    quint64 currentRowId() const;
    quint64 newRowId() const { return m_nextRowId; }
    // Position in the store of the row with this id, -1 when it is gone.
    int storeIndexOf(quint64 id) const;
    void removeStoredRow(int storeIndex);
    int storeSize() const { return int(m_rows.size()); }
    const Record& storedRecord(int storeIndex) const { return m_rows[size_t(storeIndex)].record; }
    void replaceStoredRecord(int storeIndex, Record record);
    bool isFetchComplete() const { return m_fetchComplete; }
    void fetchAll() const;
    // Rows of the store in their current order, for personalities that sort or search.
    struct StoredRow {
        Record record;
        quint64 id = 0;
    };
    std::vector<StoredRow>& storedRows() { return m_rows; }
    void rebuildView();
    int compareRecords(const Record& a, const Record& b, const QList<Field*>& fields) const;
    bool isOpening() const { return m_opening; }

private:
    friend class Field;
    friend class DataSource;

    class MasterLink;

    QVariant readFieldValue(const Field& field) const;
    void writeFieldValue(Field& field, const QVariant& value);
    QVariant oldFieldValue(const Field& field) const;

    void setState(DataSetState state);
    void dataEvent(DataEvent event, Field* field = nullptr, int info = 0);
    void registerSource(DataSource* source);
    void unregisterSource(DataSource* source);

    void checkActive() const;
    void checkCanModify() const;
    void checkOperation(const std::function<void()>& operation, const ErrorEvent& handler);
    void beginInsertAppend(bool append);
    void postBuffer();
    void checkFieldsBeforePost();
    void discardBuffer();
    void fillBufferFromCurrent();
    // Makes sure the store holds the row at view index `index` (reading more when needed).
    bool ensureFetched(int index) const;
    bool fetchPacket() const;
    bool acceptRow(const Record& row) const;
    bool matchRecord(const Record& row, const QList<Field*>& fields, const QVariantList& values,
                     LocateOptions options) const;
    // Ends the SetKey state with the assigned leading index fields and their values.
    void leaveSetKey(QList<Field*>& fields, QVariantList& values);
    // First matching record; with `reposition` the rows read may start anew at it.
    int findRecord(const QList<Field*>& fields, const QVariantList& values, LocateOptions options,
                   bool reposition = false) const;
    int findOnServer(const QList<Field*>& fields, const QVariantList& values, LocateOptions options,
                     bool reposition, bool& decided) const;
    // Reads the rows that lie before the first row read (after a locate that began
    // reading at its record), keeping the current record.
    void fillRowsBefore() const;
    void fillRowsBeforeNow();
    int findRowById(quint64 id) const;
    void moveTo(int index);
    const Record* currentRecord() const;
    QVariant storedValue(const Record& row, quint64 rowId, int fieldIndex) const;
    void invalidateBlobs(quint64 rowId);
    QVariantList keyOfRecord(const Record& row, const QList<Field*>& fields) const;
    void applyFilterText();
    void resetCursorFlags();

    std::vector<std::unique_ptr<Field>> m_fields;
    bool m_persistentFields = false;

    DataSetState m_state = DataSetState::Inactive;
    bool m_modified = false;
    bool m_readOnly = false;
    bool m_opening = false;
    bool m_destroying = false;

    // Rows read so far, in their order, and the visible ones (indices into m_rows).
    std::vector<StoredRow> m_rows;
    std::vector<int> m_view;
    quint64 m_nextRowId = 1;
    mutable bool m_fetchComplete = true;
    // Rows of the dataset's order before the first row read: a locate may begin
    // reading at the record it found. Only without filter, range or client master.
    int m_rowsBefore = 0;
    int m_current = -1; // index into m_view
    bool m_bof = true;
    bool m_eof = true;

    // Editing
    EditBuffer m_buffer;
    int m_insertAt = -1; // view index the new record goes to
    EditBuffer m_keyBuffer;
    const Record* m_filterRecord = nullptr; // the row that OnFilterRecord looks at

    // Blobs read on request for browsing, few at a time.
    struct CachedBlob {
        quint64 rowId;
        int field;
        QVariant value;
    };
    mutable std::vector<CachedBlob> m_blobCache;

    // Index, range, filter, master
    QStringList m_indexFields;
    struct Range {
        QVariantList start;
        QVariantList end;
    };
    std::optional<Range> m_range;
    QString m_filterText;
    bool m_filtered = false;
    bool m_filterCaseInsensitive = false;
    std::unique_ptr<FilterExpression> m_filterExpression;
    DataSource* m_masterSource = nullptr;
    QStringList m_masterFields;
    QStringList m_detailFields;
    std::unique_ptr<MasterLink> m_masterLink;
    std::optional<QVariantList> m_clientMasterValues;

    std::vector<DataSource*> m_sources;
    int m_disableCount = 0;
    DataSetState m_disableState = DataSetState::Inactive;
};

// Compares two values of one field type the SQL way (texts without their
// trailing blanks); null sorts first. Returns <0, 0 or >0.
int compareValues(const QVariant& a, const QVariant& b, FieldType type, bool caseInsensitive = false);

} // namespace data
