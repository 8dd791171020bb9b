#include "platform/widgets/dbcontrols/DBCtrlGrid.h"

#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/dbcontrols/DBEdit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>

namespace ui {

// One panel: its background and, for rows other than the current one, a
// label per field in the place of its edit.
class DBCtrlGrid::Panel : public QWidget {
public:
    Panel(DBCtrlGrid& grid, int index) : QWidget(&grid), m_grid(grid), m_index(index)
    {
        setAutoFillBackground(false);
        setFocusPolicy(Qt::NoFocus);
    }
    std::vector<QLabel*> labels;
    QColor background;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), background);
    }
    void mousePressEvent(QMouseEvent*) override { m_grid.moveTo(m_grid.panelRow(m_index)); }

private:
    DBCtrlGrid& m_grid;
    int m_index;
};

DBCtrlGrid::DBCtrlGrid(QWidget* parent) : QWidget(parent), m_scroll(new QScrollBar(Qt::Vertical, this))
{
    setFocusPolicy(Qt::StrongFocus);
    m_model.setErrorHandler([](std::exception_ptr error) { reportException(error); });
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_updating)
            moveTo(value);
    });
    const auto follow = [this] { updatePanels(); };
    connect(&m_model, &data::DataSetTableModel::currentRowChanged, this, follow);
    connect(&m_model, &QAbstractItemModel::modelReset, this, follow);
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, follow);
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, follow);
    connect(&m_model, &QAbstractItemModel::dataChanged, this, follow);
    connect(&m_model, &QAbstractItemModel::layoutChanged, this, follow);
    setRowCount(12);
}

DBCtrlGrid::~DBCtrlGrid() = default;

void DBCtrlGrid::setDataSource(data::DataSource* source)
{
    m_model.setDataSource(source);
    for (Column& c : m_columns)
        c.edit->setDataSource(source);
    updatePanels();
}

void DBCtrlGrid::setRowCount(int panels)
{
    for (Column& c : m_columns)
        c.edit->setParent(this); // the edits outlive the panels
    for (Panel* p : m_panels)
        delete p;
    m_panels.clear();
    for (int i = 0; i < std::max(panels, 1); ++i) {
        auto* p = new Panel(*this, i);
        p->show();
        m_panels.push_back(p);
    }
    rebuildPanels();
}

void DBCtrlGrid::setPanelSize(const QSize& size)
{
    m_panelSize = size;
    rebuildPanels();
    updateGeometry();
}

DBEdit* DBCtrlGrid::addField(const QString& fieldName, const QRect& place)
{
    Column column;
    column.fieldName = fieldName;
    column.place = place;
    column.edit = new DBEdit(this);
    column.edit->setFrame(false);
    column.edit->setDataSource(dataSource());
    column.edit->setDataField(fieldName);
    column.edit->installEventFilter(this);
    m_columns.push_back(column);
    rebuildPanels();
    return column.edit;
}

