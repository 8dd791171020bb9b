#pragma once

#include "platform/fb/Attachment.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// Small helpers for the schema tests: statements with parameters and the
// first value or column of a query.
namespace schematest {

void run(fb::Attachment &db, const QString &sql, const QVariantList &params = {});
QVariant value(fb::Attachment &db, const QString &sql, const QVariantList &params = {});
QVariantList row(fb::Attachment &db, const QString &sql, const QVariantList &params = {});
// The first column of every row, as text (NULL as "<null>").
QStringList column(fb::Attachment &db, const QString &sql, const QVariantList &params = {});

// Everything that makes up a database's schema, one line per item, from the
// system tables: tables with their columns (type, length, scale, character
// set, NOT NULL, default, domain), indexes, generators with their values,
// domains, triggers and procedures with their texts and parameters.
QStringList describeSchema(fb::Attachment &db);

} // namespace schematest
