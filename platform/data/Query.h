#pragma once

#include "platform/data/ServerDataSet.h"

#include <QHash>

namespace data {

// A read-only dataset over an SQL text with ":NAME" parameters. Parameters
// take their values from the fields of the same name in the data source's
// current record (the query runs again when that record changes), else from
// setParam(). execSQL() runs statements that return no rows.
class Query : public ServerDataSet {
public:
    explicit Query(QObject* parent = nullptr);
    ~Query() override;

    QString sql() const { return m_sql; }
    // Closes and unprepares the query.
    void setSql(const QString& sql);

    // The master whose current record gives the parameters their values.
    DataSource* dataSource() const { return masterSource(); }
    void setDataSource(DataSource* source);

    QStringList paramNames() const { return m_named.names(); }
    QVariant param(const QString& name) const;
    void setParam(const QString& name, const QVariant& value);
    void clearParams() { m_params.clear(); }

    void prepare();
    void unprepare();
    bool isPrepared() const { return statement() != nullptr; }

    // Runs the statement in the connection's explicit transaction or in one of its
    // own; returns the number of rows it touched.
    int execSQL();

    bool canModify() const override { return false; }

protected:
    void openCursor() override;
    bool fetchRows(int count) override;
    void refreshCursor() override;
    void closeCursor() override;
    void masterChanged() override;
    bool filtersMasterOnClient() const override { return false; }

private:
    QVariantList boundParams() const;

    QString m_sql;
    NamedParams m_named;
    QHash<QString, QVariant> m_params;
};

} // namespace data
