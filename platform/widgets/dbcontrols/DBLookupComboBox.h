#pragma once

#include "platform/widgets/dbcontrols/DataControl.h"
#include "platform/widgets/dbcontrols/LookupRows.h"

#include <QComboBox>

#include <memory>

class QStandardItemModel;

namespace ui {

// A field as a choice from the rows of a lookup dataset: the list shows the
// rows' list field, choosing a row stores its key field in the field and
// makes that row the lookup dataset's current record. The list follows the
// lookup dataset (its filter too: a pick-list combo whose owner filters the
// list to one pick list while the combo has the focus shows just that list).
// A value that is in no row shows as it is. events() tells entering and
// leaving; dropDown() comes before the list opens (the owner may still
// prepare the lookup dataset then), closeUp() after it closed.
class DBLookupComboBox : public QComboBox, public DataControl {
    Q_OBJECT

public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);
    ~DBLookupComboBox() override;

    data::DataSource* lookupSource() const;
    void setLookupSource(data::DataSource* source);
    QString keyField() const { return m_keyField; }
    void setKeyField(const QString& name);
    // One field, or "A;B;C" for a list of several columns (the first is the text shown).
    QString listFields() const { return m_listFields.join(QLatin1Char(';')); }
    void setListFields(const QString& names);
    // The text the combo shows for the field's value.
    QString shownText() const { return m_shownText; }
    // Reads the list from the lookup dataset now.
    void reloadList();
    const LookupRows& lookupRows() const { return m_rows; }

    void showPopup() override;
    void hidePopup() override;

signals:
    void dropDown();
    void closeUp();

protected:
    void displayValue() override;
    void writeValue(data::Field& field) override;
    bool isEditKey(const QKeyEvent& event) const override;
    bool ownsWidget(const QWidget* widget) const override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Fills the item model from the rows read (one column per list field).
    virtual void fillModel();
    QStandardItemModel* itemModel() const { return m_model; }
    const QStringList& listFieldList() const { return m_listFields; }

private:
    class LookupLink;
    void listChanged();
    void ensureList();
    void choose(int index);
    QString textForValue(const data::Field& field);

    std::unique_ptr<LookupLink> m_lookup;
    QString m_keyField;
    QStringList m_listFields;
    LookupRows m_rows;
    bool m_dirty = true;
    QStandardItemModel* m_model;
    QVariant m_chosenKey;
    QString m_shownText;
};

// The lookup combo with a drop-down grid: one column per list field, each as
// wide as its display width (the field's, unless the combo sets its own), with
// or without titles.
class DBLookupGridCombo : public DBLookupComboBox {
    Q_OBJECT

public:
    explicit DBLookupGridCombo(QWidget* parent = nullptr);

    // Widths in characters, one per list field; 0 or missing: the field's display width.
    void setDisplayWidths(const QList<int>& widths);
    QList<int> displayWidths() const { return m_widths; }
    void setShowTitles(bool on);
    // The width of a column in characters as the grid uses it.
    int columnWidth(int column) const;

protected:
    void fillModel() override;

private:
    QList<int> m_widths;
    bool m_titles = false;
};

} // namespace ui
