#pragma once

#include "platform/fb/Attachment.h"
#include "tests/support/TestDatabase.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace dlgtest {

// A collection database for the pick-list editor's tests, made once per test
// program from the schema and copied for each test, with a few rows in every
// data table that a pick list feeds.
class LookupFixture
{
public:
    // The value that the data rows hold and a rename replaces, and the value of the other rows.
    static QString oldValue() { return QStringLiteral("D'Artagnan"); }
    static QString otherValue() { return QStringLiteral("Anders"); }

    // A fresh copy of the collection database with the data rows.
    void createDatabase();
    const QString &databasePath() const { return m_path; }

    void exec(const QString &sql, const QVariantList &params = {});
    QVariantList column(const QString &sql) const;
    // The values of every column that a pick list feeds, by "TABLE.COLUMN", sorted.
    QMap<QString, QStringList> dataColumns() const;
    // The list's values in the database, sorted.
    QStringList listValues(int code) const;

private:
    testsupport::TempFolder m_folder;
    QString m_path;
};

} // namespace dlgtest
