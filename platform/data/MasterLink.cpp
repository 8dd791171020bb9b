#include "platform/data/MasterLink.h"

namespace data {

void MasterLink::recordChanged(Field* field)
{
    if (field && !m_detail.m_masterFields.contains(field->fieldName(), Qt::CaseInsensitive))
        return;
    check(false);
}

void MasterLink::check(bool force)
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

} // namespace data
