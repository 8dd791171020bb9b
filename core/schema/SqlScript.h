#pragma once

#include <QList>
#include <QString>

// An SQL script in the form isql reads: statements ended by the current
// terminator (";" until a SET TERM changes it), with comments and quoted text
// that may hold the terminator without ending anything.
//
// Parsing keeps what the server has to run. SET TERM only changes the
// terminator; the isql commands SET SQL DIALECT 1, SET NAMES, SET AUTODDL and
// COMMIT are dropped, since every statement of a script runs in a
// transaction of its own. Comments before a statement are dropped, comments
// inside it stay.
class SqlScript
{
public:
    struct Statement
    {
        QString text;
        int line = 0; // where the statement begins in the script, from 1
    };

    // Raises std::invalid_argument for a script that asks for any other SQL
    // dialect than 1 or for a SET TERM without a terminator.
    static SqlScript parse(const QString &text);

    const QList<Statement> &statements() const { return m_statements; }

    // The statement that begins with these words (case and the blanks between
    // words do not matter, the word after them must end there), for example
    // "CREATE OR ALTER TRIGGER VUZURE_UPDATE_SERIEN". Raises
    // std::out_of_range when the script holds none.
    QString statement(const QString &head) const;

private:
    QList<Statement> m_statements;
};
