#include "platform/widgets/navigator/ActionList.h"

#include "platform/widgets/navigator/DataSetAction.h"

#include <QWidget>

namespace ui {

ActionList::ActionList(QObject* parent) : QObject(parent)
{
}

QAction* ActionList::add(const QString& name, QAction* action, const QKeySequence& shortcut)
{
    action->setParent(this);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    m_actions.append(action);
    return action;
}

DataSetAction* ActionList::addDataSetAction(const QString& name, DataSetAction::Kind kind, const QKeySequence& shortcut)
{
    auto* action = new DataSetAction(kind, this);
    add(name, action, shortcut);
    return action;
}

QAction* ActionList::action(const QString& name) const
{
    for (QAction* a : m_actions)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

QList<DataSetAction*> ActionList::dataSetActions() const
{
    QList<DataSetAction*> out;
    for (QAction* a : m_actions)
        if (auto* d = qobject_cast<DataSetAction*>(a))
            out.append(d);
    return out;
}

void ActionList::setDataSource(data::DataSource* source)
{
    for (DataSetAction* a : dataSetActions())
        a->setDataSource(source);
}

void ActionList::attachTo(QWidget* window)
{
    window->addActions(m_actions);
}

void ActionList::updateAll()
{
    for (DataSetAction* a : dataSetActions())
        a->updateState();
}

} // namespace ui
