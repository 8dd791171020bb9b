#include "platform/data/DataSet.h"

#include "platform/data/DataSource.h"
#include "platform/data/MasterLink.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace data {

namespace {

[[noreturn]] void raise(const QString& message)
{
    throw DatabaseError(message);
}

} // namespace

void EditBuffer::reset(size_t fields)
{
    values.assign(fields, QVariant());
    assigned.assign(fields, false);
    pendingBlobs.assign(fields, false);
}

// While it lives, the fields give the values of another row than the current one.
class DataSet::ReadingRow {
public:
    ReadingRow(const DataSet& dataSet, const Record* row) : m_dataSet(dataSet), m_previous(dataSet.m_readingRow)
    {
        m_dataSet.m_readingRow = row;
    }
    ~ReadingRow() { m_dataSet.m_readingRow = m_previous; }
    ReadingRow(const ReadingRow&) = delete;
    ReadingRow& operator=(const ReadingRow&) = delete;

private:
    const DataSet& m_dataSet;
    const Record* m_previous;
};

// ---------------------------------------------------------------- construction

DataSet::DataSet(QObject* parent) : QObject(parent), m_filter(*this)
{
}

DataSet::~DataSet()
{
    m_destroying = true;
    m_masterLink.reset();
    const auto sources = m_sources;
    for (const QPointer<DataSource>& source : sources) {
        if (!source)
            continue;
        source->m_dataSet = nullptr;
        source->notifyState();
    }
}

// ---------------------------------------------------------------- fields

Field& DataSet::addField(std::unique_ptr<Field> field)
{
    if (isActive())
        raise(QStringLiteral("Operation bei geöffneter Datenmenge nicht ausführbar"));
    if (findField(field->fieldName()))
        raise(QStringLiteral("Doppelter Feldname '%1'").arg(field->fieldName()));
    if (!m_persistentFields)
        m_fields.clear();
    m_persistentFields = true;
    field->m_dataSet = this;
    field->m_index = int(m_fields.size());
    m_fields.push_back(std::move(field));
    return *m_fields.back();
}

Field& DataSet::addDefaultField(std::unique_ptr<Field> field)
{
    field->m_dataSet = this;
    field->m_index = int(m_fields.size());
    m_fields.push_back(std::move(field));
    return *m_fields.back();
}

void DataSet::clearFields()
{
    if (!m_persistentFields)
        m_fields.clear();
}

