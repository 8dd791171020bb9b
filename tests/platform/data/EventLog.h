#pragma once

#include "platform/data/DataSource.h"

#include <QStringList>

// Records the events of a dataset and the state changes its data source
// reports, in the order they come.
struct EventLog {
    QStringList entries;

    void attach(data::DataSet& ds, data::DataSource& source)
    {
        auto add = [this](const char* name) {
            return [this, name](data::DataSet&) { entries.append(QString::fromLatin1(name)); };
        };
        ds.beforeOpen = add("beforeOpen");
        ds.afterOpen = add("afterOpen");
        ds.beforeClose = add("beforeClose");
        ds.afterClose = add("afterClose");
        ds.beforeInsert = add("beforeInsert");
        ds.afterInsert = add("afterInsert");
        ds.beforeEdit = add("beforeEdit");
        ds.afterEdit = add("afterEdit");
        ds.beforePost = add("beforePost");
        ds.afterPost = add("afterPost");
        ds.beforeCancel = add("beforeCancel");
        ds.afterCancel = add("afterCancel");
        ds.beforeDelete = add("beforeDelete");
        ds.afterDelete = add("afterDelete");
        ds.beforeScroll = add("beforeScroll");
        ds.afterScroll = add("afterScroll");
        ds.beforeRefresh = add("beforeRefresh");
        ds.afterRefresh = add("afterRefresh");
        ds.onNewRecord = add("onNewRecord");
        source.setDataSet(&ds);
        source.onStateChange = [this](data::DataSource& s) {
            entries.append(QStringLiteral("state:") + data::DataSet::stateName(s.state()));
        };
    }
    QString take()
    {
        const QString text = entries.join(QLatin1Char(' '));
        entries.clear();
        return text;
    }
};
