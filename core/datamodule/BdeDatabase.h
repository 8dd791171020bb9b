#pragma once

#include "platform/data/Connection.h"

#include <QString>
#include <QStringList>

// The table connection as the program has always configured it: the alias
// names the database file, a list of "NAME=value" parameters carries the
// login (USER NAME, PASSWORD) and the driver's settings, SERVER NAME stands
// in for the alias where a connection is set up without one.
class BdeDatabase : public data::Database
{
public:
    explicit BdeDatabase(QObject *parent = nullptr);

    QString aliasName() const { return m_aliasName; }
    void setAliasName(const QString &alias) { m_aliasName = alias; }
    const QStringList &params() const { return m_params; }
    void setParams(const QStringList &params) { m_params = params; }
    QString param(const QString &name) const;
    void setParam(const QString &name, const QString &value);

    // The database file: the alias's SERVER NAME, else the SERVER NAME parameter.
    QString serverName() const;

    // Points the connection at the alias's database (or SERVER NAME) with the
    // login of the parameters; an open connection whose target changed closes.
    // The tables open it on first use.
    void applyParams();
    // applyParams() and open.
    void connect();
    void disconnect() { close(); }

private:
    QString m_aliasName;
    QStringList m_params;
};

// Replaces the PASSWORD parameter; a connected database is disconnected
// before and connected again after.
void SetBdeDatabasePassword(BdeDatabase &database, const QString &password);
// The same with "ENABLE SCHEMA CACHE=FALSE".
void DisableSchemaCache(BdeDatabase &database);
