#include "core/schema/SqlScript.h"

#include <QRegularExpression>

#include <stdexcept>

namespace {

// Length of the comment or quoted text that starts at pos, 0 when none does.
qsizetype skippedLength(const QString &text, qsizetype pos)
{
    const QChar c = text.at(pos);
    const QChar next = pos + 1 < text.size() ? text.at(pos + 1) : QChar();
    if (c == u'/' && next == u'*') {
        const qsizetype end = text.indexOf(QLatin1String("*/"), pos + 2);
        return (end < 0 ? text.size() : end + 2) - pos;
    }
    if (c == u'-' && next == u'-') {
        const qsizetype end = text.indexOf(u'\n', pos + 2);
        return (end < 0 ? text.size() : end + 1) - pos;
    }
    if (c == u'\'' || c == u'"') {
        // A doubled quote stands for one quote inside the text.
        qsizetype i = pos + 1;
        while (i < text.size()) {
            if (text.at(i) == c) {
                if (i + 1 < text.size() && text.at(i + 1) == c) {
                    i += 2;
                    continue;
                }
                return i + 1 - pos;
            }
            ++i;
        }
        return text.size() - pos;
    }
    return 0;
}

// The statement without the blanks and comments in front of it; pos moves to its start.
QString withoutLeadingComments(const QString &text, qsizetype &pos)
{
    for (;;) {
        while (pos < text.size() && text.at(pos).isSpace())
            ++pos;
        if (pos >= text.size())
            return {};
        const QChar c = text.at(pos);
        if (c == u'/' || c == u'-') {
            const qsizetype skip = skippedLength(text, pos);
            if (skip > 0) {
                pos += skip;
                continue;
            }
        }
        return text.mid(pos).trimmed();
    }
}

QString normalizedWords(const QString &text)
{
    return text.simplified().toUpper();
}

bool isDroppedCommand(const QString &words)
{
    static const QRegularExpression dropped(
        QStringLiteral("^(SET SQL DIALECT 1|SET NAMES \\S+|SET AUTODDL( ON| OFF)?|COMMIT( WORK)?)$"));
    return dropped.match(words).hasMatch();
}

} // namespace

SqlScript SqlScript::parse(const QString &text)
{
    SqlScript script;
    QString terminator = QStringLiteral(";");
    qsizetype start = 0;
    qsizetype pos = 0;

    const auto finish = [&](qsizetype end) {
        qsizetype begin = start;
        const QString statement = withoutLeadingComments(text.left(end), begin);
        if (statement.isEmpty())
            return;
        const QString words = normalizedWords(statement);
        if (words.startsWith(QLatin1String("SET TERM ")) || words == QLatin1String("SET TERM")) {
            const QString newTerminator = statement.simplified().section(u' ', 2).trimmed();
            if (newTerminator.isEmpty())
                throw std::invalid_argument("SET TERM without a terminator");
            terminator = newTerminator;
            return;
        }
        if (words.startsWith(QLatin1String("SET SQL DIALECT")) && !isDroppedCommand(words))
            throw std::invalid_argument("the script asks for another SQL dialect than 1");
        if (isDroppedCommand(words))
            return;
        const int line = int(text.left(begin).count(u'\n')) + 1;
        script.m_statements.append({statement, line});
    };

    while (pos < text.size()) {
        const qsizetype skip = skippedLength(text, pos);
        if (skip > 0) {
            pos += skip;
            continue;
        }
        if (QStringView(text).mid(pos).startsWith(terminator, Qt::CaseInsensitive)) {
            const qsizetype length = terminator.size(); // SET TERM changes it
            finish(pos);
            pos += length;
            start = pos;
            continue;
        }
        ++pos;
    }
    finish(text.size()); // a last statement may go without its terminator
    return script;
}

QString SqlScript::statement(const QString &head) const
{
    const QString wanted = normalizedWords(head);
    for (const Statement &statement : m_statements) {
        const QString words = normalizedWords(statement.text.left(wanted.size() + 200));
        if (!words.startsWith(wanted))
            continue;
        if (words.size() == wanted.size())
            return statement.text;
        const QChar after = words.at(wanted.size());
        if (!after.isLetterOrNumber() && after != u'_' && after != u'$')
            return statement.text;
    }
    throw std::out_of_range(("no statement \"" + head + "\" in the script").toStdString());
}
