#include "platform/widgets/dbcontrols/DBLookupComboBox.h"

#include "platform/widgets/ApplicationObject.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStylePainter>
#include <QTableView>

namespace ui {

// Follows the lookup dataset: any change of its rows makes the list stale.
class DBLookupComboBox::LookupLink : public data::DataLink {
public:
    explicit LookupLink(DBLookupComboBox& combo) : m_combo(combo) {}

protected:
    void activeChanged() override { m_combo.listChanged(); }
    void dataSetChanged() override { m_combo.listChanged(); }
    void dataSetScrolled(int) override {}
    void layoutChanged() override { m_combo.listChanged(); }
    void rowInserted(int) override { m_combo.listChanged(); }
    void rowRemoved(int) override { m_combo.listChanged(); }
    void rowChanged(int) override { m_combo.listChanged(); }
    void recordChanged(data::Field*) override {}

private:
    DBLookupComboBox& m_combo;
};

DBLookupComboBox::DBLookupComboBox(QWidget* parent)
    : QComboBox(parent), DataControl(this), m_lookup(std::make_unique<LookupLink>(*this)),
      m_model(new QStandardItemModel(this))
{
    setEditable(false);
    setModel(m_model);
    connect(this, qOverload<int>(&QComboBox::activated), this, &DBLookupComboBox::choose);
    refresh();
}

DBLookupComboBox::~DBLookupComboBox() = default;

data::DataSource* DBLookupComboBox::lookupSource() const
{
    return m_lookup->dataSource();
}

void DBLookupComboBox::setLookupSource(data::DataSource* source)
{
    m_lookup->setDataSource(source);
    listChanged();
}

void DBLookupComboBox::setKeyField(const QString& name)
{
    m_keyField = name;
    listChanged();
}

void DBLookupComboBox::setListFields(const QString& names)
{
    m_listFields = names.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& name : m_listFields)
        name = name.trimmed();
    listChanged();
}

void DBLookupComboBox::listChanged()
{
    m_dirty = true;
    if (!isDisplaying() && !isModified())
        refresh();
}

void DBLookupComboBox::reloadList()
{
    m_dirty = true;
    ensureList();
    refresh();
}

void DBLookupComboBox::ensureList()
{
    if (!m_dirty)
        return;
    m_dirty = false;
    m_rows.clear();
    data::DataSet* ds = m_lookup->dataSet();
    if (ds && ds->isActive() && !m_keyField.isEmpty()) {
        const QStringList list = m_listFields.isEmpty() ? QStringList{m_keyField} : m_listFields;
        try {
            m_rows.read(*ds, m_keyField, list);
        } catch (...) {
            m_rows.clear();
            reportException();
        }
    }
    fillModel();
}

void DBLookupComboBox::fillModel()
{
    const QSignalBlocker blocker(this);
    m_model->clear();
    for (const LookupRows::Row& row : m_rows.rows()) {
        QList<QStandardItem*> items;
        for (const QString& text : row.texts)
            items.append(new QStandardItem(text));
        m_model->appendRow(items);
    }
}

QString DBLookupComboBox::textForValue(const data::Field& field)
{
    if (field.isNull())
        return QString();
    const QString keyText = field.text();
    if (!m_dirty) {
        const int index = m_rows.find(keyText);
        if (index >= 0)
            return m_rows.rows()[size_t(index)].texts.value(0);
    }
    data::DataSet* ds = m_lookup->dataSet();
    const QString shown = m_listFields.isEmpty() ? m_keyField : m_listFields.first();
    if (!ds || !ds->isActive() || shown.compare(m_keyField, Qt::CaseInsensitive) == 0)
        return field.displayText();
    try {
        const QVariant text = ds->lookup(m_keyField, {field.value()}, shown);
        return text.isValid() ? text.toString() : field.displayText();
    } catch (...) {
        return field.displayText();
    }
}

void DBLookupComboBox::displayValue()
{
    const data::Field* f = field();
    m_chosenKey = f ? f->value() : QVariant();
    const QString shown = f ? textForValue(*f) : QString();
    const QSignalBlocker blocker(this);
    setCurrentIndex(!m_dirty && f && !f->isNull() ? m_rows.find(f->text()) : -1);
    if (shown != m_shownText) { // the same text on the next record: nothing to paint
        m_shownText = shown;
        update();
    }
}

