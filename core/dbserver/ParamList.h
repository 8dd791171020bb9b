#pragma once

#include <QString>
#include <QStringList>

// Connection parameter lists of "NAME=value" lines; names are compared
// without regard to letter case.

QString ParamValue(const QStringList &params, const QString &name);

// Removes the entry of that name when present and appends "NAME=value".
void SetParamAtEnd(QStringList &params, const QString &name, const QString &value);

QString GetServerNameParam(const QStringList &params);
void SetServerNameParam(QStringList &params, const QString &value);
