#include "platform/widgets/dbcontrols/LookupRows.h"

namespace ui {

void LookupRows::read(data::DataSet& ds, const QString& keyField, const QStringList& listFields)
{
    m_rows.clear();
    if (!ds.isActive())
        return;
    const int keyIndex = ds.fieldByName(keyField).index();
    QList<int> listIndexes;
    for (const QString& name : listFields)
        listIndexes.append(ds.fieldByName(name).index());
    if (ds.isKeyPositioned()) {
        const int count = ds.recordCount();
        const std::vector<data::Record> records = ds.readRowsAt(0, count);
        m_rows.reserve(records.size());
        for (const data::Record& record : records) {
            Row row;
            row.key = record.value(keyIndex);
            row.keyText = ds.recordText(record, keyIndex, false);
            for (int index : listIndexes)
                row.texts.append(ds.recordText(record, index, true));
            row.record = record;
            m_rows.push_back(std::move(row));
        }
        return;
    }
    while (ds.canFetchMore())
        ds.fetchMore(1000);
    const int count = ds.fetchedRecordCount();
    m_rows.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        if (i == ds.insertIndex())
            continue; // the record being inserted is no choice yet
        Row row;
        row.key = ds.recordValue(i, keyIndex);
        row.keyText = ds.recordText(i, keyIndex, false);
        for (int index : listIndexes)
            row.texts.append(ds.recordText(i, index, true));
        row.record = ds.fetchedRecord(i);
        m_rows.push_back(std::move(row));
    }
}

int LookupRows::find(const QString& keyText) const
{
    const QString wanted = keyText.trimmed();
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].keyText.trimmed() == wanted)
            return int(i);
    return -1;
}

bool LookupRows::moveTo(data::DataSet& ds, const QString& keyField, const Row& row)
{
    if (!ds.isActive() || ds.isEditing())
        return false;
    if (!ds.recordKeyFields().isEmpty() && ds.gotoRecord(row.record))
        return true;
    return ds.locate(keyField, row.key);
}

} // namespace ui
