#include "core/schema/SqlScript.h"

#include "core/sql/SqlTokenizer.h"

#include <QRegularExpression>

#include <stdexcept>

namespace {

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

    // One statement from its first token on; handles SET TERM and drops the isql commands.
    const auto finish = [&](qsizetype begin, qsizetype end) {
        const QString statement = text.mid(begin, end - begin).trimmed();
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
        const int line = int(QStringView(text).left(begin).count(u'\n')) + 1;
        script.m_statements.append({statement, line});
    };

    // The tokenizer passes over comments and quoted text, so a terminator
    // inside them is never seen; comments before a statement fall away.
    qsizetype begin = -1;
    qsizetype skipUntil = 0;
    for (const SqlToken &token : TokenizeSql(text)) {
        if (token.start < skipUntil)
            continue;
        if (QStringView(text).mid(token.start).startsWith(terminator, Qt::CaseInsensitive)) {
            skipUntil = token.start + terminator.size(); // before SET TERM changes it
            if (begin >= 0)
                finish(begin, token.start);
            begin = -1;
            continue;
        }
        if (begin < 0)
            begin = token.start;
    }
    if (begin >= 0) // a last statement may go without its terminator
        finish(begin, text.size());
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
