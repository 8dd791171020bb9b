#pragma once

#include "platform/widgets/navigator/DataSetAction.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

namespace data {
class DataSource;
}

namespace ui {

// The actions of a window by name, with their shortcuts: attached to the
// window, a shortcut runs its action wherever the focus is in it. The dataset
// actions among them follow one data source together (the working page's).
class ActionList : public QObject {
    Q_OBJECT

public:
    explicit ActionList(QObject* parent = nullptr);

    // Takes the action (the list becomes its parent) and names it.
    QAction* add(const QString& name, QAction* action, const QKeySequence& shortcut = {});
    DataSetAction* addDataSetAction(const QString& name, DataSetAction::Kind kind, const QKeySequence& shortcut = {});
    QAction* action(const QString& name) const;
    QList<QAction*> actions() const { return m_actions; }
    QList<DataSetAction*> dataSetActions() const;

    // Gives every dataset action of the list this data source.
    void setDataSource(data::DataSource* source);
    // Attaches the actions to a window, so their shortcuts work in it.
    void attachTo(QWidget* window);
    // Asks every action for its state anew (dataset actions by their rules or overrides).
    void updateAll();

private:
    QList<QAction*> m_actions;
};

} // namespace ui
