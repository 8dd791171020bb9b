#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace data {
class Connection;
}
namespace fb {
class Attachment;
class Transaction;
}

// Questions to the system tables about keys, columns and generators, and the
// row counts. Each routine runs in the transaction it is given, or else in a
// short one of its own (committed when it changes something).

// Key fields of the table joined by ";": the primary key's fields when
// usePrimaryKey and the table has one, otherwise those of the unique index
// with the most segments; empty when the table has no unique index.
QString GetPrimaryKeyFields(fb::Attachment &db, const QString &table, bool usePrimaryKey,
                            fb::Transaction *transaction = nullptr);
// The unique index with the most segments; empty for an empty table name.
QString GetTableKeyFields(fb::Attachment &db, const QString &table, fb::Transaction *transaction = nullptr);

// Column names of the table in position order (stored form, upper case).
QStringList TableFieldNames(fb::Attachment &db, const QString &table);
bool FieldExists(fb::Attachment &db, const QString &table, const QString &field);

// "SELECT Count(*) AnzDatenSeatzte FROM T", with the extra line (a WHERE
// part) as its second line when there is one.
int CountRecords(fb::Attachment &db, const QString &table, const QString &extraSql,
                 fb::Transaction *transaction = nullptr);
int CountTableRecords(fb::Attachment &db, const QString &table, fb::Transaction *transaction = nullptr);

// Makes a VARCHAR column at least `length` characters long. Firebird cannot
// shorten a column: a shorter length leaves the column as it is (the dataset
// layer keeps values to the declared length). True on success; raises
// "Das Feld '%s' wurde nicht gefunden" for a column that does not exist.
bool SetVarcharLength(fb::Attachment &db, const QString &table, const QString &field, int length,
                      fb::Transaction *transaction = nullptr);

bool GeneratorExists(fb::Attachment &db, const QString &name, fb::Transaction *transaction = nullptr);
// Creates the generator when it does not exist and sets it to startValue unless that is 0.
void CreateGenerator(fb::Attachment &db, const QString &name, qint64 startValue,
                     fb::Transaction *transaction = nullptr);
// The current value, read as dialect 1 hands it out (32 bits), widened.
qint64 GetGeneratorValue(fb::Attachment &db, const QString &name, fb::Transaction *transaction = nullptr);
void SetGeneratorValue(fb::Attachment &db, const QString &name, qint64 value,
                       fb::Transaction *transaction = nullptr);

// "select A,B,... from T" with every column of the table.
QString BuildSelectFieldList(fb::Attachment *db, const QString &table);
// "select * from T ..." made explicit without the excluded columns (see the
// text form in StatementBuilders.h); the columns come from the table, or from
// the statement itself when the table has none (a procedure).
QString ExpandSelectStar(fb::Attachment &db, const QString &sql, const QString &exclusions);

// The same on a connection of the dataset layer, in its explicit transaction
// while one runs. The key fields, the counts, the column change and the star
// expansion open a closed connection and leave it open; the field and
// generator routines close it again when they opened it.
QString GetPrimaryKeyFields(data::Connection *connection, const QString &table, bool usePrimaryKey);
QString GetTableKeyFields(data::Connection *connection, const QString &table);
bool FieldExists(data::Connection &connection, const QString &table, const QString &field);
int CountRecords(data::Connection &connection, const QString &table, const QString &extraSql);
// The same with values for the ":NAME" parameters of the extra line.
int CountRecords(data::Connection &connection, const QString &table, const QString &extraSql,
                 const QList<QPair<QString, QVariant>> &params);
int CountTableRecords(data::Connection &connection, const QString &table);
bool SetVarcharLength(data::Connection &connection, const QString &table, const QString &field, int length);
bool GeneratorExists(data::Connection &connection, const QString &name);
void CreateGenerator(data::Connection &connection, const QString &name, qint64 startValue);
qint64 GetGeneratorValue(data::Connection &connection, const QString &name);
void SetGeneratorValue(data::Connection &connection, const QString &name, qint64 value);
QString BuildSelectFieldList(data::Connection *connection, const QString &table);
QString ExpandSelectStar(data::Connection &connection, const QString &sql, const QString &exclusions);