Field* DataSet::findField(const QString& name) const
{
    const QString trimmed = name.trimmed();
    for (const auto& f : m_fields)
        if (f->fieldName().compare(trimmed, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

Field& DataSet::fieldByName(const QString& name) const
{
    Field* f = findField(name);
    if (!f)
        raise(QStringLiteral("Das Feld '%1' wurde nicht gefunden").arg(name.trimmed()));
    return *f;
}

QList<Field*> DataSet::fieldList(const QString& names) const
{
    QList<Field*> list;
    for (const QString& name : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (name.trimmed().isEmpty())
            continue;
        list.append(&fieldByName(name));
    }
    return list;
}

QStringList DataSet::fieldNames() const
{
    QStringList names;
    for (const auto& f : m_fields)
        names.append(f->fieldName());
    return names;
}

QVariantList DataSet::fieldValues(const QString& names) const
{
    QVariantList values;
    for (Field* f : fieldList(names))
        values.append(f->value());
    return values;
}

// ---------------------------------------------------------------- state and events

QString DataSet::stateName() const
{
    return stateName(m_state);
}

QString DataSet::stateName(DataSetState state)
{
    switch (state) {
    case DataSetState::Inactive: return QStringLiteral("Inactive");
    case DataSetState::Browse: return QStringLiteral("Browse");
    case DataSetState::Edit: return QStringLiteral("Edit");
    case DataSetState::Insert: return QStringLiteral("Insert");
    case DataSetState::SetKey: return QStringLiteral("SetKey");
    }
    return QString();
}

bool DataSet::canModify() const
{
    return !m_readOnly;
}

void DataSet::setState(DataSetState state)
{
    if (m_state == state)
        return;
    m_state = state;
    m_modified = false;
    dataEvent(DataEvent::UpdateState);
}

void DataSet::checkActive() const
{
    if (!isActive())
        raise(QStringLiteral("Operation bei geschlossener Datenmenge nicht ausführbar"));
}

void DataSet::checkCanModify() const
{
    if (!canModify())
        raise(QStringLiteral("Eine schreibgeschützte Datenmenge kann nicht verändert werden"));
}

void DataSet::dataEvent(DataEvent event, Field* field, int info)
{
    if (m_disableCount > 0)
        return;
    // A handler may detach a source or delete it: only those still attached hear on.
    const auto sources = m_sources;
    for (const QPointer<DataSource>& source : sources)
        if (source && std::find(m_sources.begin(), m_sources.end(), source) != m_sources.end())
            source->dataEvent(event, field, info);
}

void DataSet::registerSource(DataSource* source)
{
    m_sources.emplace_back(source);
}

void DataSet::unregisterSource(DataSource* source)
{
    m_sources.erase(std::remove_if(m_sources.begin(), m_sources.end(),
                                   [source](const QPointer<DataSource>& s) { return !s || s == source; }),
                    m_sources.end());
}

void DataSet::disableControls()
{
    if (m_disableCount++ == 0)
        m_disableState = m_state;
}

void DataSet::enableControls()
{
    if (m_disableCount == 0 || --m_disableCount > 0)
        return;
    if (m_disableState != m_state)
        dataEvent(DataEvent::UpdateState);
    if (isActive())
        dataEvent(DataEvent::DataSetChange);
}

void DataSet::scrolled(int distance)
{
    dataEvent(DataEvent::DataSetScroll, nullptr, distance);
}

// ---------------------------------------------------------------- field values

const Record* DataSet::currentRecord() const
{
    if (m_current < 0 || m_current >= m_rows.size())
        return nullptr;
    return &m_rows.record(m_current);
}

quint64 DataSet::currentRowId() const
{
    if (m_current < 0 || m_current >= m_rows.size())
        return 0;
    return m_rows.idAt(m_current);
}

QVariant DataSet::storedValue(const Record& row, quint64 rowId, int fieldIndex) const
{
    if (!row.isPending(fieldIndex))
        return row.value(fieldIndex);
    if (rowId == 0)
        return fetchBlob(row, fieldIndex);
    if (const QVariant* cached = m_blobs.find(rowId, fieldIndex))
        return *cached;
    QVariant value = fetchBlob(row, fieldIndex);
    m_blobs.put(rowId, fieldIndex, value);
    return value;
}

QVariant DataSet::readFieldValue(const Field& field) const
{
    const int i = field.index();
    if (m_readingRow)
        return m_readingRow->isPending(i) ? fetchBlob(*m_readingRow, i) : m_readingRow->value(i);
    switch (m_state) {
    case DataSetState::Inactive: return QVariant();
    case DataSetState::SetKey: return m_keyBuffer.values[size_t(i)];
    case DataSetState::Edit:
    case DataSetState::Insert:
        if (size_t(i) >= m_buffer.values.size())
            return QVariant();
        if (m_buffer.pendingBlobs[size_t(i)]) {
            // A blob the edit has not touched reads as the row keeps it.
            const Record* row = currentRecord();
            return row && m_state == DataSetState::Edit ? storedValue(*row, currentRowId(), i) : QVariant();
        }
        return m_buffer.values[size_t(i)];
    case DataSetState::Browse: {
        const Record* row = currentRecord();
        return row ? storedValue(*row, currentRowId(), i) : QVariant();
    }
    }
    return QVariant();
}

QVariant DataSet::oldFieldValue(const Field& field) const
{
    if (m_state == DataSetState::Insert)
        return QVariant();
    const Record* row = currentRecord();
    return row ? storedValue(*row, currentRowId(), field.index()) : QVariant();
}

void DataSet::writeFieldValue(Field& field, const QVariant& value)
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert && m_state != DataSetState::SetKey) {
        if (!isActive())
            raise(QStringLiteral("Operation bei geschlossener Datenmenge nicht ausführbar"));
        raise(QStringLiteral("Datenmenge befindet sich nicht im Bearbeitungs- oder Einfügemodus"));
    }
    if (m_state != DataSetState::SetKey && field.isReadOnly())
        raise(QStringLiteral("Feld '%1' kann nicht verändert werden").arg(field.displayName()));
    if (field.onValidate && m_state != DataSetState::SetKey) {
        field.m_validating = &value;
        try {
            field.onValidate(field);
        } catch (...) {
            field.m_validating = nullptr;
            throw;
        }
        field.m_validating = nullptr;
    }
    const size_t i = size_t(field.index());
    if (m_state == DataSetState::SetKey) {
        m_keyBuffer.values[i] = value;
        m_keyBuffer.assigned[i] = true;
        dataEvent(DataEvent::FieldChange, &field);
        return;
    }
    m_buffer.values[i] = value;
    m_buffer.assigned[i] = true;
    m_buffer.pendingBlobs[i] = false;
    m_modified = true;
    dataEvent(DataEvent::FieldChange, &field);
    if (field.onChange)
        field.onChange(field);
}

// ---------------------------------------------------------------- rows held

QVariantList DataSet::orderKeyOf(const Record& row) const
{
    return m_reader.orderKeyOf(row);
}

void DataSet::appendRow(Record record)
{
    m_reader.take(std::move(record));
}

void DataSet::clearRows()
{
    m_reader.clear();
    m_blobs.clear();
    m_current = -1;
}

bool DataSet::fetchBefore()
{
    const int n = m_reader.fetchPacketBefore();
    if (m_current >= 0)
        m_current += n;
    if (m_insertAt >= 0)
        m_insertAt += n;
    return n > 0;
}

void DataSet::removeStoredRow(int storeIndex)
{
    const quint64 id = m_rows.rows()[size_t(storeIndex)].id;
    const int visible = m_rows.indexOfId(id);
    m_blobs.forget(id);
    m_rows.removeStored(storeIndex);
    if (visible >= 0 && m_current > visible)
        --m_current;
    if (m_current >= m_rows.size())
        m_current = m_rows.size() - 1;
    if (m_current < 0 && !m_rows.isEmpty())
        m_current = 0;
}

void DataSet::replaceStoredRecord(int storeIndex, Record record)
{
    m_blobs.forget(m_rows.rows()[size_t(storeIndex)].id);
    m_rows.replaceStored(storeIndex, std::move(record));
}

bool DataSet::isKeyPositioned() const
{
    return isActive() && readsByKey();
}

void DataSet::fetchAll()
{
    m_reader.fetchAll();
}

int DataSet::fetchMore(int count)
{
    if (!isActive())
        return 0;
    const int before = m_rows.size();
    const int wanted = before + std::max(count, 1);
    while (m_rows.size() < wanted && !m_reader.atEnd())
        m_reader.fetchPacket();
    return m_rows.size() - before;
}

int DataSet::rowsBeforeFetched() const
{
    return m_reader.rowsBefore();
}

QVariant DataSet::recordValue(int index, int fieldIndex) const
{
    if (index < 0 || index >= m_rows.size() || fieldIndex < 0 || fieldIndex >= fieldCount())
        return QVariant();
    if (index == m_current && m_state == DataSetState::Edit)
        return readFieldValue(fieldAt(fieldIndex));
    const StoredRow& row = m_rows.at(index);
    return storedValue(row.record, row.id, fieldIndex);
}

QString DataSet::recordText(int index, int fieldIndex, bool displayText) const
{
    if (index < 0 || index >= m_rows.size() || fieldIndex < 0 || fieldIndex >= fieldCount())
        return QString();
    if (index == m_current && m_state == DataSetState::Edit)
        return fieldAt(fieldIndex).getText(displayText);
    return recordText(m_rows.record(index), fieldIndex, displayText);
}

QString DataSet::recordText(const Record& row, int fieldIndex, bool displayText) const
{
    if (fieldIndex < 0 || fieldIndex >= fieldCount())
        return QString();
    const Field& field = fieldAt(fieldIndex);
    if (row.isPending(fieldIndex) && displayText)
        return field.dataType() == FieldType::Memo ? QStringLiteral("(MEMO)") : QStringLiteral("(BLOB)");
    const ReadingRow reading(*this, &row);
    return field.getText(displayText);
}

std::vector<Record> DataSet::readRowsAt(int position, int count)
{
    if (!isKeyPositioned() || position < 0 || count <= 0)
        return {};
    return readAtPosition(position, count);
}

std::vector<Record> DataSet::readRowsAfter(const Record& row, int count)
{
    return isActive() ? m_reader.readAfter(row, count) : std::vector<Record>();
}

std::vector<Record> DataSet::readRowsBefore(const Record& row, int count)
{
    return isActive() ? m_reader.readBefore(row, count) : std::vector<Record>();
}

bool DataSet::gotoRecord(const Record& row)
{
    checkBrowseMode();
    QList<Field*> fields;
    for (const QString& name : recordKeyFields())
        if (Field* f = findField(name))
            fields.append(f);
    if (fields.isEmpty())
        for (Field* f : orderKeyFields())
            fields.append(f);
    if (fields.isEmpty())
        return false;
    const LocateKey key(fields, keyOfRecord(row, fields));
    if (beforeScroll)
        beforeScroll(*this);
    const int index = findRecord(key, true);
    if (index < 0)
        return false;
    moveTo(index);
    scrolled(0);
    if (afterScroll)
        afterScroll(*this);
    return true;
}

int DataSet::compareRecords(const Record& a, const Record& b, const QList<Field*>& fields) const
{
    for (const Field* f : fields) {
        const int c = compareValues(a.value(f->index()), b.value(f->index()), f->dataType());
        if (c != 0)
            return c;
    }
    return 0;
}

void DataSet::resetCursorFlags()
{
    const bool empty = m_rows.isEmpty();
    if (empty)
        m_current = -1;
    m_bof = empty;
    m_eof = empty;
}

void DataSet::moveTo(int index)
{
    m_current = index;
    m_bof = false;
    m_eof = false;
}

// ---------------------------------------------------------------- client-side conditions

void DataSet::rebuildView()
{
    if (!m_reader.startsAtFirst()) {
        // The conditions see every row from the first one.
        restartFromFirst();
        m_reader.fetchPacket();
    }
    m_rows.setFilter(m_filter.restricts(), [this](const Record& row) { return m_filter.accepts(row); });
    m_current = m_rows.isEmpty() ? -1 : std::clamp(m_current, 0, m_rows.size() - 1);
}

void DataSet::restartView()
{
    rebuildView();
    if (beforeScroll)
        beforeScroll(*this);
    m_current = ensureFetched(0) ? 0 : -1;
    resetCursorFlags();
    m_bof = true;
    dataEvent(DataEvent::DataSetChange);
    if (afterScroll)
        afterScroll(*this);
}

// ---------------------------------------------------------------- open and close

void DataSet::open()
{
    if (isActive())
        return;
    if (beforeOpen)
        beforeOpen(*this);
    m_opening = true;
    try {
        clearRows();
        m_reader.forgetCounts();
        if (m_masterLink)
            m_masterLink->forget();
        openCursor();
        m_reader.cursorOpened();
        fieldsBound();
        m_buffer = EditBuffer();
        m_filter.forget();
        if (m_filter.isFiltered())
            m_filter.compile();
        if (m_masterLink && filtersMasterOnClient())
            m_filter.setMasterValues(masterValues());
        else
            m_filter.setMasterValues(std::nullopt);
        m_rows.setFilter(m_filter.restricts(), [this](const Record& row) { return m_filter.accepts(row); });
        m_reader.fetchPacket();
    } catch (...) {
        m_opening = false;
        try {
            closeCursor();
        } catch (...) {
        }
        clearRows();
        clearFields();
        m_reader.setAtEnd(true);
        throw;
    }
    m_opening = false;
    m_current = m_rows.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.isEmpty();
    setState(DataSetState::Browse);
    if (afterOpen)
        afterOpen(*this);
    if (!isEmpty() && afterScroll)
        afterScroll(*this);
}

void DataSet::closeForDestruction()
{
    m_destroying = true;
    try {
        close();
    } catch (...) {
    }
}

void DataSet::close()
{
    if (!isActive())
        return;
    if (beforeClose && !m_destroying)
        beforeClose(*this);
    discardBuffer();
    setState(DataSetState::Inactive);
    auto cleanUp = [this] {
        clearRows();
        m_reader.forgetCounts();
        m_reader.setAtEnd(true);
        m_bof = m_eof = true;
        m_filter.forget();
        m_filter.setMasterValues(std::nullopt);
        clearFields();
    };
    try {
        closeCursor();
    } catch (...) {
        cleanUp();
        throw;
    }
    cleanUp();
    if (afterClose && !m_destroying)
        afterClose(*this);
}

void DataSet::setActive(bool active)
{
    if (active)
        open();
    else
        close();
}

// ---------------------------------------------------------------- editing

void DataSet::discardBuffer()
{
    m_buffer = EditBuffer();
    m_insertAt = -1;
}

void DataSet::fillBufferFromCurrent()
{
    const size_t n = m_fields.size();
    m_buffer.reset(n);
    const Record* row = currentRecord();
    if (!row)
        return;
    for (size_t i = 0; i < n; ++i) {
        if (row->isPending(int(i)))
            m_buffer.pendingBlobs[i] = true;
        else
            m_buffer.values[i] = row->value(int(i));
    }
}

void DataSet::checkBrowseMode()
{
    checkActive();
    dataEvent(DataEvent::CheckBrowseMode);
    switch (m_state) {
    case DataSetState::Edit:
    case DataSetState::Insert:
        updateRecord();
        if (m_modified)
            post();
        else
            cancel();
        break;
    case DataSetState::SetKey: post(); break;
    default: break;
    }
}

void DataSet::updateRecord()
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert && m_state != DataSetState::SetKey) {
        checkActive();
        raise(QStringLiteral("Datenmenge befindet sich nicht im Bearbeitungs- oder Einfügemodus"));
    }
    dataEvent(DataEvent::UpdateRecord);
}

