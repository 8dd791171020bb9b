#pragma once

#include <QString>
#include <QStringList>

// Text routines around SQL statements and database paths. None of them
// touches a database.

// Folder part of a database path, delimiter included: "srv:C:\db\x.fdb" gives
// "srv:C:\db\", "srv:/data/x.fdb" gives "srv:/data/" (a "/" makes it the only
// delimiter), a bare file name gives an empty text.
QString ExtractDBFilePath(const QString &fileName);

// Upper-cased name of the first table after FROM of a SELECT; any text that
// is no SELECT comes back upper-cased as it is.
QString GetSQLTableName(const QString &sql);

// The WHERE part of a SELECT up to the end, the ORDER BY part cut off unless
// keepOrderBy; empty when the statement has no WHERE.
QString GetWhereClause(const QString &sql, bool keepOrderBy);

// Name of the client library through which the program reaches Firebird.
QString GetIBDriverLibrary();

// Expression for case-insensitive comparisons in searches.
QString UpperCollateDE(const QString &expression);

// A key-field list ("OWNER;TITEL", "," accepted as well) as its trimmed names.
QStringList SplitKeyFields(const QString &keyFields);

// Where the table name after the first FROM stands in the text; -1 when none.
struct SqlTableRef {
    QString name;          // upper-cased
    qsizetype start = -1;
    qsizetype end = -1;
};
SqlTableRef FindSqlTable(const QString &sql);
