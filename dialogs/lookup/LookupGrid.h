#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <memory>

class QLineEdit;
class QTableView;

namespace data {
class DataSetTableModel;
class DataSource;
} // namespace data

namespace dlg {

// The pick-list editor's grid: rows of panels on dark grey, one value each;
// the current panel has a rim in the selected colour and holds the bound
// edit of the value, which is read-only unless the dialog makes it writable.
// The rows scroll; records are not inserted or deleted from the keyboard.
class LookupGrid : public QWidget
{
    Q_OBJECT

public:
    explicit LookupGrid(QWidget *parent = nullptr);
    ~LookupGrid() override;

    static constexpr int kRowCount = 12;
    static constexpr QSize kPanel{216, 22};
    static QColor BackgroundColour() { return {97, 97, 97}; }

    void setDataSource(data::DataSource *source);
    // The field each panel shows and edits.
    void setFieldName(const QString &name);

    QColor selectedColour() const { return m_selected; }
    void setSelectedColour(const QColor &colour);

    // The edit of the current panel (DBEditValue).
    QLineEdit *valueEdit() const { return m_edit; }
    bool valueReadOnly() const;
    void setValueReadOnly(bool readOnly);
    // 0: the field's own size.
    void setValueMaxLength(int length);

    // The row of the current record, -1 when there is none.
    int currentRow() const;
    // Texts of the rows read so far, as the panels show them.
    QStringList rowTexts() const;
    // Moves to a row as a click on its panel does.
    void selectRow(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class Delegate;
    class EditLink;

    void modelReset();
    void followDataSet();
    void placeEdit();
    // Reads rows until the panels are filled.
    void fetchVisibleRows();
    int valueColumn() const;
    void applyMaxLength();

    QTableView *m_view = nullptr;
    data::DataSetTableModel *m_model = nullptr;
    QLineEdit *m_edit = nullptr;
    std::unique_ptr<EditLink> m_link;
    QString m_fieldName;
    QColor m_selected = Qt::white;
    int m_maxLength = 0;
    bool m_following = false;
    // The model takes no fetch while it announces a change: rows are read right after.
    QTimer m_fetchLater;
};

} // namespace dlg
