#pragma once

#include "platform/data/DataSource.h"

#include <QAction>
#include <QPointer>

#include <functional>

namespace ui {

// A standard dataset action for toolbars and menus: it works on its data
// source's dataset, is enabled by the standard rules (moves by BOF and EOF,
// insert, edit and delete by whether the dataset can be modified, post and
// cancel while editing) and carries the standard German hint of its kind.
// An execute override replaces what the action does, an update override
// the enable rule. Errors go to the application's exception handling.
class DataSetAction : public QAction {
    Q_OBJECT

public:
    enum class Kind { Cancel, Delete, Edit, First, Insert, Last, Next, Post, Prior, Refresh };
    using Handler = std::function<void(DataSetAction& action)>;

    DataSetAction(Kind kind, QObject* parent = nullptr);

    Kind kind() const { return m_kind; }
    data::DataSource* dataSource() const { return m_source; }
    void setDataSource(data::DataSource* source);
    data::DataSet* dataSet() const { return m_source ? m_source->dataSet() : nullptr; }

    // The standard hint of a kind ("Nächster").
    static QString standardHint(Kind kind);
    // Whether the standard rule enables the kind for this dataset.
    static bool standardEnabled(Kind kind, const data::DataSet* dataSet);

    Handler onExecute;
    Handler onUpdate;

    // Runs the action: the override, else the standard operation.
    void execute();
    // The standard operation on the dataset (raises on failure).
    void executeStandard();
    // Sets the enabled state: the override, else the standard rule.
    void updateState();

private:
    Kind m_kind;
    QPointer<data::DataSource> m_source;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace ui
