#pragma once

#include <QList>
#include <QString>

// Splits SQL text into the tokens that matter for finding its sections.
// Quoted text ('...' and "...", with doubled quotes inside) and comments are
// skipped as whole values, so a keyword inside a literal never counts.
struct SqlToken {
    enum Kind {
        Select, From, Where, GroupBy, Having, Union, Plan, OrderBy, ForUpdate,
        Name, Value, Param, Symbol
    };
    Kind kind;
    QString text;   // as written; a two-word keyword keeps its inner blanks
    qsizetype start;
    qsizetype end;  // one past the last character

    bool isSectionKeyword() const { return kind <= ForUpdate; }
};

QList<SqlToken> TokenizeSql(const QString &sql);
