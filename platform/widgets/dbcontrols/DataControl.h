#pragma once

#include "platform/data/DataSource.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWidget;

namespace ui {

// The signals every data-aware control gives besides its own.
class DataControlEvents : public QObject {
    Q_OBJECT

signals:
    // The control got the focus.
    void entered();
    // The control lost the focus after its content was written into the field.
    void exited();
};

// What every data-aware control shares: the binding to a data source and a
// field, its own read-only switch, and the editing rules:
// - the field's value is shown on every record move and field change;
// - before a change of the user is applied the record goes into edit state;
//   a dataset that cannot be edited (or refuses the edit) gets no change, and
//   text the user had already put in is replaced by the field's value again;
// - the content is written into the field when the control loses the focus,
//   on Enter, and when the record is posted;
// - an error while writing goes to the application's exception handling and
//   the control takes the focus back, keeping what the user typed;
// - Escape drops the pending change and shows the field's value again;
// - a control whose field cannot be modified looks read-only.
// A control class derives from its Qt widget and from this.
class DataControl {
public:
    explicit DataControl(QWidget* widget);
    virtual ~DataControl();
    DataControl(const DataControl&) = delete;
    DataControl& operator=(const DataControl&) = delete;

    data::DataSource* dataSource() const { return m_link.dataSource(); }
    void setDataSource(data::DataSource* source);
    QString dataField() const { return m_link.fieldName(); }
    void setDataField(const QString& name);
    // The control's own switch; the field or the dataset may forbid changes as well.
    bool isReadOnly() const { return m_link.isReadOnly(); }
    void setReadOnly(bool readOnly);
    // The bound field, nullptr while the dataset is closed or has no such field.
    data::Field* field() const { return m_link.field(); }
    data::DataSet* dataSet() const { return m_link.dataSet(); }
    // Whether the user may change the field through this control now.
    bool canModify() const { return m_link.canModify(); }
    // The user changed the content and it was not written yet.
    bool isModified() const { return m_link.isModified(); }

    // Writes a pending change into the field. An error is reported, the control
    // takes the focus back and the result is false.
    bool updateRecord();
    // Shows the field's value again, dropping a pending change.
    void reset();

    DataControlEvents* events() { return &m_events; }
    QWidget* widget() const { return m_widget; }

protected:
    // Shows the field's value (the field may be nullptr: show nothing).
    virtual void displayValue() = 0;
    // Writes the control's content into the field (raises when it does not fit).
    virtual void writeValue(data::Field& field) = 0;
    // Shows whether the user may change the value; the default greys the base
    // colour. Controls with a read-only mode of their own switch it as well.
    virtual void applyReadOnlyLook(bool readOnly);
    // Whether a key would change the content (then the record goes into edit first).
    virtual bool isEditKey(const QKeyEvent& event) const;
    // Whether focus moving to this widget stays inside the control (its popups, its parts).
    virtual bool ownsWidget(const QWidget* widget) const;

    // Before a change of the user: puts the record into edit state; false (and
    // the field's value shown again) when the change must not happen.
    bool beginEdit();
    // After a change the user made without a key that beginEdit() saw (paste
    // from a menu, a drop, a click): puts the record into edit state and keeps
    // the content (restoreContent puts it back after the record change showed
    // the field's value), or shows the field's value again when it cannot.
    // Marks the content as pending. Nothing while the control shows a value.
    void userChanged(const std::function<void()>& restoreContent = {});
    // True while displayValue() runs: content changes then are not the user's.
    bool isDisplaying() const { return m_displaying > 0; }
    // Also watch this part of the control (its inner edit, its button).
    void watch(QWidget* part);
    // Shows the value and the read-only look anew.
    void refresh();
    data::FieldDataLink& link() { return m_link; }
    const data::FieldDataLink& link() const { return m_link; }

private:
    class Filter;
    bool filterEvent(QObject* watched, QEvent* event);
    void takeFocusBack();
    void updateLook();

    QWidget* m_widget;
    data::FieldDataLink m_link;
    DataControlEvents m_events;
    std::unique_ptr<Filter> m_filter;
    int m_displaying = 0;
    bool m_lookReadOnly = false;
    bool m_lookApplied = false;
};

// The keys that move a closed list to another item (Up, Down, Page Up and Down, Home, End).
bool isListMoveKey(const QKeyEvent& event);
// A field's alignment as Qt's, vertically centred.
Qt::Alignment qtAlignment(data::Alignment alignment);

} // namespace ui