void DataSet::insert()
{
    beginInsertAppend(false);
}

void DataSet::append()
{
    beginInsertAppend(true);
}

void DataSet::beginInsertAppend(bool append)
{
    checkActive();
    checkBrowseMode();
    checkCanModify();
    if (beforeInsert)
        beforeInsert(*this);
    if (beforeScroll)
        beforeScroll(*this);
    if (append) {
        if (readsByKey()) {
            if (!m_reader.atEnd())
                m_reader.readLastRows();
        } else {
            fetchAll();
        }
        m_insertAt = m_rows.size();
    } else {
        m_insertAt = m_current < 0 ? 0 : m_current;
    }
    m_buffer.reset(m_fields.size());
    m_bof = false;
    m_eof = append;
    const int at = m_insertAt;
    dataEvent(DataEvent::RowInserted, nullptr, at);
    setState(DataSetState::Insert);
    if (m_state != DataSetState::Insert)
        return; // a state listener cancelled the insert
    try {
        if (onNewRecord)
            onNewRecord(*this);
    } catch (...) {
        discardBuffer();
        setState(DataSetState::Browse);
        resetCursorFlags();
        dataEvent(DataEvent::RowRemoved, nullptr, at);
        throw;
    }
    m_modified = false;
    dataEvent(DataEvent::RecordChange);
    if (afterInsert)
        afterInsert(*this);
    if (afterScroll)
        afterScroll(*this);
}

