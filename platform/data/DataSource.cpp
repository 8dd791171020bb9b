#include "platform/data/DataSource.h"

#include <algorithm>

namespace data {

namespace {

bool isEditMode(DataSetState state)
{
    return state == DataSetState::Edit || state == DataSetState::Insert || state == DataSetState::SetKey;
}

} // namespace

// ---------------------------------------------------------------- DataLink

DataLink::~DataLink()
{
    if (m_source)
        m_source->removeLink(this);
}

void DataLink::setDataSource(DataSource* source)
{
    if (source == m_source)
        return;
    if (m_source)
        m_source->removeLink(this);
    m_source = source;
    if (m_source)
        m_source->addLink(this);
    updateState();
}

DataSet* DataLink::dataSet() const
{
    return m_source ? m_source->dataSet() : nullptr;
}

void DataLink::setReadOnly(bool readOnly)
{
    if (m_readOnly == readOnly)
        return;
    m_readOnly = readOnly;
    updateState();
}

bool DataLink::edit()
{
    if (!m_readOnly && m_source)
        m_source->edit();
    return m_editing;
}

void DataLink::updateRecord()
{
    m_updating = true;
    try {
        updateData();
    } catch (...) {
        m_updating = false;
        throw;
    }
    m_updating = false;
}

void DataLink::updateState()
{
    const bool active = m_source && m_source->state() != DataSetState::Inactive;
    if (active != m_active) {
        m_active = active;
        activeChanged();
    }
    const bool editing = m_source && isEditMode(m_source->state()) && !m_readOnly;
    if (editing != m_editing) {
        m_editing = editing;
        editingChanged();
    }
}

void DataLink::dataEvent(DataEvent event, Field* field, int info)
{
    if (event == DataEvent::UpdateState) {
        updateState();
        return;
    }
    if (!m_active)
        return;
    switch (event) {
    case DataEvent::FieldChange:
        if (!m_updating)
            recordChanged(field);
        break;
    case DataEvent::RecordChange:
        if (!m_updating)
            recordChanged(nullptr);
        break;
    case DataEvent::DataSetChange: dataSetChanged(); break;
    case DataEvent::DataSetScroll: dataSetScrolled(info); break;
    case DataEvent::LayoutChange: layoutChanged(); break;
    case DataEvent::RowInserted: rowInserted(info); break;
    case DataEvent::RowRemoved: rowRemoved(info); break;
    case DataEvent::RowChanged: rowChanged(info); break;
    case DataEvent::UpdateRecord: updateRecord(); break;
    case DataEvent::CheckBrowseMode: checkBrowseMode(); break;
    case DataEvent::FocusControl: focusControl(field); break;
    case DataEvent::UpdateState: break;
    }
}

// ---------------------------------------------------------------- DataSource

DataSource::DataSource(QObject* parent) : QObject(parent)
{
}

DataSource::DataSource(DataSet* dataSet, QObject* parent) : QObject(parent)
{
    setDataSet(dataSet);
}

DataSource::~DataSource()
{
    if (m_dataSet)
        m_dataSet->unregisterSource(this);
    const auto links = m_links;
    for (DataLink* link : links) {
        link->m_source = nullptr;
        link->updateState();
    }
}

void DataSource::setDataSet(DataSet* dataSet)
{
    if (dataSet == m_dataSet)
        return;
    if (m_dataSet)
        m_dataSet->unregisterSource(this);
    m_dataSet = dataSet;
    if (m_dataSet)
        m_dataSet->registerSource(this);
    notifyState();
}

void DataSource::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    notifyState();
}

void DataSource::edit()
{
    if (m_autoEdit && m_state == DataSetState::Browse && m_dataSet)
        m_dataSet->edit();
}

bool DataSource::isLinkedTo(DataSet* dataSet) const
{
    for (const DataSource* source = this; source && source->m_dataSet; source = source->m_dataSet->masterSource()) {
        if (source->m_dataSet == dataSet)
            return true;
        if (source->m_dataSet->masterSource() == this)
            break;
    }
    return false;
}

