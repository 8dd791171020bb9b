#include "core/sql/SqlTokenizer.h"

namespace {

bool isNameStart(QChar c) { return c.isLetter() || c == u'_' || c == u'$'; }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// End of the quoted text that starts at pos; an unclosed quote runs to the end.
qsizetype skipQuoted(const QString &sql, qsizetype pos)
{
    const QChar quote = sql.at(pos);
    qsizetype i = pos + 1;
    while (i < sql.size()) {
        if (sql.at(i) == quote) {
            if (i + 1 < sql.size() && sql.at(i + 1) == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return sql.size();
}

qsizetype skipBlanksAndComments(const QString &sql, qsizetype i)
{
    while (i < sql.size()) {
        if (sql.at(i).isSpace()) {
            ++i;
        } else if (sql.mid(i, 2) == u"--") {
            const qsizetype eol = sql.indexOf(u'\n', i);
            i = eol < 0 ? sql.size() : eol + 1;
        } else if (sql.mid(i, 2) == u"/*") {
            const qsizetype close = sql.indexOf(u"*/", i + 2);
            i = close < 0 ? sql.size() : close + 2;
        } else {
            break;
        }
    }
    return i;
}

qsizetype nameEnd(const QString &sql, qsizetype i)
{
    while (i < sql.size() && isNameChar(sql.at(i)))
        ++i;
    return i;
}

// The word that follows position i, upper-cased, and where it ends.
QString nextWord(const QString &sql, qsizetype i, qsizetype *end)
{
    const qsizetype start = skipBlanksAndComments(sql, i);
    if (start >= sql.size() || !isNameStart(sql.at(start)))
        return {};
    *end = nameEnd(sql, start);
    return sql.mid(start, *end - start).toUpper();
}

} // namespace

QList<SqlToken> TokenizeSql(const QString &sql)
{
    QList<SqlToken> tokens;
    qsizetype i = 0;
    while ((i = skipBlanksAndComments(sql, i)) < sql.size()) {
        const QChar c = sql.at(i);
        const qsizetype start = i;
        SqlToken::Kind kind = SqlToken::Symbol;
        if (c == u'\'' || c == u'"') {
            i = skipQuoted(sql, i);
            kind = SqlToken::Value;
        } else if (c.isDigit()) {
            while (i < sql.size() && (sql.at(i).isDigit() || sql.at(i) == u'.'))
                ++i;
            kind = SqlToken::Value;
        } else if (c == u':' && i + 1 < sql.size() && isNameStart(sql.at(i + 1))) {
            i = nameEnd(sql, i + 1);
            kind = SqlToken::Param;
        } else if (isNameStart(c)) {
            i = nameEnd(sql, i);
            const QString word = sql.mid(start, i - start).toUpper();
            kind = SqlToken::Name;
            qsizetype pairEnd = 0;
            if (word == u"SELECT") kind = SqlToken::Select;
            else if (word == u"FROM") kind = SqlToken::From;
            else if (word == u"WHERE") kind = SqlToken::Where;
            else if (word == u"HAVING") kind = SqlToken::Having;
            else if (word == u"UNION") kind = SqlToken::Union;
            else if (word == u"PLAN") kind = SqlToken::Plan;
            else if (word == u"GROUP" && nextWord(sql, i, &pairEnd) == u"BY") { kind = SqlToken::GroupBy; i = pairEnd; }
            else if (word == u"ORDER" && nextWord(sql, i, &pairEnd) == u"BY") { kind = SqlToken::OrderBy; i = pairEnd; }
            else if (word == u"FOR" && nextWord(sql, i, &pairEnd) == u"UPDATE") { kind = SqlToken::ForUpdate; i = pairEnd; }
        } else {
            ++i;
        }
        tokens.append({kind, sql.mid(start, i - start), start, i});
    }
    return tokens;
}
