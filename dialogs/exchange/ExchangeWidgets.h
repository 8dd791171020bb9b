#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QTableWidget>

class QLabel;
class QProgressBar;
class TfcImageBtn;

namespace dlg {

// The caption of a shaped dialog, written on its skin.
QLabel *captionLabel(QWidget *dialog, const QString &text, const QRect &place);
// A plain text on the skin.
QLabel *skinLabel(QWidget *dialog, const QString &name, const QRect &place);
// The hidden progress bar of a long run (step 1).
QProgressBar *runProgressBar(QWidget *dialog, const QString &name, const QRect &place);

// The table grid: two columns without headers, column 0 the table name,
// column 1 a row count. Not editable.
class ExchangeTableGrid : public QTableWidget
{
    Q_OBJECT

public:
    explicit ExchangeTableGrid(QWidget *parent = nullptr);

    // Empties every row (the grid has no rows afterwards).
    void clearRows();
    void addTableRow(const QString &table, int count);
    QString tableName(int row) const;
    QString countText(int row) const;
    // Cell (0, 0) is empty: no table was listed.
    bool isEmptyGrid() const { return tableName(0).isEmpty(); }
};

// Image buttons that stay down when clicked and come up with the next click
// (they toggle on release). Of one group at most one is down; all up is
// allowed. Each shows its own picture for up and for down.
class ToggleGroup : public QObject
{
    Q_OBJECT

public:
    explicit ToggleGroup(QObject *parent = nullptr);

    void add(TfcImageBtn *button, const QPixmap &up, const QPixmap &down);
    const QList<TfcImageBtn *> &buttons() const { return m_buttons; }

private:
    void toggled(TfcImageBtn *button, bool down);

    QList<TfcImageBtn *> m_buttons;
    QList<QPixmap> m_up;
    QList<QPixmap> m_down;
};

} // namespace dlg
