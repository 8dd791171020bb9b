#include "platform/widgets/dbcontrols/DBGrid.h"

#include "platform/widgets/ApplicationObject.h"

#include <QHeaderView>

namespace ui {

DBGrid::DBGrid(QWidget* parent) : QTableView(parent)
{
    m_model.setErrorHandler([](std::exception_ptr error) { reportException(error); });
    setModel(&m_model);
    m_model.followSelection(selectionModel());
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The model's header size hint gives only a width: the titles need their height here.
    horizontalHeader()->setMinimumHeight(fontMetrics().height() + 8);
    m_model.setCharacterWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')));
    connect(&m_model, &QAbstractItemModel::modelReset, this, &DBGrid::applyLayout);
    connect(&m_model, &QAbstractItemModel::headerDataChanged, this, &DBGrid::applyLayout);
    connect(&m_model, &QAbstractItemModel::columnsInserted, this, &DBGrid::applyLayout);
    connect(&m_model, &QAbstractItemModel::columnsRemoved, this, &DBGrid::applyLayout);
}

void DBGrid::setDataSource(data::DataSource* source)
{
    m_model.setDataSource(source);
    applyLayout();
}

void DBGrid::setColumns(const QStringList& fieldNames)
{
    m_columns = fieldNames;
    applyLayout();
}

void DBGrid::applyLayout()
{
    QHeaderView* header = horizontalHeader();
    const int count = m_model.columnCount();
    const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // Back to model order first, then the column set's order.
    for (int logical = 0; logical < count; ++logical)
        header->moveSection(header->visualIndex(logical), logical);
    int place = 0;
    for (const QString& name : m_columns)
        for (int logical = 0; logical < count; ++logical)
            if (m_model.fieldAt(logical)->fieldName().compare(name, Qt::CaseInsensitive) == 0) {
                header->moveSection(header->visualIndex(logical), place++);
                break;
            }
    for (int logical = 0; logical < count; ++logical) {
        const data::Field* f = m_model.fieldAt(logical);
        bool shown = m_columns.isEmpty();
        for (const QString& name : m_columns)
            shown = shown || f->fieldName().compare(name, Qt::CaseInsensitive) == 0;
        setColumnHidden(logical, !shown);
        const int chars = std::max({f->displayWidth(), int(f->displayLabel().size()), 2});
        setColumnWidth(logical, chars * charWidth + 2 * charWidth);
    }
}

data::Field* DBGrid::fieldAtVisual(int visual) const
{
    int seen = 0;
    const QHeaderView* header = horizontalHeader();
    for (int v = 0; v < header->count(); ++v) {
        const int logical = header->logicalIndex(v);
        if (isColumnHidden(logical))
            continue;
        if (seen++ == visual)
            return m_model.fieldAt(logical);
    }
    return nullptr;
}

int DBGrid::visibleColumnCount() const
{
    int count = 0;
    for (int logical = 0; logical < m_model.columnCount(); ++logical)
        count += isColumnHidden(logical) ? 0 : 1;
    return count;
}

} // namespace ui
