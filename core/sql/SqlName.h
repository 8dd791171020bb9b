#pragma once

#include <QString>
#include <stdexcept>

// Table and column names that go into SQL text are checked first: dialect 1
// names without quotes, [A-Z][A-Z0-9_$]* once upper-cased.
bool IsSqlName(const QString &name);

class SqlNameError : public std::runtime_error {
public:
    explicit SqlNameError(const QString &name);
    QString name() const { return m_name; }

private:
    QString m_name;
};

// The name upper-cased; raises SqlNameError when it is no plain SQL name.
QString CheckedSqlName(const QString &name);