void DataSet::edit()
{
    if (isEditing())
        return;
    checkActive();
    if (isEmpty()) {
        insert();
        return;
    }
    checkBrowseMode();
    checkCanModify();
    if (beforeEdit)
        beforeEdit(*this);
    fillBufferFromCurrent();
    setState(DataSetState::Edit);
    if (m_state != DataSetState::Edit)
        return; // a state listener cancelled the edit
    dataEvent(DataEvent::RecordChange);
    if (afterEdit)
        afterEdit(*this);
}

void DataSet::checkOperation(const std::function<void()>& operation, const ErrorEvent& handler)
{
    for (;;) {
        try {
            operation();
            return;
        } catch (const DatabaseError& error) {
            DataAction action = DataAction::Fail;
            if (handler)
                handler(*this, error, action);
            if (action == DataAction::Fail)
                throw;
            if (action == DataAction::Abort)
                throw AbortException();
        }
    }
}

void DataSet::checkFieldsBeforePost()
{
    if (checksRequiredFields()) {
        for (const auto& f : m_fields) {
            if (!f->isRequired() || f->isReadOnly())
                continue;
            const size_t i = size_t(f->index());
            if (m_buffer.pendingBlobs[i])
                continue;
            if (!m_buffer.values[i].isValid()) {
                f->focusControl();
                raise(QStringLiteral("Feld '%1' muß einen Wert haben").arg(f->displayName()));
            }
        }
    }
    for (const auto& f : m_fields)
        f->checkRange();
}

void DataSet::post()
{
    checkActive();
    updateRecord();
    if (m_state == DataSetState::SetKey) {
        setState(DataSetState::Browse);
        return;
    }
    if (!isEditing())
        return;
    dataEvent(DataEvent::CheckBrowseMode);
    if (beforePost)
        beforePost(*this);
    if (!isEditing())
        return; // the handler cancelled the record
    const bool inserting = m_state == DataSetState::Insert;
    checkOperation(
        [&] {
            checkFieldsBeforePost();
            if (inserting)
                writeInsert(m_buffer);
            else
                writeUpdate(*currentRecord(), m_buffer);
        },
        onPostError);

    // The write is done; from here on nothing goes back to the server but the re-read.
    const EditBuffer written = m_buffer;
    std::vector<bool> pending = written.pendingBlobs;
    if (!keepsBlobsInRows())
        for (const auto& f : m_fields)
            pending[size_t(f->index())] = f->isBlob();
    std::optional<Record> reread;
    std::exception_ptr rereadError;
    try {
        reread = rereadRecord(written);
    } catch (...) {
        rereadError = std::current_exception();
    }
    Record record = reread ? std::move(*reread) : Record(written.values, &pending);
    const int insertAt = m_insertAt;
    m_buffer = EditBuffer();
    m_bof = m_eof = false;
    setState(DataSetState::Browse);
    m_insertAt = insertAt;
    placePostedRow(std::move(record), inserting);
    if (rereadError)
        std::rethrow_exception(rereadError);
    if (afterPost)
        afterPost(*this);
}