void DataSource::notifyState()
{
    const DataSetState state = (m_enabled && m_dataSet) ? m_dataSet->state() : DataSetState::Inactive;
    if (state == m_state)
        return;
    const bool wasActive = m_state != DataSetState::Inactive;
    const bool wasEditing = isEditMode(m_state);
    m_state = state;
    // A link or handler may delete this source: stop when it is gone.
    const QPointer<DataSource> self(this);
    const auto links = m_links;
    for (DataLink* link : links) {
        if (!self)
            return;
        if (std::find(m_links.begin(), m_links.end(), link) != m_links.end())
            link->updateState();
    }
    if (!self)
        return;
    if (onStateChange)
        onStateChange(*this);
    if (!self)
        return;
    emit stateChanged();
    const bool active = state != DataSetState::Inactive;
    if (self && active != wasActive)
        emit activeChanged(active);
    if (self && isEditMode(state) != wasEditing)
        emit editingChanged(isEditMode(state));
}

void DataSource::dataEvent(DataEvent event, Field* field, int info)
{
    if (event == DataEvent::UpdateState) {
        notifyState();
        return;
    }
    if (m_state == DataSetState::Inactive)
        return;
    const QPointer<DataSource> self(this);
    const auto links = m_links;
    for (DataLink* link : links) {
        if (!self)
            return;
        if (std::find(m_links.begin(), m_links.end(), link) != m_links.end())
            link->dataEvent(event, field, info);
    }
    if (!self)
        return;
    switch (event) {
    case DataEvent::FieldChange:
        if (onDataChange)
            onDataChange(*this, field);
        if (self)
            emit dataChanged(field);
        break;
    case DataEvent::RecordChange:
    case DataEvent::DataSetChange:
    case DataEvent::RowInserted:
    case DataEvent::RowRemoved:
    case DataEvent::RowChanged:
        if (onDataChange)
            onDataChange(*this, nullptr);
        if (self)
            emit dataChanged(nullptr);
        break;
    case DataEvent::DataSetScroll:
        if (onDataChange)
            onDataChange(*this, nullptr);
        if (self)
            emit dataChanged(nullptr);
        if (self)
            emit scrolled();
        break;
    case DataEvent::LayoutChange:
        if (onDataChange)
            onDataChange(*this, nullptr);
        if (self)
            emit layoutChanged();
        break;
    case DataEvent::UpdateRecord:
        if (onUpdateData)
            onUpdateData(*this);
        if (self)
            emit updateData();
        break;
    default: break;
    }
}

void DataSource::addLink(DataLink* link)
{
    m_links.push_back(link);
}

void DataSource::removeLink(DataLink* link)
{
    m_links.erase(std::remove(m_links.begin(), m_links.end(), link), m_links.end());
}

// ---------------------------------------------------------------- FieldDataLink

void FieldDataLink::setFieldName(const QString& name)
{
    if (name == m_fieldName)
        return;
    m_fieldName = name;
    updateField();
}

bool FieldDataLink::canModify() const
{
    if (isReadOnly() || !m_field || m_field->isReadOnly())
        return false;
    DataSet* ds = dataSet();
    return ds && ds->isActive() && ds->canModify();
}

bool FieldDataLink::edit()
{
    if (canModify())
        DataLink::edit();
    return isEditing();
}

void FieldDataLink::reset()
{
    recordChanged(nullptr);
}

void FieldDataLink::activeChanged()
{
    updateField();
    if (onActiveChange)
        onActiveChange();
}

void FieldDataLink::editingChanged()
{
    if (onEditingChange)
        onEditingChange();
}

void FieldDataLink::layoutChanged()
{
    updateField();
    DataLink::layoutChanged();
}

void FieldDataLink::recordChanged(Field* field)
{
    if (field && field != m_field)
        return;
    if (onDataChange)
        onDataChange();
    m_modified = false;
}

void FieldDataLink::updateData()
{
    if (!m_modified)
        return;
    if (m_field && onUpdateData)
        onUpdateData();
    m_modified = false;
}

void FieldDataLink::focusControl(Field* field)
{
    if (field && field == m_field && onFocusControl)
        onFocusControl();
}

void FieldDataLink::updateField()
{
    DataSet* ds = dataSet();
    Field* field = (isActive() && ds && !m_fieldName.isEmpty()) ? ds->findField(m_fieldName) : nullptr;
    if (field == m_field)
        return;
    m_field = field;
    editingChanged();
    recordChanged(nullptr);
}

} // namespace data
