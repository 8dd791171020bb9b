#include "core/sql/SqlName.h"

#include <QRegularExpression>

bool IsSqlName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    return pattern.match(name.toUpper()).hasMatch();
}

SqlNameError::SqlNameError(const QString &name)
    : std::runtime_error(QStringLiteral("Ungültiger Tabellen- oder Feldname: '%1'").arg(name).toStdString())
    , m_name(name)
{
}

QString CheckedSqlName(const QString &name)
{
    if (!IsSqlName(name))
        throw SqlNameError(name);
    return name.toUpper();
}
