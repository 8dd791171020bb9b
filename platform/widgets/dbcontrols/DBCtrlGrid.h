#pragma once

#include "platform/data/DataSetTableModel.h"

#include <QColor>
#include <QRect>
#include <QWidget>

#include <vector>

class QLabel;
class QScrollBar;

namespace ui {

class DBEdit;

// A data-aware control grid: N panels one below another, each repeating the
// same bound edits for one row of the dataset. The panel of the current
// record holds the real edits (bound to the data source, so they edit the
// record); the others show the rows' texts. The current panel has the
// selected colour. Clicking a panel, the scroll bar and the keys Up, Down,
// Page Up, Page Down, Ctrl+Home and Ctrl+End move the dataset; the panels
// follow it. Rows are read through the dataset layer's grid model.
class DBCtrlGrid : public QWidget {
    Q_OBJECT

public:
    explicit DBCtrlGrid(QWidget* parent = nullptr);
    ~DBCtrlGrid() override;

    data::DataSource* dataSource() const { return m_model.dataSource(); }
    void setDataSource(data::DataSource* source);

    int rowCount() const { return int(m_panels.size()); }
    void setRowCount(int panels);
    QSize panelSize() const { return m_panelSize; }
    void setPanelSize(const QSize& size);
    // An edit of a field in every panel, at this place inside the panel (an
    // empty place: the whole panel).
    DBEdit* addField(const QString& fieldName, const QRect& place = {});
    // The real edit of a field (in the current panel), nullptr when there is none.
    DBEdit* edit(const QString& fieldName) const;

    QColor panelColor() const { return m_color; }
    void setPanelColor(const QColor& colour);
    QColor selectedColor() const { return m_selectedColor; }
    void setSelectedColor(const QColor& colour);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& colour);
    // The text colour of the current panel's edits.
    QColor selectedTextColor() const { return m_selectedTextColor; }
    void setSelectedTextColor(const QColor& colour);

    // The panel that shows the current record, -1 when none does.
    int currentPanel() const;
    // The dataset row a panel shows, -1 for an empty panel.
    int panelRow(int panel) const;
    // The text a panel shows for a field.
    QString panelText(int panel, const QString& fieldName) const;
    QWidget* panel(int index) const;
    data::DataSetTableModel* gridModel() { return &m_model; }

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Panel;
    struct Column {
        QString fieldName;
        QRect place;
        DBEdit* edit = nullptr;
    };
    void rebuildPanels();
    void layoutPanels();
    void updatePanels();
    void moveBy(int rows);
    void moveTo(int row);
    int columnOf(const QString& fieldName) const;

    data::DataSetTableModel m_model;
    std::vector<Panel*> m_panels;
    std::vector<Column> m_columns;
    QScrollBar* m_scroll;
    QSize m_panelSize{216, 22};
    QColor m_color{97, 97, 97};
    QColor m_selectedColor{Qt::white};
    QColor m_textColor{Qt::white};
    QColor m_selectedTextColor{Qt::black};
    int m_top = 0;
    bool m_updating = false;
};

} // namespace ui
