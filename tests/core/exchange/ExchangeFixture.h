#pragma once

#include "platform/fb/Attachment.h"
#include "tests/core/schema/SchemaTestSupport.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// Collections for the exchange tests: created from the schema, filled with
// series, issues and stories through parameters.
namespace exchangetest {

fb::Attachment createCollection(const QString &path);
fb::Attachment attach(const QString &path);

// Statements, the first value and the first column of a query: those of the schema tests.
using schematest::column;
using schematest::run;
using schematest::value;
int count(fb::Attachment &db, const QString &table, const QString &where = {}, const QVariantList &params = {});
bool tableExists(fb::Attachment &db, const QString &table);

void insertRow(fb::Attachment &db, const QString &table, const QVariantMap &values);

inline const QDateTime kSerieStart = QDateTime(QDate(1961, 3, 1), QTime(0, 0), Qt::UTC);

// A series of owner "0001" with the given title.
void addSerie(fb::Attachment &db, const QString &titel, int exportFlag, int version = 1,
              const QString &owner = QStringLiteral("0001"));
void addHeft(fb::Attachment &db, const QString &titel, int nr, int exportFlag, int version = 1,
             double katalogwert = 1.5, const QString &owner = QStringLiteral("0001"));
void addGeschichte(fb::Attachment &db, const QString &titel, int heftNr, int nr, int exportFlag, int version = 1,
                   const QString &owner = QStringLiteral("0001"));
// Many issues (and stories for each) in one transaction, for the larger tests.
void addHefte(fb::Attachment &db, const QString &titel, int count, int storiesPerIssue, int exportFlag);

} // namespace exchangetest