void DataSet::placePostedRow(Record record, bool inserting)
{
    const int insertAt = m_insertAt;
    m_insertAt = -1;
    if (inserting)
        m_reader.countInsert();
    if (!readsByKey()) {
        // The row stays where it was edited or inserted, until the rows are read again.
        const bool visible = acceptRow(record);
        m_reader.rememberOwnRow(record);
        int at = m_current;
        if (inserting) {
            at = std::clamp(insertAt, 0, m_rows.size());
            m_rows.insert(at, std::move(record));
        } else {
            m_blobs.forget(m_rows.idAt(at));
            m_rows.replace(at, std::move(record));
        }
        if (visible) {
            m_current = at;
            dataEvent(DataEvent::RowChanged, nullptr, at);
            return;
        }
        // No longer under the conditions: it leaves the visible rows.
        m_rows.setFilter(true, [this](const Record& row) { return m_filter.accepts(row); });
        m_current = std::min(at, m_rows.size() - 1);
        ensureFetched(std::max(m_current, 0));
        if (m_current < 0 && !m_rows.isEmpty())
            m_current = 0;
        resetCursorFlags();
        dataEvent(DataEvent::RowRemoved, nullptr, at);
        return;
    }
    // Read by key: the row goes to its place in the order.
    if (!inserting) {
        const int at = m_current;
        m_blobs.forget(m_rows.idAt(at));
        if (compareOrderKeys(orderKeyOf(m_rows.record(at)), orderKeyOf(record)) == 0) {
            m_rows.replace(at, std::move(record));
            dataEvent(DataEvent::RowChanged, nullptr, at);
            return;
        }
        m_rows.remove(at);
        m_current = -1;
        dataEvent(DataEvent::RowRemoved, nullptr, at);
    } else {
        dataEvent(DataEvent::RowRemoved, nullptr, insertAt);
    }
    m_current = m_reader.placeInOrder(std::move(record));
    dataEvent(DataEvent::RowInserted, nullptr, m_current);
}

void DataSet::cancel()
{
    if (m_state == DataSetState::SetKey) {
        setState(DataSetState::Browse);
        dataEvent(DataEvent::RecordChange);
        return;
    }
    if (!isEditing())
        return;
    dataEvent(DataEvent::CheckBrowseMode);
    if (beforeCancel)
        beforeCancel(*this);
    const bool inserting = m_state == DataSetState::Insert;
    if (inserting && beforeScroll)
        beforeScroll(*this);
    const int insertAt = m_insertAt;
    discardBuffer();
    setState(DataSetState::Browse);
    if (inserting) {
        if (m_current >= m_rows.size())
            m_current = m_rows.size() - 1;
        resetCursorFlags();
        dataEvent(DataEvent::RowRemoved, nullptr, insertAt);
    } else {
        dataEvent(DataEvent::RowChanged, nullptr, m_current);
    }
    if (afterCancel)
        afterCancel(*this);
    if (inserting && afterScroll)
        afterScroll(*this);
}

void DataSet::deleteRecord()
{
    checkActive();
    if (m_state == DataSetState::Insert || m_state == DataSetState::SetKey) {
        cancel();
        return;
    }
    if (isEmpty())
        raise(QStringLiteral("Operation bei leerer Datenmenge nicht ausführbar"));
    checkCanModify();
    dataEvent(DataEvent::CheckBrowseMode);
    if (beforeDelete)
        beforeDelete(*this);
    if (beforeScroll)
        beforeScroll(*this);
    checkOperation([&] { writeDelete(*currentRecord()); }, onDeleteError);
    const int at = m_current;
    const QVariantList key = readsByKey() ? orderKeyOf(*currentRecord()) : QVariantList();
    m_blobs.forget(m_rows.idAt(at));
    m_rows.remove(at);
    m_reader.countDelete();
    discardBuffer();
    if (m_state != DataSetState::Browse)
        setState(DataSetState::Browse);
    m_current = std::min(at, m_rows.size() - 1);
    dataEvent(DataEvent::RowRemoved, nullptr, at);
    // Stand on the record that followed, else on the one before.
    if (m_rows.isEmpty() && readsByKey() && !(m_reader.startsAtFirst() && m_reader.atEnd())) {
        std::vector<Record> rows = readByKey(key, KeyRead::From, RowReader::RepositionPacket);
        if (!rows.empty()) {
            const bool atEnd = int(rows.size()) < RowReader::RepositionPacket;
            m_reader.restartAt(std::move(rows), -1, atEnd);
        } else {
            m_reader.readLastRows();
        }
    }
    ensureFetched(at);
    m_current = at < m_rows.size() ? at : m_rows.size() - 1;
    m_bof = m_eof = false;
    resetCursorFlags();
    scrolled(0);
    if (afterDelete)
        afterDelete(*this);
    if (afterScroll)
        afterScroll(*this);
}

void DataSet::refresh()
{
    checkActive();
    if (beforeRefresh)
        beforeRefresh(*this);
    checkBrowseMode();
    reloadRows();
    dataEvent(DataEvent::DataSetChange);
    if (afterRefresh)
        afterRefresh(*this);
}

