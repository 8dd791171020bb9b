#include "dialogs/exchange/ExchangeWidgets.h"

#include "platform/widgets/ImageButton.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>

namespace dlg {

QLabel *captionLabel(QWidget *dialog, const QString &text, const QRect &place)
{
    auto *caption = new QLabel(text, dialog);
    caption->setObjectName(QStringLiteral("Caption"));
    caption->setStyleSheet(QStringLiteral("color: white; background: transparent; font-weight: bold; font-size: 20px;"));
    caption->setGeometry(place);
    // The window is dragged by its caption too.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    return caption;
}

QLabel *skinLabel(QWidget *dialog, const QString &name, const QRect &place)
{
    auto *label = new QLabel(dialog);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent; font-weight: bold;"));
    label->setGeometry(place);
    return label;
}

QProgressBar *runProgressBar(QWidget *dialog, const QString &name, const QRect &place)
{
    auto *bar = new QProgressBar(dialog);
    bar->setObjectName(name);
    bar->setTextVisible(false);
    bar->setGeometry(place);
    bar->hide();
    return bar;
}

ExchangeTableGrid::ExchangeTableGrid(QWidget *parent)
    : QTableWidget(0, 2, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::NoFocus);
}

void ExchangeTableGrid::clearRows()
{
    clearContents();
    setRowCount(0);
}

void ExchangeTableGrid::addTableRow(const QString &table, int count)
{
    const int row = rowCount();
    setRowCount(row + 1);
    setItem(row, 0, new QTableWidgetItem(table));
    auto *countItem = new QTableWidgetItem(QString::number(count));
    countItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setItem(row, 1, countItem);
}

QString ExchangeTableGrid::tableName(int row) const
{
    const QTableWidgetItem *cell = item(row, 0);
    return cell ? cell->text() : QString();
}

QString ExchangeTableGrid::countText(int row) const
{
    const QTableWidgetItem *cell = item(row, 1);
    return cell ? cell->text() : QString();
}

ToggleGroup::ToggleGroup(QObject *parent)
    : QObject(parent)
{
}

void ToggleGroup::add(TfcImageBtn *button, const QPixmap &up, const QPixmap &down)
{
    m_buttons.append(button);
    m_up.append(up);
    m_down.append(down);
    button->setCheckable(true);
    button->setAutoExclusive(false);
    button->setPicture(button->isChecked() ? down : up);
    connect(button, &TfcImageBtn::toggled, this, [this, button](bool down) { toggled(button, down); });
}

void ToggleGroup::toggled(TfcImageBtn *button, bool down)
{
    const qsizetype index = m_buttons.indexOf(button);
    button->setPicture(down ? m_down[index] : m_up[index]);
    if (!down)
        return;
    for (TfcImageBtn *other : std::as_const(m_buttons)) {
        if (other != button)
            other->setChecked(false);
    }
}

} // namespace dlg
