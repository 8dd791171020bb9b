#include "dialogs/lookup/LookupGrid.h"

#include "platform/data/DataSetTableModel.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/ApplicationObject.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

namespace dlg {

namespace {

constexpr int kRim = 2;

} // namespace

// Paints the panels: dark grey, the current one with its rim.
class LookupGrid::Delegate : public QStyledItemDelegate
{
public:
    explicit Delegate(LookupGrid &grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        QRect panel = option.rect;
        if (index.row() == m_grid.currentRow()) {
            painter->fillRect(panel, m_grid.selectedColour());
            panel.adjust(kRim, kRim, -kRim, -kRim);
        }
        painter->fillRect(panel, BackgroundColour());
        painter->setPen(Qt::white);
        painter->setFont(option.font);
        painter->drawText(panel.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return kPanel; }

private:
    LookupGrid &m_grid;
};

// The bound edit's link to its field.
class LookupGrid::EditLink : public data::FieldDataLink
{
public:
    explicit EditLink(LookupGrid &grid) : m_grid(grid)
    {
        onDataChange = [this] { show(); };
        onActiveChange = [this] {
            show();
            m_grid.applyMaxLength();
        };
        onUpdateData = [this] {
            if (data::Field *f = field())
                f->setText(m_grid.m_edit->text());
        };
    }

    void show()
    {
        const data::Field *f = field();
        const data::DataSet *ds = dataSet();
        const bool onRecord = ds && ds->isActive() && (ds->isEditing() || !ds->isEmpty());
        m_grid.m_edit->setText(f && onRecord ? f->text() : QString());
    }

private:
    LookupGrid &m_grid;
};

LookupGrid::LookupGrid(QWidget *parent)
    : QWidget(parent)
    , m_link(std::make_unique<EditLink>(*this))
{
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("Panels"));
    m_view->horizontalHeader()->hide();
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(kPanel.height());
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->setShowGrid(false);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->setItemDelegate(new Delegate(*this));
    QPalette palette = m_view->palette();
    palette.setColor(QPalette::Base, BackgroundColour());
    palette.setColor(QPalette::Window, BackgroundColour());
    m_view->setPalette(palette);
    m_view->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: rgb(67, 67, 67); width: 14px; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgb(150, 150, 150); min-height: 20px; border-radius: 4px; margin: 2px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);

    m_model = new data::DataSetTableModel(this);
    m_view->setModel(m_model);

    m_edit = new QLineEdit(m_view->viewport());
    m_edit->setObjectName(QStringLiteral("DBEditValue"));
    m_edit->setFrame(false);
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(97, 97, 97); color: white; border: none; }"));
    m_edit->setReadOnly(true);
    m_edit->installEventFilter(this);
    m_edit->hide();
    connect(m_edit, &QLineEdit::textEdited, this, [this] {
        if (m_link->edit())
            m_link->modified();
        else
            m_link->reset();
    });

    m_fetchLater.setSingleShot(true);
    m_fetchLater.setInterval(0);
    connect(&m_fetchLater, &QTimer::timeout, this, [this] { fetchVisibleRows(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { modelReset(); });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] {
        placeEdit();
        m_fetchLater.start();
    });
    connect(m_model, &data::DataSetTableModel::currentRowChanged, this, [this] { followDataSet(); });
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        placeEdit();
        fetchVisibleRows();
    });

    const int scrollBar = m_view->verticalScrollBar()->sizeHint().width();
    setFixedSize(kPanel.width() + scrollBar, kPanel.height() * kRowCount);
}

LookupGrid::~LookupGrid()
{
    // The link goes before the edit it fills.
    m_link.reset();
}

void LookupGrid::setDataSource(data::DataSource *source)
{
    m_model->setDataSource(source);
    m_link->setDataSource(source);
}

void LookupGrid::setFieldName(const QString &name)
{
    m_fieldName = name;
    m_link->setFieldName(name);
    modelReset();
}

