#pragma once

#include "platform/data/DataSet.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace data {

class DataSource;

// Something that follows a data source: a data-aware control, a grid model,
// a detail dataset. Override the hooks that matter.
class DataLink {
public:
    DataLink() = default;
    virtual ~DataLink();
    DataLink(const DataLink&) = delete;
    DataLink& operator=(const DataLink&) = delete;

    DataSource* dataSource() const { return m_source; }
    void setDataSource(DataSource* source);
    DataSet* dataSet() const;
    // The data source has an open dataset.
    bool isActive() const { return m_active; }
    // The data source's dataset is editing or inserting.
    bool isEditing() const { return m_editing; }
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    // Puts the dataset into edit state (when the data source allows it);
    // returns whether the link is editing afterwards.
    bool edit();
    // The link is writing its data into the dataset (no record change comes back).
    bool isUpdating() const { return m_updating; }
    // Writes the link's pending data into the dataset (updateData()).
    void updateRecord();

protected:
    virtual void activeChanged() {}
    virtual void editingChanged() {}
    // The rows changed as a whole.
    virtual void dataSetChanged() { recordChanged(nullptr); }
    // The cursor moved (distance 0 for a jump).
    virtual void dataSetScrolled(int distance) { dataSetChanged(); }
    virtual void layoutChanged() { dataSetChanged(); }
    // One row came, went or changed (rows as DataEvent numbers them); a control
    // shows the current record anew.
    virtual void rowInserted(int row) { recordChanged(nullptr); }
    virtual void rowRemoved(int row) { recordChanged(nullptr); }
    virtual void rowChanged(int row) { recordChanged(nullptr); }
    virtual void recordChanged(Field* field) {}
    virtual void updateData() {}
    virtual void checkBrowseMode() {}
    virtual void focusControl(Field* field) {}

private:
    friend class DataSource;
    void dataEvent(DataEvent event, Field* field, int info);
    void updateState();

    QPointer<DataSource> m_source;
    bool m_active = false;
    bool m_editing = false;
    bool m_readOnly = false;
    bool m_updating = false;
};

// Connects a dataset with the controls that show it. Any number of links
// and Qt connections follow one source; the hooks below hold one handler each
// and stay for the code that set them.
class DataSource : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(DataSource&)>;
    using DataChangeHandler = std::function<void(DataSource&, Field* field)>;

    explicit DataSource(QObject* parent = nullptr);
    explicit DataSource(DataSet* dataSet, QObject* parent = nullptr);
    ~DataSource() override;

    DataSet* dataSet() const { return m_dataSet; }
    void setDataSet(DataSet* dataSet);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Whether controls may put a browsing dataset into edit state.
    bool autoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool autoEdit) { m_autoEdit = autoEdit; }
    // The dataset's state as this source last saw it (Inactive without a dataset).
    DataSetState state() const { return m_state; }
    // Edit, when the dataset browses and auto-edit is on.
    void edit();
    bool isLinkedTo(DataSet* dataSet) const;

    Handler onStateChange;
    // Field is the changed field, or nullptr when the record changed as a whole.
    DataChangeHandler onDataChange;
    Handler onUpdateData;

signals:
    // The dataset's state as this source sees it changed (see state()).
    void stateChanged();
    // The dataset opened or closed (or the source got or lost its dataset).
    void activeChanged(bool active);
    // Editing (or inserting, or key entry) began or ended.
    void editingChanged(bool editing);
    // A field of the current record changed, or the record as a whole (nullptr).
    void dataChanged(data::Field* field);
    // The cursor moved to another record.
    void scrolled();
    // A field's visibility, label or display width changed.
    void layoutChanged();
    // Controls must write their pending text into the fields now.
    void updateData();

private:
    friend class DataSet;
    friend class DataLink;
    void dataEvent(DataEvent event, Field* field, int info);
    void notifyState();
    void addLink(DataLink* link);
    void removeLink(DataLink* link);

    QPointer<DataSet> m_dataSet;
    bool m_enabled = true;
    bool m_autoEdit = true;
    DataSetState m_state = DataSetState::Inactive;
    std::vector<DataLink*> m_links;
};

// The link of a data-aware control to one field.
class FieldDataLink : public DataLink {
public:
    using Handler = std::function<void()>;

    QString fieldName() const { return m_fieldName; }
    void setFieldName(const QString& name);
    // The bound field, nullptr while the dataset is closed or has no such field.
    Field* field() const { return m_field; }
    // The control may change the field: the link is active, not read-only,
    // the field writable and the dataset modifiable.
    bool canModify() const;
    // Puts the record into edit state when the field may be modified.
    bool edit();
    // The control's content changed; it will be written on updateRecord().
    void modified() { m_modified = true; }
    bool isModified() const { return m_modified; }
    // Shows the field's value again, dropping the control's pending change.
    void reset();

    // Show the field's value (the record or the field changed).
    Handler onDataChange;
    // Editing started or ended.
    Handler onEditingChange;
    // Write the control's content into the field.
    Handler onUpdateData;
    // The dataset opened or closed, or the field changed.
    Handler onActiveChange;
    // The field asks for the focus.
    Handler onFocusControl;

protected:
    void activeChanged() override;
    void editingChanged() override;
    void layoutChanged() override;
    void recordChanged(Field* field) override;
    void updateData() override;
    void focusControl(Field* field) override;

private:
    void updateField();

    QString m_fieldName;
    Field* m_field = nullptr;
    bool m_modified = false;
};

} // namespace data