DBEdit* DBCtrlGrid::edit(const QString& fieldName) const
{
    for (const Column& c : m_columns)
        if (c.fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return c.edit;
    return nullptr;
}

void DBCtrlGrid::setPanelColor(const QColor& colour)
{
    m_color = colour;
    updatePanels();
}

void DBCtrlGrid::setSelectedColor(const QColor& colour)
{
    m_selectedColor = colour;
    updatePanels();
}

void DBCtrlGrid::setTextColor(const QColor& colour)
{
    m_textColor = colour;
    updatePanels();
}

void DBCtrlGrid::setSelectedTextColor(const QColor& colour)
{
    m_selectedTextColor = colour;
    updatePanels();
}

void DBCtrlGrid::rebuildPanels()
{
    for (Panel* p : m_panels) {
        for (QLabel* l : p->labels)
            delete l;
        p->labels.clear();
        for (size_t c = 0; c < m_columns.size(); ++c) {
            auto* label = new QLabel(p);
            label->setTextFormat(Qt::PlainText);
            label->setIndent(2);
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            p->labels.push_back(label);
        }
    }
    layoutPanels();
    updatePanels();
}

void DBCtrlGrid::layoutPanels()
{
    const int barWidth = m_scroll->sizeHint().width();
    for (size_t i = 0; i < m_panels.size(); ++i) {
        Panel* p = m_panels[i];
        p->setGeometry(0, int(i) * m_panelSize.height(), std::max(width() - barWidth, m_panelSize.width()),
                       m_panelSize.height());
        for (size_t c = 0; c < m_columns.size(); ++c) {
            const QRect place = m_columns[c].place.isEmpty() ? QRect(QPoint(0, 0), p->size()) : m_columns[c].place;
            p->labels[c]->setGeometry(place);
        }
    }
    m_scroll->setGeometry(width() - barWidth, 0, barWidth, height());
}

void DBCtrlGrid::resizeEvent(QResizeEvent*)
{
    layoutPanels();
    updatePanels();
}

QSize DBCtrlGrid::sizeHint() const
{
    return {m_panelSize.width() + m_scroll->sizeHint().width(), m_panelSize.height() * int(m_panels.size())};
}

int DBCtrlGrid::columnOf(const QString& fieldName) const
{
    for (int c = 0; c < m_model.columnCount(); ++c)
        if (m_model.fieldAt(c)->fieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

int DBCtrlGrid::panelRow(int panel) const
{
    if (panel < 0 || panel >= rowCount())
        return -1;
    const int row = m_top + panel;
    return row < m_model.rowCount() ? row : -1;
}

int DBCtrlGrid::currentPanel() const
{
    const int current = m_model.currentRow();
    return current >= m_top && current < m_top + rowCount() ? current - m_top : -1;
}

QWidget* DBCtrlGrid::panel(int index) const
{
    return index >= 0 && index < rowCount() ? m_panels[size_t(index)] : nullptr;
}

QString DBCtrlGrid::panelText(int panel, const QString& fieldName) const
{
    if (panel == currentPanel())
        if (DBEdit* e = edit(fieldName))
            return e->text();
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0 && panel >= 0 && panel < rowCount())
            return m_panels[size_t(panel)]->labels[c]->text();
    return QString();
}

void DBCtrlGrid::updatePanels()
{
    if (m_updating)
        return;
    m_updating = true;
    const int rows = m_model.rowCount();
    const int n = rowCount();
    const int current = m_model.currentRow();
    if (current >= 0) {
        if (current < m_top)
            m_top = current;
        else if (current >= m_top + n)
            m_top = current - n + 1;
    }
    m_top = std::clamp(m_top, 0, std::max(rows - n, 0));
    m_scroll->setRange(0, std::max(rows - 1, 0));
    m_scroll->setPageStep(n);
    m_scroll->setValue(std::max(current, 0));
    m_scroll->setEnabled(rows > 1);

    // Read the rows shown that the model holds as placeholders first.
    for (int i = 0; i < n; ++i)
        if (const int row = panelRow(i); row >= 0 && m_model.isPlaceholder(row) && !m_columns.empty())
            m_model.data(m_model.index(row, 0));
    m_model.fillPendingRows();

    const int currentPanel = this->currentPanel();
    for (int i = 0; i < n; ++i) {
        Panel* p = m_panels[size_t(i)];
        const int row = panelRow(i);
        p->background = i == currentPanel ? m_selectedColor : m_color;
        for (size_t c = 0; c < m_columns.size(); ++c) {
            QLabel* label = p->labels[c];
            const int column = columnOf(m_columns[c].fieldName);
            label->setText(row >= 0 && column >= 0 ? m_model.data(m_model.index(row, column)).toString() : QString());
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, m_textColor);
            label->setPalette(palette);
            label->setVisible(i != currentPanel);
        }
        p->update();
    }
    for (Column& c : m_columns) {
        if (currentPanel < 0) {
            c.edit->hide();
            continue;
        }
        Panel* p = m_panels[size_t(currentPanel)];
        const QRect place = c.place.isEmpty() ? QRect(QPoint(0, 0), p->size()) : c.place;
        c.edit->setParent(p);
        c.edit->setGeometry(place);
        QPalette palette = c.edit->palette();
        palette.setColor(QPalette::Base, m_selectedColor);
        palette.setColor(QPalette::Window, m_selectedColor);
        palette.setColor(QPalette::Text, m_selectedTextColor);
        c.edit->setPalette(palette);
        c.edit->show();
    }
    m_updating = false;
}

void DBCtrlGrid::moveTo(int row)
{
    if (row < 0)
        return;
    m_model.setCurrentRow(row);
    updatePanels();
}

void DBCtrlGrid::moveBy(int rows)
{
    data::DataSet* ds = m_model.dataSet();
    if (!ds || !ds->isActive())
        return;
    try {
        ds->moveBy(rows);
    } catch (...) {
        reportException();
    }
}

void DBCtrlGrid::keyPressEvent(QKeyEvent* event)
{
    data::DataSet* ds = m_model.dataSet();
    const auto run = [&](const std::function<void()>& move) {
        if (!ds || !ds->isActive())
            return;
        try {
            move();
        } catch (...) {
            reportException();
        }
    };
    switch (event->key()) {
    case Qt::Key_Up: moveBy(-1); break;
    case Qt::Key_Down: moveBy(1); break;
    case Qt::Key_PageUp: moveBy(-rowCount()); break;
    case Qt::Key_PageDown: moveBy(rowCount()); break;
    case Qt::Key_Home:
        if (!(event->modifiers() & Qt::ControlModifier))
            return QWidget::keyPressEvent(event);
        run([&] { ds->first(); });
        break;
    case Qt::Key_End:
        if (!(event->modifiers() & Qt::ControlModifier))
            return QWidget::keyPressEvent(event);
        run([&] { ds->last(); });
        break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

bool DBCtrlGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The edits leave the moving keys to the grid.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            keyPressEvent(key);
            return true;
        default: break;
        }
    }
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        moveBy(wheel->angleDelta().y() > 0 ? -1 : 1);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
