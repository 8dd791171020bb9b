#pragma once

#include <QString>
#include <QStringList>

// Builders of the statements that read and write one row by its key. Lines are
// joined with CR LF. Table and field names are checked (fb::Error for anything but
// a plain name); every value
// goes in as a named parameter.

// "Insert into T (" / "A," / "B)" / "values (" / ":A," / ":B)".
QString BuildInsertSQL(const QString &table, const QStringList &fields);

// How the key WHERE compares a key field with its parameter.
enum class KeyMatch {
    Equal,     // K =:K, as the program's own statements read
    NullSafe,  // K IS NOT DISTINCT FROM :K: a NULL key part finds its row
};

// "where" / " K1 =:K1" / " and K2 =:K2"; "where [No Prim or Unique Index]" for
// an empty key list. "OWNER,TITEL" and "OWNER;TITEL" give the same text.
QString BuildKeyWhereSQL(const QString &keyFields, KeyMatch match = KeyMatch::Equal);

// "update T" / "Set" / "A =:A," / "B =:B" / the key WHERE. Key fields are set
// as well, to their own values.
QString BuildUpdateSQL(const QString &table, const QString &keyFields, const QStringList &fields,
                       KeyMatch match = KeyMatch::Equal);

// "select A,B from T"; empty for a table without columns.
QString BuildSelectFieldList(const QString &table, const QStringList &columns);

// Extra items of a select list that name a table ("H.TITEL"), used when a
// star is expanded.
QStringList CollectExtraSelectItems(const QString &sql);

// "select * from T ..." with the star replaced by T's columns, those named in
// the exclusion text left out (a substring test on lower-cased names). The tail
// after the table name comes back as written. Text without "select" and "*"
// comes back unchanged.
QString ExpandSelectStar(const QString &sql, const QString &exclusions, const QStringList &columns);
