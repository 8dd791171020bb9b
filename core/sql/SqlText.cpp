#include "core/sql/SqlText.h"

#include "core/sql/SqlTokenizer.h"

QString ExtractDBFilePath(const QString &fileName)
{
    qsizetype last = -1;
    if (fileName.contains(u'/'))
        last = fileName.lastIndexOf(u'/');
    else
        last = std::max(fileName.lastIndexOf(u'\\'), fileName.lastIndexOf(u':'));
    return last < 0 ? QString() : fileName.left(last + 1);
}

SqlTableRef FindSqlTable(const QString &sql)
{
    const QList<SqlToken> tokens = TokenizeSql(sql);
    for (qsizetype i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i].kind != SqlToken::From)
            continue;
        const SqlToken &next = tokens[i + 1];
        if (next.kind != SqlToken::Name)
            return {};
        return {next.text.toUpper(), next.start, next.end};
    }
    return {};
}

QString GetSQLTableName(const QString &sql)
{
    if (!sql.toLower().contains(u"select"))
        return sql.toUpper();
    return FindSqlTable(sql).name;
}

namespace {

const SqlToken *findToken(const QList<SqlToken> &tokens, SqlToken::Kind kind)
{
    for (const SqlToken &token : tokens) {
        if (token.kind == kind)
            return &token;
    }
    return nullptr;
}

} // namespace

QString GetWhereClause(const QString &sql, bool keepOrderBy)
{
    const QList<SqlToken> tokens = TokenizeSql(sql);
    const SqlToken *where = findToken(tokens, SqlToken::Where);
    if (!where)
        return {};
    QString result = sql.mid(where->start);
    if (keepOrderBy)
        return result;
    const QList<SqlToken> inWhere = TokenizeSql(result);
    if (const SqlToken *orderBy = findToken(inWhere, SqlToken::OrderBy))
        result.truncate(std::max<qsizetype>(orderBy->start - 1, 0));
    return result;
}

QString GetIBDriverLibrary()
{
    return QStringLiteral("libfbclient.so.2");
}

QString UpperCollateDE(const QString &expression)
{
    // A transliteration into ISO 8859-1 fails on characters such as "€" and
    // breaks the whole search; UPPER of the WIN1252 text compares the same.
    return QStringLiteral("UPPER(") + expression + u')';
}

QStringList SplitKeyFields(const QString &keyFields)
{
    QStringList names;
    for (const QString &part : QString(keyFields).replace(u',', u';').split(u';')) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}