void LookupGrid::setSelectedColour(const QColor &colour)
{
    m_selected = colour;
    m_view->viewport()->update();
}

bool LookupGrid::valueReadOnly() const
{
    return m_edit->isReadOnly();
}

void LookupGrid::setValueReadOnly(bool readOnly)
{
    m_edit->setReadOnly(readOnly);
    if (!readOnly) {
        m_edit->setFocus();
        m_edit->selectAll();
    }
}

void LookupGrid::setValueMaxLength(int length)
{
    m_maxLength = length;
    applyMaxLength();
}

void LookupGrid::applyMaxLength()
{
    const data::Field *field = m_link->field();
    const int own = field && field->size() > 0 ? field->size() : 32767;
    m_edit->setMaxLength(m_maxLength > 0 ? qMin(m_maxLength, own) : own);
}

int LookupGrid::valueColumn() const
{
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const data::Field *field = m_model->fieldAt(column);
        if (field && field->fieldName().compare(m_fieldName, Qt::CaseInsensitive) == 0)
            return column;
    }
    return -1;
}

int LookupGrid::currentRow() const
{
    return m_model->currentRow();
}

QStringList LookupGrid::rowTexts() const
{
    QStringList texts;
    const int column = valueColumn();
    for (int row = 0; row < m_model->rowCount(); ++row)
        texts.append(m_model->index(row, column).data().toString());
    return texts;
}

void LookupGrid::selectRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    try {
        m_model->setCurrentRow(row);
    } catch (...) {
        // A change that cannot be saved keeps its row.
        ui::reportException();
    }
    followDataSet();
}

void LookupGrid::modelReset()
{
    const int shown = valueColumn();
    for (int column = 0; column < m_model->columnCount(); ++column)
        m_view->setColumnHidden(column, column != shown);
    followDataSet();
    m_fetchLater.start();
}

void LookupGrid::fetchVisibleRows()
{
    // The view asks for more rows only where its first column shows; here the
    // panels show another one.
    const int column = valueColumn();
    try {
        while (column >= 0 && m_model->canFetchMore(QModelIndex())) {
            const int last = m_model->rowCount() - 1;
            if (last >= 0 && !m_view->viewport()->rect().intersects(m_view->visualRect(m_model->index(last, column))))
                break;
            const int before = m_model->rowCount();
            m_model->fetchMore(QModelIndex());
            if (m_model->rowCount() == before)
                break;
        }
    } catch (...) {
        ui::reportException();
    }
}

void LookupGrid::followDataSet()
{
    const int row = currentRow();
    const int column = valueColumn();
    if (row >= 0 && column >= 0)
        m_view->scrollTo(m_model->index(row, column));
    m_view->viewport()->update();
    placeEdit();
}

void LookupGrid::placeEdit()
{
    const int row = currentRow();
    const int column = valueColumn();
    const QRect panel = row >= 0 && column >= 0 ? m_view->visualRect(m_model->index(row, column)) : QRect();
    if (panel.isEmpty()) {
        // The focus stays with the grid instead of wandering to the next control.
        if (m_edit->hasFocus())
            m_view->setFocus(Qt::OtherFocusReason);
        m_edit->hide();
        return;
    }
    m_edit->setGeometry(panel.adjusted(kRim, kRim, -kRim, -kRim));
    m_edit->show();
}

void LookupGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_view->setGeometry(rect());
    placeEdit();
    fetchVisibleRows();
}

bool LookupGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Insert || key == Qt::Key_Delete) {
            // No records are added or removed from the keyboard; in the edit Delete deletes text.
            return watched != m_edit;
        }
        if (watched != m_edit && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            selectRow(currentRow() + (key == Qt::Key_Up ? -1 : 1));
            return true;
        }
    }
    if (watched == m_view->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QModelIndex index = m_view->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        if (index.isValid())
            selectRow(index.row());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace dlg