void DataSet::reloadRows()
{
    m_reader.forgetCounts();
    const Record* current = currentRecord();
    if (readsByKey() && current && !(m_reader.startsAtFirst() && m_current < RowReader::RepositionPacket)) {
        // Far down: read again from the current record on; the rows before it follow when needed.
        std::vector<Record> rows = readByKey(orderKeyOf(*current), KeyRead::From, RowReader::RepositionPacket);
        if (rows.empty()) {
            m_reader.readLastRows();
            m_current = m_rows.size() - 1;
        } else {
            const bool atEnd = int(rows.size()) < RowReader::RepositionPacket;
            m_reader.restartAt(std::move(rows), -1, atEnd);
            m_current = 0;
        }
        m_bof = m_eof = false;
        resetCursorFlags();
        return;
    }
    const Bookmark mark = bookmark();
    const int oldIndex = m_current;
    restartFromFirst();
    m_reader.fetchPacket();
    int index = -1;
    if (mark.isValid() && !mark.m_keyFields.isEmpty()) {
        QList<Field*> fields;
        for (const QString& name : mark.m_keyFields)
            if (Field* f = findField(name))
                fields.append(f);
        if (fields.size() == mark.m_keyFields.size())
            index = findRecord(LocateKey(fields, mark.m_keyValues), true);
    }
    if (index < 0 && oldIndex >= 0) {
        ensureFetched(oldIndex);
        index = std::min(oldIndex, m_rows.size() - 1);
    }
    if (index < 0 && !m_rows.isEmpty())
        index = 0;
    m_current = index;
    m_bof = m_eof = false;
    resetCursorFlags();
}

void DataSet::requery()
{
    m_reader.forgetCounts();
    restartFromFirst();
    m_reader.fetchPacket();
    m_current = m_rows.isEmpty() ? -1 : 0;
    resetCursorFlags();
    m_bof = true;
}

void DataSet::requeryAndNotify()
{
    if (beforeScroll)
        beforeScroll(*this);
    requery();
    dataEvent(DataEvent::DataSetChange);
    if (afterScroll)
        afterScroll(*this);
}

void DataSet::refreshCursor()
{
    closeCursor();
    openCursor();
}

// ---------------------------------------------------------------- moves

int DataSet::recNo() const
{
    if (!isActive() || m_state == DataSetState::Insert || m_current < 0)
        return -1;
    return rowsBeforeFetched() + m_current + 1;
}

void DataSet::setRecNo(int recNo)
{
    checkBrowseMode();
    if (beforeScroll)
        beforeScroll(*this);
    int index = std::max(recNo, 1) - 1;
    if (readsByKey()) {
        int held = index - rowsBeforeFetched();
        while (held < 0 && held >= -packetSize() && fetchBefore())
            held = index - rowsBeforeFetched();
        if (held < 0 || held >= m_rows.size() + packetSize()) {
            // Far away: read at the position.
            if (m_reader.readAtPosition(index)) {
                held = 0;
            } else {
                m_reader.readLastRows();
                held = m_rows.size() - 1;
            }
        }
        index = held;
    }
    if (ensureFetched(index))
        moveTo(index);
    else if (!m_rows.isEmpty())
        moveTo(m_rows.size() - 1);
    scrolled(0);
    if (afterScroll)
        afterScroll(*this);
}

int DataSet::recordCount()
{
    if (!isActive())
        return 0;
    if (m_reader.atEnd() && m_reader.startsAtFirst())
        return m_rows.size();
    if (!m_filter.restricts()) {
        const int count = m_reader.serverCount();
        if (count >= 0)
            return count;
    }
    if (!m_reader.startsAtFirst()) {
        restartFromFirst();
        m_reader.fetchPacket();
        m_current = m_rows.isEmpty() ? -1 : 0;
        resetCursorFlags();
    }
    fetchAll();
    return m_rows.size();
}

void DataSet::first()
{
    checkBrowseMode();
    if (beforeScroll)
        beforeScroll(*this);
    if (!m_reader.startsAtFirst())
        restartFromFirst();
    if (ensureFetched(0))
        m_current = 0;
    resetCursorFlags();
    m_bof = true;
    scrolled(0);
    if (afterScroll)
        afterScroll(*this);
}

void DataSet::last()
{
    checkBrowseMode();
    if (beforeScroll)
        beforeScroll(*this);
    if (readsByKey() && !m_reader.atEnd())
        m_reader.readLastRows();
    else
        fetchAll();
    m_current = m_rows.size() - 1;
    resetCursorFlags();
    m_eof = true;
    scrolled(0);
    if (afterScroll)
        afterScroll(*this);
}

int DataSet::moveBy(int distance)
{
    checkBrowseMode();
    if (beforeScroll)
        beforeScroll(*this);
    int moved = 0;
    if ((distance > 0 && !m_eof) || (distance < 0 && !m_bof)) {
        m_bof = false;
        m_eof = false;
        while (distance > 0) {
            if (!ensureFetched(m_current + 1)) {
                m_eof = true;
                break;
            }
            ++m_current;
            ++moved;
            --distance;
        }
        while (distance < 0) {
            if (m_current <= 0 && !fetchBefore()) {
                m_bof = true;
                break;
            }
            --m_current;
            --moved;
            ++distance;
        }
        if (moved != 0)
            scrolled(moved);
    }
    if (afterScroll)
        afterScroll(*this);
    return moved;
}

// ---------------------------------------------------------------- locate, lookup

int DataSet::findRecord(const LocateKey& key, bool reposition)
{
    bool restarted = false;
    const int index = m_reader.find(key, reposition, restarted);
    if (restarted && index < 0)
        m_current = m_rows.isEmpty() ? -1 : 0;
    return index;
}

bool DataSet::locate(const QString& keyFields, const QVariant& keyValues, LocateOptions options)
{
    if (keyValues.typeId() == QMetaType::QVariantList)
        return locate(keyFields, keyValues.toList(), options);
    return locate(keyFields, QVariantList{keyValues}, options);
}

