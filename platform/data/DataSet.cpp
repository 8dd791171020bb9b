#include "platform/data/DataSet.h"

#include "platform/data/DataSource.h"
#include "platform/data/FilterExpression.h"
#include "platform/data/GermanFormat.h"

#include <algorithm>
#include <cmath>

namespace data {

namespace {

const int BlobCacheSize = 16;

QString rightTrimmed(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return n == s.size() ? s : s.left(n);
}

[[noreturn]] void raise(const QString& message)
{
    throw DatabaseError(message);
}

} // namespace

int compareValues(const QVariant& a, const QVariant& b, FieldType type, bool caseInsensitive)
{
    const bool an = !a.isValid();
    const bool bn = !b.isValid();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::Float: {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldType::DateTime: {
        const QDateTime x = german::naive(a.toDateTime());
        const QDateTime y = german::naive(b.toDateTime());
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldType::Blob: {
        const QByteArray x = a.toByteArray();
        const QByteArray y = b.toByteArray();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    default: {
        const int c = QString::compare(rightTrimmed(a.toString()), rightTrimmed(b.toString()),
                                       caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    }
}

// ---------------------------------------------------------------- master link

// Follows the master data source and tells the detail dataset when the
// master's key values changed.
class DataSet::MasterLink : public DataLink {
public:
    explicit MasterLink(DataSet& detail) : m_detail(detail) {}

    void forget() { m_last.reset(); }

protected:
    void activeChanged() override { check(true); }
    void recordChanged(Field* field) override
    {
        if (field && !m_detail.m_masterFields.contains(field->fieldName(), Qt::CaseInsensitive))
            return;
        check(false);
    }

private:
    void check(bool force)
    {
        if (!m_detail.isActive() || m_detail.isOpening())
            return;
        if (dataSource() && dataSource()->state() == DataSetState::SetKey)
            return;
        const QVariantList values = m_detail.masterValues();
        if (!force && m_last && *m_last == values)
            return;
        m_last = values;
        m_detail.masterChanged();
    }

    DataSet& m_detail;
    std::optional<QVariantList> m_last;
};

// ---------------------------------------------------------------- construction

DataSet::DataSet(QObject* parent) : QObject(parent)
{
}

DataSet::~DataSet()
{
    m_destroying = true;
    m_masterLink.reset();
    const auto sources = m_sources;
    for (DataSource* source : sources) {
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

// ---------------------------------------------------------------- state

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
    const auto sources = m_sources;
    for (DataSource* source : sources)
        if (std::find(m_sources.begin(), m_sources.end(), source) != m_sources.end())
            source->dataEvent(event, field, info);
}

void DataSet::registerSource(DataSource* source)
{
    m_sources.push_back(source);
}

void DataSet::unregisterSource(DataSource* source)
{
    m_sources.erase(std::remove(m_sources.begin(), m_sources.end(), source), m_sources.end());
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

// ---------------------------------------------------------------- field values

const Record* DataSet::currentRecord() const
{
    if (m_current < 0 || m_current >= int(m_view.size()))
        return nullptr;
    return &m_rows[size_t(m_view[size_t(m_current)])].record;
}

QVariant DataSet::storedValue(const Record& row, quint64 rowId, int fieldIndex) const
{
    if (!row.isPending(fieldIndex))
        return row.value(fieldIndex);
    for (const CachedBlob& blob : m_blobCache)
        if (blob.rowId == rowId && blob.field == fieldIndex)
            return blob.value;
    QVariant value = const_cast<DataSet*>(this)->fetchBlob(row, fieldIndex);
    if (int(m_blobCache.size()) >= BlobCacheSize)
        m_blobCache.erase(m_blobCache.begin());
    m_blobCache.push_back({rowId, fieldIndex, value});
    return value;
}

void DataSet::invalidateBlobs(quint64 rowId)
{
    m_blobCache.erase(std::remove_if(m_blobCache.begin(), m_blobCache.end(),
                                     [rowId](const CachedBlob& b) { return b.rowId == rowId; }),
                      m_blobCache.end());
}

QVariant DataSet::readFieldValue(const Field& field) const
{
    const int i = field.index();
    if (m_filterRecord) {
        if (m_filterRecord->isPending(i))
            return const_cast<DataSet*>(this)->fetchBlob(*m_filterRecord, i);
        return m_filterRecord->value(i);
    }
    switch (m_state) {
    case DataSetState::Inactive: return QVariant();
    case DataSetState::SetKey: return m_keyBuffer.values[size_t(i)];
    case DataSetState::Edit:
    case DataSetState::Insert: {
        auto& buffer = const_cast<EditBuffer&>(m_buffer);
        if (buffer.pendingBlobs[size_t(i)]) {
            const Record* row = currentRecord();
            buffer.values[size_t(i)] =
                (row && m_state == DataSetState::Edit) ? storedValue(*row, m_rows[size_t(m_view[size_t(m_current)])].id, i)
                                                       : QVariant();
            buffer.pendingBlobs[size_t(i)] = false;
        }
        return buffer.values[size_t(i)];
    }
    case DataSetState::Browse: {
        const Record* row = currentRecord();
        if (!row)
            return QVariant();
        return storedValue(*row, m_rows[size_t(m_view[size_t(m_current)])].id, i);
    }
    }
    return QVariant();
}

QVariant DataSet::oldFieldValue(const Field& field) const
{
    if (m_state == DataSetState::Insert)
        return QVariant();
    const Record* row = currentRecord();
    if (!row)
        return QVariant();
    return storedValue(*row, m_rows[size_t(m_view[size_t(m_current)])].id, field.index());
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

// ---------------------------------------------------------------- rows

void DataSet::appendRow(Record record)
{
    m_rows.push_back({std::move(record), m_nextRowId++});
    if (acceptRow(m_rows.back().record))
        m_view.push_back(int(m_rows.size()) - 1);
}

void DataSet::clearRows()
{
    m_rows.clear();
    m_view.clear();
    m_blobCache.clear();
    m_current = -1;
    m_rowsBefore = 0;
}

quint64 DataSet::currentRowId() const
{
    if (m_current < 0 || m_current >= int(m_view.size()))
        return 0;
    return m_rows[size_t(m_view[size_t(m_current)])].id;
}

int DataSet::storeIndexOf(quint64 id) const
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].id == id)
            return int(i);
    return -1;
}

void DataSet::removeStoredRow(int storeIndex)
{
    invalidateBlobs(m_rows[size_t(storeIndex)].id);
    m_rows.erase(m_rows.begin() + storeIndex);
    for (size_t i = 0; i < m_view.size(); ++i) {
        if (m_view[i] == storeIndex) {
            m_view.erase(m_view.begin() + std::ptrdiff_t(i));
            if (m_current > int(i) || m_current >= int(m_view.size()))
                --m_current;
            break;
        }
    }
    for (int& v : m_view)
        if (v > storeIndex)
            --v;
    if (m_view.empty())
        m_current = -1;
    else if (m_current < 0)
        m_current = 0;
}

void DataSet::replaceStoredRecord(int storeIndex, Record record)
{
    m_rows[size_t(storeIndex)].record = std::move(record);
    invalidateBlobs(m_rows[size_t(storeIndex)].id);
}

bool DataSet::fetchPacket() const
{
    if (m_fetchComplete)
        return false;
    auto* self = const_cast<DataSet*>(this);
    const size_t before = m_rows.size();
    const bool more = self->fetchRows(packetSize());
    if (!more)
        m_fetchComplete = true;
    return m_rows.size() > before || more;
}

bool DataSet::ensureFetched(int index) const
{
    while (index >= int(m_view.size()) && !m_fetchComplete)
        fetchPacket();
    return index >= 0 && index < int(m_view.size());
}

void DataSet::fetchAll() const
{
    while (!m_fetchComplete)
        fetchPacket();
}

int DataSet::fetchMore(int count)
{
    if (!isActive())
        return 0;
    const size_t before = m_view.size();
    const size_t wanted = before + size_t(std::max(count, 1));
    while (m_view.size() < wanted && !m_fetchComplete)
        fetchPacket();
    return int(m_view.size() - before);
}

QVariant DataSet::recordValue(int index, int fieldIndex) const
{
    fillRowsBefore();
    if (index < 0 || index >= int(m_view.size()) || fieldIndex < 0 || fieldIndex >= fieldCount())
        return QVariant();
    if (index == m_current && m_state == DataSetState::Edit)
        return readFieldValue(fieldAt(fieldIndex));
    const StoredRow& row = m_rows[size_t(m_view[size_t(index)])];
    return storedValue(row.record, row.id, fieldIndex);
}

QString DataSet::recordText(int index, int fieldIndex, bool displayText) const
{
    fillRowsBefore();
    if (index < 0 || index >= int(m_view.size()) || fieldIndex < 0 || fieldIndex >= fieldCount())
        return QString();
    const Field& field = fieldAt(fieldIndex);
    if (index == m_current && m_state == DataSetState::Edit)
        return field.getText(displayText);
    const StoredRow& row = m_rows[size_t(m_view[size_t(index)])];
    if (row.record.isPending(fieldIndex) && displayText)
        return field.dataType() == FieldType::Memo ? QStringLiteral("(MEMO)") : QStringLiteral("(BLOB)");
    auto* self = const_cast<DataSet*>(this);
    const Record* previous = m_filterRecord;
    self->m_filterRecord = &row.record;
    QString text;
    try {
        text = field.getText(displayText);
    } catch (...) {
        self->m_filterRecord = previous;
        throw;
    }
    self->m_filterRecord = previous;
    return text;
}

bool DataSet::acceptRow(const Record& row) const
{
    if (m_clientMasterValues) {
        const QStringList& detail = m_detailFields.isEmpty() ? indexFields() : m_detailFields;
        const QVariantList& values = *m_clientMasterValues;
        for (int k = 0; k < values.size(); ++k) {
            if (k >= detail.size())
                break;
            const Field* f = findField(detail[k]);
            if (!f)
                return false;
            const QVariant v = row.value(f->index());
            if (!values[k].isValid() || !v.isValid())
                return false;
            if (compareValues(v, f->convert(values[k]), f->dataType()) != 0)
                return false;
        }
    }
    if (m_range) {
        const QStringList index = indexFields();
        auto compareKey = [&](const QVariantList& key) {
            for (int k = 0; k < key.size() && k < index.size(); ++k) {
                const Field* f = findField(index[k]);
                if (!f)
                    return 0;
                const int c = compareValues(row.value(f->index()), key[k].isValid() ? f->convert(key[k]) : QVariant(),
                                            f->dataType());
                if (c != 0)
                    return c;
            }
            return 0;
        };
        if (compareKey(m_range->start) < 0 || compareKey(m_range->end) > 0)
            return false;
    }
    if (m_filtered) {
        if (m_filterExpression && !m_filterExpression->matches(row))
            return false;
        if (onFilterRecord) {
            bool accept = true;
            auto* self = const_cast<DataSet*>(this);
            const Record* previous = m_filterRecord;
            self->m_filterRecord = &row;
            try {
                onFilterRecord(*self, accept);
            } catch (...) {
                self->m_filterRecord = previous;
                throw;
            }
            self->m_filterRecord = previous;
            if (!accept)
                return false;
        }
    }
    return true;
}

void DataSet::rebuildView()
{
    fillRowsBefore();
    m_view.clear();
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (acceptRow(m_rows[i].record))
            m_view.push_back(int(i));
    m_current = m_view.empty() ? -1 : std::min(std::max(m_current, 0), int(m_view.size()) - 1);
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
    const bool empty = m_view.empty();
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
        m_fetchComplete = false;
        if (m_masterLink)
            m_masterLink->forget();
        openCursor();
        fieldsBound();
        m_buffer = EditBuffer();
        m_filterExpression.reset();
        if (m_filtered)
            applyFilterText();
        if (m_masterLink && filtersMasterOnClient())
            m_clientMasterValues = masterValues();
        else
            m_clientMasterValues.reset();
        fetchPacket();
    } catch (...) {
        m_opening = false;
        try {
            closeCursor();
        } catch (...) {
        }
        clearRows();
        clearFields();
        m_fetchComplete = true;
        throw;
    }
    m_opening = false;
    m_current = m_view.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_view.empty();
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
    try {
        closeCursor();
    } catch (...) {
        clearRows();
        clearFields();
        m_fetchComplete = true;
        throw;
    }
    clearRows();
    m_fetchComplete = true;
    m_bof = m_eof = true;
    m_filterExpression.reset();
    m_clientMasterValues.reset();
    clearFields();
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
    m_buffer.values.assign(n, QVariant());
    m_buffer.assigned.assign(n, false);
    m_buffer.pendingBlobs.assign(n, false);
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
        fetchAll();
        m_insertAt = int(m_view.size());
    } else {
        ensureFetched(0);
        m_insertAt = m_current < 0 ? 0 : m_current;
    }
    const size_t n = m_fields.size();
    m_buffer.values.assign(n, QVariant());
    m_buffer.assigned.assign(n, false);
    m_buffer.pendingBlobs.assign(n, false);
    m_bof = false;
    m_eof = append;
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
        dataEvent(DataEvent::DataSetChange);
        throw;
    }
    m_modified = false;
    dataEvent(DataEvent::DataSetChange);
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
    EditBuffer written = m_buffer;
    std::vector<bool> pending = written.pendingBlobs;
    if (!keepsBlobsInRows())
        for (const auto& f : m_fields)
            pending[size_t(f->index())] = f->isBlob();
    Record record(written.values, &pending);
    int storeIndex = -1;
    if (inserting) {
        const int at = std::clamp(m_insertAt, 0, int(m_view.size()));
        if (at < int(m_view.size()))
            storeIndex = m_view[size_t(at)];
        else
            storeIndex = m_view.empty() ? int(m_rows.size()) : m_view.back() + 1;
        m_rows.insert(m_rows.begin() + storeIndex, StoredRow{std::move(record), m_nextRowId++});
        for (int& v : m_view)
            if (v >= storeIndex)
                ++v;
        m_view.insert(m_view.begin() + at, storeIndex);
        m_current = at;
    } else {
        storeIndex = m_view[size_t(m_current)];
        replaceStoredRecord(storeIndex, std::move(record));
    }
    discardBuffer();
    m_bof = m_eof = false;
    setState(DataSetState::Browse);

    std::optional<Record> reread = rereadRecord(written);
    if (reread)
        replaceStoredRecord(storeIndex, std::move(*reread));
    if (!acceptRow(m_rows[size_t(storeIndex)].record)) {
        m_view.erase(m_view.begin() + m_current);
        if (m_current >= int(m_view.size()))
            m_current = int(m_view.size()) - 1;
        ensureFetched(m_current < 0 ? 0 : m_current);
        if (m_current < 0 && !m_view.empty())
            m_current = 0;
        resetCursorFlags();
    }
    dataEvent(DataEvent::DataSetChange);
    if (afterPost)
        afterPost(*this);
}

void DataSet::cancel()
{
    if (m_state == DataSetState::SetKey) {
        setState(DataSetState::Browse);
        dataEvent(DataEvent::DataSetChange);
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
    discardBuffer();
    setState(DataSetState::Browse);
    if (inserting) {
        if (m_current >= int(m_view.size()))
            m_current = int(m_view.size()) - 1;
        resetCursorFlags();
    }
    dataEvent(DataEvent::DataSetChange);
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
    const int storeIndex = m_view[size_t(m_current)];
    invalidateBlobs(m_rows[size_t(storeIndex)].id);
    m_rows.erase(m_rows.begin() + storeIndex);
    m_view.erase(m_view.begin() + m_current);
    for (int& v : m_view)
        if (v > storeIndex)
            --v;
    ensureFetched(m_current);
    if (m_current >= int(m_view.size()))
        m_current = int(m_view.size()) - 1;
    discardBuffer();
    m_bof = m_eof = false;
    resetCursorFlags();
    if (m_state != DataSetState::Browse)
        setState(DataSetState::Browse);
    dataEvent(DataEvent::DataSetChange);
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
    const Bookmark mark = bookmark();
    const int oldIndex = m_current < 0 ? -1 : m_rowsBefore + m_current;
    refreshCursor();
    clearRows();
    m_fetchComplete = false;
    fetchPacket();
    int index = -1;
    if (mark.isValid() && !mark.m_keyFields.isEmpty()) {
        QList<Field*> fields;
        bool ok = true;
        for (const QString& name : mark.m_keyFields) {
            Field* f = findField(name);
            if (!f) {
                ok = false;
                break;
            }
            fields.append(f);
        }
        if (ok)
            index = findRecord(fields, mark.m_keyValues, {}, true);
    }
    if (index < 0 && oldIndex >= 0) {
        ensureFetched(oldIndex);
        index = std::min(oldIndex, int(m_view.size()) - 1);
    }
    if (index < 0 && !m_view.empty())
        index = 0;
    m_current = index;
    m_bof = m_eof = false;
    resetCursorFlags();
}

void DataSet::requery()
{
    refreshCursor();
    clearRows();
    m_fetchComplete = false;
    fetchPacket();
    m_current = m_view.empty() ? -1 : 0;
    resetCursorFlags();
    m_bof = true;
}

void DataSet::refreshCursor()
{
    closeCursor();
    openCursor();
}

// ---------------------------------------------------------------- moves

bool DataSet::isEmpty() const
{
    if (!isActive())
        return true;
    return !ensureFetched(0);
}

int DataSet::recNo() const
{
    if (!isActive() || m_state == DataSetState::Insert || m_current < 0)
        return -1;
    return m_rowsBefore + m_current + 1;
}

void DataSet::setRecNo(int recNo)
{
    checkBrowseMode();
    if (beforeScroll)
        beforeScroll(*this);
    int index = std::max(recNo, 1) - 1;
    if (index < m_rowsBefore)
        fillRowsBefore();
    index -= m_rowsBefore;
    if (ensureFetched(index))
        moveTo(index);
    else if (!m_view.empty())
        moveTo(int(m_view.size()) - 1);
    dataEvent(DataEvent::DataSetChange);
    if (afterScroll)
        afterScroll(*this);
}

int DataSet::recordCount() const
{
    if (!isActive())
        return 0;
    if (!m_fetchComplete && !m_filtered && !m_range && !m_clientMasterValues) {
        const int count = serverRecordCount();
        if (count >= 0)
            return count;
    }
    fetchAll();
    return m_rowsBefore + int(m_view.size());
}

void DataSet::first()
{
    checkBrowseMode();
    if (beforeScroll)
        beforeScroll(*this);
    if (m_rowsBefore > 0) {
        refreshCursor();
        clearRows();
        m_fetchComplete = false;
    }
    if (ensureFetched(0))
        m_current = 0;
    resetCursorFlags();
    m_bof = true;
    dataEvent(DataEvent::DataSetChange);
    if (afterScroll)
        afterScroll(*this);
}

void DataSet::last()
{
    checkBrowseMode();
    if (beforeScroll)
        beforeScroll(*this);
    fetchAll();
    m_current = int(m_view.size()) - 1;
    resetCursorFlags();
    m_eof = true;
    dataEvent(DataEvent::DataSetChange);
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
            if (m_current <= 0 && m_rowsBefore > 0)
                fillRowsBefore();
            if (m_current <= 0) {
                m_bof = true;
                break;
            }
            --m_current;
            --moved;
            ++distance;
        }
        if (moved != 0)
            dataEvent(DataEvent::DataSetScroll, nullptr, moved);
    }
    if (afterScroll)
        afterScroll(*this);
    return moved;
}

// ---------------------------------------------------------------- locate, lookup

bool DataSet::matchRecord(const Record& row, const QList<Field*>& fields, const QVariantList& values,
                          LocateOptions options) const
{
    for (int k = 0; k < fields.size(); ++k) {
        const Field* f = fields[k];
        const QVariant& key = values[k];
        const QVariant v = row.isPending(f->index()) ? QVariant() : row.value(f->index());
        if (!key.isValid()) {
            if (v.isValid())
                return false;
            continue;
        }
        if (!v.isValid())
            return false;
        if (f->isText() || f->dataType() == FieldType::Memo) {
            const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
            const QString s = v.toString();
            const QString k2 = key.toString();
            if (options.partialKey) {
                if (!s.startsWith(k2, cs))
                    return false;
            } else if (QString::compare(rightTrimmed(s), rightTrimmed(k2), cs) != 0) {
                return false;
            }
        } else if (compareValues(v, key, f->dataType()) != 0) {
            return false;
        }
    }
    return true;
}

int DataSet::findRecord(const QList<Field*>& fields, const QVariantList& values, LocateOptions options,
                        bool reposition) const
{
    if (values.size() != fields.size())
        raise(QStringLiteral("Die Anzahl der Suchwerte (%1) passt nicht zur Anzahl der Felder (%2)")
                  .arg(values.size())
                  .arg(fields.size()));
    QVariantList keys;
    for (int k = 0; k < fields.size(); ++k) {
        const QVariant& v = values[k];
        if (!v.isValid() || v.isNull()) {
            keys.append(QVariant());
        } else if (fields[k]->isText() || fields[k]->dataType() == FieldType::Memo) {
            keys.append(v.typeId() == QMetaType::QString ? v.toString() : StringField(QString(), 0).convert(v).toString());
        } else {
            keys.append(fields[k]->convert(v));
        }
    }
    // The rows read so far first (when they begin at the first row); only then,
    // before reading on, ask the server where the record is.
    int from = 0;
    if (m_rowsBefore == 0) {
        const int fetched = int(m_view.size());
        for (int i = 0; i < fetched; ++i)
            if (matchRecord(m_rows[size_t(m_view[size_t(i)])].record, fields, keys, options))
                return i;
        from = fetched;
    }
    const quint64 firstRow = m_rows.empty() ? 0 : m_rows.front().id;
    bool decided = false;
    const int found = findOnServer(fields, keys, options, reposition, decided);
    if (decided)
        return found;
    fillRowsBefore();
    if (m_rows.empty() || m_rows.front().id != firstRow)
        from = 0;
    for (int i = from; ensureFetched(i); ++i)
        if (matchRecord(m_rows[size_t(m_view[size_t(i)])].record, fields, keys, options))
            return i;
    return -1;
}

int DataSet::findOnServer(const QList<Field*>& fields, const QVariantList& keys, LocateOptions options,
                          bool reposition, bool& decided) const
{
    decided = false;
    if (m_fetchComplete || m_filtered || m_range || m_clientMasterValues)
        return -1;
    const std::optional<ServerMatch> match = serverMatch(fields, keys, options);
    if (!match)
        return -1;
    if (!match->found) {
        decided = true;
        return -1;
    }
    if (match->position < 0 || !reposition)
        return -1;
    auto matches = [&](int i) {
        return i >= 0 && i < int(m_view.size()) && matchRecord(m_rows[size_t(m_view[size_t(i)])].record, fields, keys, options);
    };
    const int index = match->position - m_rowsBefore;
    if (index >= 0 && index < int(m_view.size()) + packetSize()) {
        // Close by: read on as usual.
        ensureFetched(index);
        decided = matches(index);
        return decided ? index : -1;
    }
    // Far away: begin reading at the record; the rows before it are read when
    // something needs them.
    auto* self = const_cast<DataSet*>(this);
    if (!self->openCursorAt(match->position))
        return -1;
    self->clearRows();
    m_fetchComplete = false;
    self->m_rowsBefore = match->position;
    fetchPacket();
    if (matches(0)) {
        decided = true;
        return 0;
    }
    // The server's order did not agree with the rows: read from the start.
    self->refreshCursor();
    self->clearRows();
    m_fetchComplete = false;
    fetchPacket();
    self->m_current = m_view.empty() ? -1 : 0;
    return -1;
}

void DataSet::fillRowsBefore() const
{
    if (m_rowsBefore > 0)
        const_cast<DataSet*>(this)->fillRowsBeforeNow();
}

void DataSet::fillRowsBeforeNow()
{
    const int before = m_rowsBefore;
    const int current = m_current;
    const int insertAt = m_insertAt;
    QList<Field*> keyFields;
    for (const QString& name : recordKeyFields())
        if (Field* f = findField(name))
            keyFields.append(f);
    const Record* row = currentRecord();
    const QVariantList key = row && !keyFields.isEmpty() ? keyOfRecord(*row, keyFields) : QVariantList();
    refreshCursor();
    clearRows();
    m_fetchComplete = false;
    int index = current < 0 ? -1 : before + current;
    ensureFetched(std::max(index, 0));
    if (index >= 0 && !key.isEmpty()
        && !(index < int(m_view.size()) && matchRecord(m_rows[size_t(m_view[size_t(index)])].record, keyFields, key, {}))) {
        // The rows changed meanwhile: find the current record by its key.
        index = -1;
        for (int i = 0; ensureFetched(i); ++i) {
            if (matchRecord(m_rows[size_t(m_view[size_t(i)])].record, keyFields, key, {})) {
                index = i;
                break;
            }
        }
    }
    m_current = m_view.empty() ? -1 : std::clamp(index, 0, int(m_view.size()) - 1);
    if (insertAt >= 0)
        m_insertAt = std::min(insertAt + before, int(m_view.size()));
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
    const QList<Field*> fields = fieldList(keyFields);
    if (beforeScroll)
        beforeScroll(*this);
    const int index = findRecord(fields, keyValues, options, true);
    if (index < 0)
        return false;
    moveTo(index);
    dataEvent(DataEvent::DataSetChange);
    if (afterScroll)
        afterScroll(*this);
    return true;
}

QVariant DataSet::lookup(const QString& keyFields, const QVariantList& keyValues, const QString& resultFields) const
{
    checkActive();
    const QList<Field*> fields = fieldList(keyFields);
    const QList<Field*> results = fieldList(resultFields);
    const int index = findRecord(fields, keyValues, {});
    if (index < 0)
        return QVariant();
    const StoredRow& row = m_rows[size_t(m_view[size_t(index)])];
    if (results.size() == 1)
        return storedValue(row.record, row.id, results.front()->index());
    QVariantList out;
    for (const Field* f : results)
        out.append(storedValue(row.record, row.id, f->index()));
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
    mark.m_rowId = m_rows[size_t(m_view[size_t(m_current)])].id;
    const QStringList keyFields = recordKeyFields();
    QList<Field*> fields;
    for (const QString& name : keyFields) {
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

int DataSet::findRowById(quint64 id) const
{
    for (size_t i = 0; i < m_view.size(); ++i)
        if (m_rows[size_t(m_view[i])].id == id)
            return int(i);
    return -1;
}

bool DataSet::bookmarkValid(const Bookmark& mark) const
{
    if (!mark.isValid() || !isActive())
        return false;
    if (mark.m_keyFields.isEmpty())
        return findRowById(mark.m_rowId) >= 0;
    QList<Field*> fields;
    for (const QString& name : mark.m_keyFields) {
        Field* f = findField(name);
        if (!f)
            return false;
        fields.append(f);
    }
    return findRecord(fields, mark.m_keyValues, {}) >= 0;
}

void DataSet::gotoBookmark(const Bookmark& mark)
{
    checkBrowseMode();
    int index = -1;
    if (mark.isValid()) {
        if (mark.m_keyFields.isEmpty()) {
            index = findRowById(mark.m_rowId);
        } else {
            QList<Field*> fields;
            for (const QString& name : mark.m_keyFields)
                fields.append(&fieldByName(name));
            index = findRowById(mark.m_rowId);
            if (index < 0 || !matchRecord(m_rows[size_t(m_view[size_t(index)])].record, fields, mark.m_keyValues, {}))
                index = findRecord(fields, mark.m_keyValues, {}, true);
        }
    }
    if (index < 0)
        raise(QStringLiteral("Datensatz nicht gefunden"));
    if (beforeScroll)
        beforeScroll(*this);
    moveTo(index);
    dataEvent(DataEvent::DataSetChange);
    if (afterScroll)
        afterScroll(*this);
}

// ---------------------------------------------------------------- keys and ranges

void DataSet::setKey()
{
    checkBrowseMode();
    const size_t n = m_fields.size();
    m_keyBuffer.values.assign(n, QVariant());
    m_keyBuffer.assigned.assign(n, false);
    m_keyBuffer.pendingBlobs.assign(n, false);
    setState(DataSetState::SetKey);
    dataEvent(DataEvent::DataSetChange);
}

// Ends the SetKey state with the assigned leading index fields and their values.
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
    const int index = fields.isEmpty() ? -1 : findRecord(fields, values, {}, true);
    if (index >= 0)
        moveTo(index);
    dataEvent(DataEvent::DataSetChange);
    if (index >= 0 && afterScroll)
        afterScroll(*this);
    return index >= 0;
}

void DataSet::gotoNearest()
{
    QList<Field*> fields;
    QVariantList values;
    leaveSetKey(fields, values);
    fillRowsBefore();
    int index = -1;
    for (int i = 0; ensureFetched(i); ++i) {
        const Record& row = m_rows[size_t(m_view[size_t(i)])].record;
        int c = 0;
        for (int k = 0; k < fields.size() && c == 0; ++k)
            c = compareValues(row.value(fields[k]->index()), values[k], fields[k]->dataType());
        if (c >= 0) {
            index = i;
            break;
        }
    }
    if (index < 0)
        index = int(m_view.size()) - 1;
    if (index >= 0)
        moveTo(index);
    m_eof = index < 0;
    dataEvent(DataEvent::DataSetChange);
    if (afterScroll)
        afterScroll(*this);
}

void DataSet::setRange(const QVariantList& startValues, const QVariantList& endValues)
{
    checkActive();
    checkBrowseMode();
    m_range = Range{startValues, endValues};
    rebuildView();
    first();
}

void DataSet::cancelRange()
{
    if (!m_range)
        return;
    m_range.reset();
    if (!isActive())
        return;
    checkBrowseMode();
    rebuildView();
    first();
}

// ---------------------------------------------------------------- filters

void DataSet::applyFilterText()
{
    m_filterExpression = FilterExpression::parse(m_filterText, *this, m_filterCaseInsensitive);
}

void DataSet::setFilter(const QString& text)
{
    if (text == m_filterText && (m_filterExpression || !m_filtered))
        return;
    if (isActive() && m_filtered) {
        checkBrowseMode();
        auto expression = FilterExpression::parse(text, *this, m_filterCaseInsensitive);
        m_filterText = text;
        m_filterExpression = std::move(expression);
        rebuildView();
        first();
        return;
    }
    m_filterText = text;
    m_filterExpression.reset();
}

void DataSet::setFiltered(bool filtered)
{
    if (filtered == m_filtered)
        return;
    if (!isActive()) {
        m_filtered = filtered;
        return;
    }
    checkBrowseMode();
    if (filtered)
        m_filterExpression = FilterExpression::parse(m_filterText, *this, m_filterCaseInsensitive);
    m_filtered = filtered;
    rebuildView();
    first();
}

void DataSet::setFilterCaseInsensitive(bool on)
{
    if (on == m_filterCaseInsensitive)
        return;
    m_filterCaseInsensitive = on;
    if (isActive() && m_filtered) {
        checkBrowseMode();
        m_filterExpression = FilterExpression::parse(m_filterText, *this, m_filterCaseInsensitive);
        rebuildView();
        first();
    }
}

void DataSet::refilter()
{
    if (!isActive())
        return;
    checkBrowseMode();
    rebuildView();
    first();
}

// ---------------------------------------------------------------- master-detail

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
    m_clientMasterValues = masterValues();
    rebuildView();
    first();
}

// ---------------------------------------------------------------- personality defaults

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

QVariant DataSet::fetchBlob(const Record&, int)
{
    return QVariant();
}

int DataSet::serverRecordCount() const
{
    return -1;
}

std::optional<DataSet::ServerMatch> DataSet::serverMatch(const QList<Field*>&, const QVariantList&, LocateOptions) const
{
    return std::nullopt;
}

bool DataSet::openCursorAt(int)
{
    return false;
}

} // namespace data
