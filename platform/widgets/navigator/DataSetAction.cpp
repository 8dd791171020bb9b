#include "platform/widgets/navigator/DataSetAction.h"

#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/navigator/NavFunction.h"

namespace ui {

namespace {

NavFunction functionOf(DataSetAction::Kind kind)
{
    switch (kind) {
    case DataSetAction::Kind::Cancel: return NavFunction::Cancel;
    case DataSetAction::Kind::Delete: return NavFunction::Delete;
    case DataSetAction::Kind::Edit: return NavFunction::Edit;
    case DataSetAction::Kind::First: return NavFunction::First;
    case DataSetAction::Kind::Insert: return NavFunction::Insert;
    case DataSetAction::Kind::Last: return NavFunction::Last;
    case DataSetAction::Kind::Next: return NavFunction::Next;
    case DataSetAction::Kind::Post: return NavFunction::Post;
    case DataSetAction::Kind::Prior: return NavFunction::Prior;
    case DataSetAction::Kind::Refresh: return NavFunction::Refresh;
    }
    return NavFunction::Refresh;
}

} // namespace

DataSetAction::DataSetAction(Kind kind, QObject* parent) : QAction(parent), m_kind(kind)
{
    setText(standardHint(kind));
    setToolTip(standardHint(kind));
    connect(this, &QAction::triggered, this, &DataSetAction::execute);
    updateState();
}

QString DataSetAction::standardHint(Kind kind)
{
    switch (kind) {
    case Kind::Cancel: return QStringLiteral("Abbrechen");
    case Kind::Delete: return QStringLiteral("Löschen");
    case Kind::Edit: return QStringLiteral("Bearbeiten");
    case Kind::First: return QStringLiteral("Erster");
    case Kind::Insert: return QStringLiteral("Einfügen");
    case Kind::Last: return QStringLiteral("Letzter");
    case Kind::Next: return QStringLiteral("Nächster");
    case Kind::Post: return QStringLiteral("Übernehmen");
    case Kind::Prior: return QStringLiteral("Vorheriger");
    case Kind::Refresh: return QStringLiteral("Aktualisieren");
    }
    return QString();
}

bool DataSetAction::standardEnabled(Kind kind, const data::DataSet* ds)
{
    if (kind == Kind::Refresh)
        return ds && ds->isActive();
    return dataSetFunctionEnabled(functionOf(kind), ds);
}

void DataSetAction::setDataSource(data::DataSource* source)
{
    if (source == m_source)
        return;
    for (const auto& c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_source = source;
    if (source) {
        m_connections.append(connect(source, &data::DataSource::stateChanged, this, &DataSetAction::updateState));
        m_connections.append(connect(source, &data::DataSource::dataChanged, this, &DataSetAction::updateState));
        m_connections.append(connect(source, &data::DataSource::scrolled, this, &DataSetAction::updateState));
        m_connections.append(connect(source, &QObject::destroyed, this, &DataSetAction::updateState));
    }
    updateState();
}

void DataSetAction::execute()
{
    try {
        if (onExecute)
            onExecute(*this);
        else
            executeStandard();
    } catch (...) {
        reportException();
    }
    updateState();
}

void DataSetAction::executeStandard()
{
    data::DataSet* ds = dataSet();
    if (!ds)
        return;
    switch (m_kind) {
    case Kind::Cancel: ds->cancel(); break;
    case Kind::Delete: ds->deleteRecord(); break;
    case Kind::Edit: ds->edit(); break;
    case Kind::First: ds->first(); break;
    case Kind::Insert: ds->insert(); break;
    case Kind::Last: ds->last(); break;
    case Kind::Next: ds->next(); break;
    case Kind::Post: ds->post(); break;
    case Kind::Prior: ds->prior(); break;
    case Kind::Refresh: ds->refresh(); break;
    }
}

void DataSetAction::updateState()
{
    try {
        if (onUpdate)
            onUpdate(*this);
        else
            setEnabled(standardEnabled(m_kind, dataSet()));
    } catch (...) {
        reportException();
    }
}

} // namespace ui