bool DataSet::locate(const QString& keyFields, const QVariantList& keyValues, LocateOptions options)
{
    checkBrowseMode();
    const LocateKey key(fieldList(keyFields), keyValues, options);
    if (beforeScroll)
        beforeScroll(*this);
    const int index = findRecord(key, true);
    if (index < 0)
        return false;
    moveTo(index);
    scrolled(0);
    if (afterScroll)
        afterScroll(*this);
    return true;
}

QVariant DataSet::lookup(const QString& keyFields, const QVariantList& keyValues, const QString& resultFields)
{
    checkActive();
    const LocateKey key(fieldList(keyFields), keyValues);
    const QList<Field*> results = fieldList(resultFields);
    Record read;
    const Record* row = nullptr;
    quint64 rowId = 0;
    int held = m_reader.startsAtFirst() || key.coversAll(recordKeyFields()) ? m_reader.findHeld(key) : -1;
    if (held < 0 && !(m_reader.startsAtFirst() && m_reader.atEnd())) {
        // Asked of the server where it can tell, without moving the rows held.
        const std::optional<bool> found = m_reader.readMatch(key, read);
        if (found && !*found)
            return QVariant();
        if (found)
            row = &read;
    }
    if (!row) {
        if (held < 0)
            held = findRecord(key, false);
        if (held < 0)
            return QVariant();
        row = &m_rows.record(held);
        rowId = m_rows.idAt(held);
    }
    if (results.size() == 1)
        return storedValue(*row, rowId, results.front()->index());
    QVariantList out;
    for (const Field* f : results)
        out.append(storedValue(*row, rowId, f->index()));
    return out;
}

// ---------------------------------------------------------------- bookmarks

QStringList DataSet::recordKeyFields() const
{
    return QStringList();
}

QVariantList DataSet::keyOfRecord(const Record& row, const QList<Field*>& fields) const
{
    QVariantList key;
    for (const Field* f : fields)
        key.append(row.value(f->index()));
    return key;
}

Bookmark DataSet::bookmark() const
{
    Bookmark mark;
    const Record* row = currentRecord();
    if (!isActive() || m_state == DataSetState::Insert || !row)
        return mark;
    mark.m_valid = true;
    mark.m_rowId = currentRowId();
    QList<Field*> fields;
    for (const QString& name : recordKeyFields()) {
        Field* f = findField(name);
        if (!f) {
            fields.clear();
            break;
        }
        fields.append(f);
    }
    if (!fields.isEmpty()) {
        for (Field* f : fields)
            mark.m_keyFields.append(f->fieldName());
        mark.m_keyValues = keyOfRecord(*row, fields);
    }
    return mark;
}

bool DataSet::bookmarkValid(const Bookmark& mark)
{
    if (!mark.isValid() || !isActive())
        return false;
    if (mark.m_keyFields.isEmpty())
        return m_rows.indexOfId(mark.m_rowId) >= 0;
    QList<Field*> fields;
    for (const QString& name : mark.m_keyFields) {
        Field* f = findField(name);
        if (!f)
            return false;
        fields.append(f);
    }
    const LocateKey key(fields, mark.m_keyValues);
    if (m_reader.findHeld(key) >= 0)
        return true;
    Record row;
    if (const std::optional<bool> found = m_reader.readMatch(key, row))
        return *found;
    return findRecord(key, false) >= 0;
}

void DataSet::gotoBookmark(const Bookmark& mark)
{
    checkBrowseMode();
    int index = -1;
    if (mark.isValid()) {
        index = m_rows.indexOfId(mark.m_rowId);
        if (!mark.m_keyFields.isEmpty()) {
            QList<Field*> fields;
            for (const QString& name : mark.m_keyFields)
                fields.append(&fieldByName(name));
            const LocateKey key(fields, mark.m_keyValues);
            if (index < 0 || !key.matches(m_rows.record(index)))
                index = findRecord(key, true);
        }
    }
    if (index < 0)
        raise(QStringLiteral("Datensatz nicht gefunden"));
    if (beforeScroll)
        beforeScroll(*this);
    moveTo(index);
    scrolled(0);
    if (afterScroll)
        afterScroll(*this);
}

// ---------------------------------------------------------------- keys and ranges

void DataSet::setKey()
{
    checkBrowseMode();
    m_keyBuffer.reset(m_fields.size());
    setState(DataSetState::SetKey);
    dataEvent(DataEvent::RecordChange);
}

void DataSet::leaveSetKey(QList<Field*>& fields, QVariantList& values)
{
    if (m_state != DataSetState::SetKey)
        raise(QStringLiteral("Datenmenge befindet sich nicht im Suchmodus"));
    for (const QString& name : indexFields()) {
        Field* f = findField(name);
        if (!f || !m_keyBuffer.assigned[size_t(f->index())])
            break;
        fields.append(f);
        values.append(m_keyBuffer.values[size_t(f->index())]);
    }
    setState(DataSetState::Browse);
    if (beforeScroll)
        beforeScroll(*this);
}

bool DataSet::gotoKey()
{
    QList<Field*> fields;
    QVariantList values;
    leaveSetKey(fields, values);
    const int index = fields.isEmpty() ? -1 : findRecord(LocateKey(fields, values), true);
    if (index >= 0)
        moveTo(index);
    scrolled(0);
    if (index >= 0 && afterScroll)
        afterScroll(*this);
    return index >= 0;
}