void DBLookupComboBox::choose(int index)
{
    if (index < 0 || size_t(index) >= m_rows.rows().size())
        return;
    const LookupRows::Row row = m_rows.rows()[size_t(index)];
    const auto apply = [this, row, index] {
        m_chosenKey = row.key;
        m_shownText = row.texts.value(0);
        const QSignalBlocker blocker(this);
        setCurrentIndex(index);
    };
    apply();
    userChanged(apply);
    if (!isModified())
        return;
    if (data::DataSet* ds = m_lookup->dataSet()) {
        try {
            LookupRows::moveTo(*ds, m_keyField, row);
        } catch (...) {
            reportException();
        }
    }
    update();
}

void DBLookupComboBox::writeValue(data::Field& field)
{
    if (!m_chosenKey.isValid())
        field.clear();
    else
        field.setAsVariant(m_chosenKey);
}

void DBLookupComboBox::showPopup()
{
    if (!beginEdit())
        return;
    emit dropDown();
    ensureList();
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(field() && !field()->isNull() ? m_rows.find(field()->text()) : -1);
    }
    QComboBox::showPopup();
}

void DBLookupComboBox::hidePopup()
{
    QComboBox::hidePopup();
    emit closeUp();
}

bool DBLookupComboBox::isEditKey(const QKeyEvent& event) const
{
    return isListMoveKey(event) || DataControl::isEditKey(event);
}

bool DBLookupComboBox::ownsWidget(const QWidget* widget) const
{
    return DataControl::ownsWidget(widget) || (widget && view() && (widget == view() || view()->isAncestorOf(widget)));
}

void DBLookupComboBox::wheelEvent(QWheelEvent* event)
{
    if (!beginEdit())
        return;
    ensureList();
    QComboBox::wheelEvent(event);
}

void DBLookupComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = m_shownText;
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

// ---------------------------------------------------------------- DBLookupGridCombo

DBLookupGridCombo::DBLookupGridCombo(QWidget* parent) : DBLookupComboBox(parent)
{
    auto* grid = new QTableView(this);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->hide();
    grid->setShowGrid(true);
    grid->setWordWrap(false);
    setView(grid);
}

void DBLookupGridCombo::setDisplayWidths(const QList<int>& widths)
{
    m_widths = widths;
    fillModel();
}

void DBLookupGridCombo::setShowTitles(bool on)
{
    m_titles = on;
    if (auto* grid = qobject_cast<QTableView*>(view()))
        grid->horizontalHeader()->setVisible(on);
}

int DBLookupGridCombo::columnWidth(int column) const
{
    if (column < m_widths.size() && m_widths[column] > 0)
        return m_widths[column];
    data::DataSet* ds = lookupSource() ? lookupSource()->dataSet() : nullptr;
    const QStringList& fields = listFieldList();
    if (ds && column < fields.size())
        if (const data::Field* f = ds->findField(fields[column]))
            return f->displayWidth();
    return 10;
}

void DBLookupGridCombo::fillModel()
{
    DBLookupComboBox::fillModel();
    data::DataSet* ds = lookupSource() ? lookupSource()->dataSet() : nullptr;
    const QStringList& fields = listFieldList();
    for (int c = 0; c < fields.size(); ++c) {
        const data::Field* f = ds ? ds->findField(fields[c]) : nullptr;
        itemModel()->setHorizontalHeaderItem(c, new QStandardItem(f ? f->displayLabel() : fields[c]));
    }
    auto* grid = qobject_cast<QTableView*>(view());
    if (!grid)
        return;
    const int charWidth = grid->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    int width = 0;
    for (int c = 0; c < fields.size(); ++c) {
        grid->setColumnWidth(c, columnWidth(c) * charWidth + 2 * charWidth);
        width += grid->columnWidth(c);
    }
    grid->setMinimumWidth(width + grid->verticalScrollBar()->sizeHint().width() + 4);
}

} // namespace ui
