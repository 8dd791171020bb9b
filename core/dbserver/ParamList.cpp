#include "core/dbserver/ParamList.h"

namespace {

const QString serverNameParam = QStringLiteral("SERVER NAME");

qsizetype indexOfName(const QStringList &params, const QString &name)
{
    for (qsizetype i = 0; i < params.size(); ++i) {
        const qsizetype equals = params[i].indexOf(u'=');
        if (equals >= 0 && params[i].left(equals).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

QString ParamValue(const QStringList &params, const QString &name)
{
    const qsizetype i = indexOfName(params, name);
    return i < 0 ? QString() : params[i].mid(params[i].indexOf(u'=') + 1);
}

void SetParamAtEnd(QStringList &params, const QString &name, const QString &value)
{
    const qsizetype i = indexOfName(params, name);
    if (i >= 0)
        params.removeAt(i);
    params.append(name + u'=' + value);
}

QString GetServerNameParam(const QStringList &params)
{
    return ParamValue(params, serverNameParam);
}

void SetServerNameParam(QStringList &params, const QString &value)
{
    SetParamAtEnd(params, serverNameParam, value);
}