void DataSet::gotoNearest()
{
    QList<Field*> fields;
    QVariantList values;
    leaveSetKey(fields, values);
    int index = -1;
    const QList<Field*> order = orderKeyFields();
    bool leading = readsByKey() && !fields.isEmpty() && fields.size() <= order.size();
    for (int k = 0; leading && k < fields.size(); ++k)
        leading = order[k] == fields[k];
    if (leading) {
        // The first row from the values on, read by the server.
        QVariantList key;
        for (int k = 0; k < fields.size(); ++k)
            key.append(values[k].isValid() ? fields[k]->convert(values[k]) : QVariant());
        std::vector<Record> rows = readByKey(key, KeyRead::From, RowReader::RepositionPacket);
        if (rows.empty()) {
            m_reader.readLastRows();
            index = m_rows.size() - 1;
        } else {
            const bool atEnd = int(rows.size()) < RowReader::RepositionPacket;
            m_reader.restartAt(std::move(rows), -1, atEnd);
            index = 0;
        }
    } else {
        if (!m_reader.startsAtFirst()) {
            restartFromFirst();
            m_reader.fetchPacket();
        }
        for (int i = 0; ensureFetched(i); ++i) {
            const Record& row = m_rows.record(i);
            int c = 0;
            for (int k = 0; k < fields.size() && c == 0; ++k)
                c = compareValues(row.value(fields[k]->index()), values[k], fields[k]->dataType());
            if (c >= 0) {
                index = i;
                break;
            }
        }
        if (index < 0)
            index = m_rows.size() - 1;
    }
    if (index >= 0)
        moveTo(index);
    m_eof = index < 0;
    scrolled(0);
    if (afterScroll)
        afterScroll(*this);
}

void DataSet::setRange(const QVariantList& startValues, const QVariantList& endValues)
{
    checkActive();
    checkBrowseMode();
    m_filter.setRange(RowFilter::Range{startValues, endValues});
    restartView();
}

void DataSet::cancelRange()
{
    if (!m_filter.hasRange())
        return;
    m_filter.cancelRange();
    if (!isActive())
        return;
    checkBrowseMode();
    restartView();
}

// ---------------------------------------------------------------- filters

void DataSet::setFilter(const QString& text)
{
    if (text == m_filter.text() && (m_filter.isCompiled() || !m_filter.isFiltered()))
        return;
    if (isActive() && m_filter.isFiltered()) {
        checkBrowseMode();
        const QString previous = m_filter.text();
        m_filter.setText(text);
        try {
            m_filter.compile();
        } catch (...) {
            m_filter.setText(previous);
            m_filter.compile();
            throw;
        }
        restartView();
        return;
    }
    m_filter.setText(text);
    m_filter.forget();
}

void DataSet::setFiltered(bool filtered)
{
    if (filtered == m_filter.isFiltered())
        return;
    if (!isActive()) {
        m_filter.setFiltered(filtered);
        return;
    }
    checkBrowseMode();
    if (filtered)
        m_filter.compile();
    m_filter.setFiltered(filtered);
    restartView();
}

void DataSet::setFilterCaseInsensitive(bool on)
{
    if (on == m_filter.isCaseInsensitive())
        return;
    m_filter.setCaseInsensitive(on);
    if (isActive() && m_filter.isFiltered()) {
        checkBrowseMode();
        m_filter.compile();
        restartView();
    }
}

void DataSet::refilter()
{
    if (!isActive())
        return;
    checkBrowseMode();
    restartView();
}

// ---------------------------------------------------------------- master-detail

DataSource* DataSet::masterSource() const
{
    return m_masterSource;
}

void DataSet::setMasterSource(DataSource* source)
{
    if (source == m_masterSource)
        return;
    m_masterLink.reset();
    m_masterSource = source;
    if (source) {
        m_masterLink = std::make_unique<MasterLink>(*this);
        m_masterLink->setDataSource(source);
    }
    if (isActive())
        masterChanged();
}

void DataSet::setMasterFields(const QString& fields)
{
    m_masterFields = fields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& f : m_masterFields)
        f = f.trimmed().toUpper();
    if (isActive() && m_masterSource)
        masterChanged();
}

QVariantList DataSet::masterValues() const
{
    QVariantList values;
    DataSet* master = m_masterSource ? m_masterSource->dataSet() : nullptr;
    for (const QString& name : m_masterFields) {
        Field* f = (master && master->isActive()) ? master->findField(name) : nullptr;
        values.append(f ? f->value() : QVariant());
    }
    return values;
}

void DataSet::masterChanged()
{
    if (!isActive())
        return;
    checkBrowseMode();
    m_filter.setMasterValues(masterValues());
    restartView();
}

// ---------------------------------------------------------------- personality defaults

bool DataSet::sortBy(const QString&, bool)
{
    return false;
}

void DataSet::writeInsert(EditBuffer&)
{
}

void DataSet::writeUpdate(const Record&, EditBuffer&)
{
}

void DataSet::writeDelete(const Record&)
{
}

std::optional<Record> DataSet::rereadRecord(const EditBuffer&)
{
    return std::nullopt;
}

QVariant DataSet::fetchBlob(const Record&, int) const
{
    return QVariant();
}

int DataSet::serverRecordCount() const
{
    return -1;
}

std::optional<DataSet::ServerMatch> DataSet::serverMatch(const LocateKey&) const
{
    return std::nullopt;
}

void DataSet::openCursorFrom(const QVariantList&)
{
    refreshCursor();
}

std::vector<Record> DataSet::readByKey(const QVariantList&, KeyRead, int) const
{
    return {};
}

std::vector<Record> DataSet::readAtPosition(int, int) const
{
    return {};
}

int DataSet::countRows(const QVariantList&, bool, int) const
{
    return 0;
}

int DataSet::compareOrderKeys(const QVariantList& a, const QVariantList& b) const
{
    const QList<Field*> fields = orderKeyFields();
    for (int k = 0; k < fields.size() && k < a.size() && k < b.size(); ++k) {
        const int c = compareValues(a[k], b[k], fields[k]->dataType());
        if (c != 0)
            return c;
    }
    return 0;
}

} // namespace data
