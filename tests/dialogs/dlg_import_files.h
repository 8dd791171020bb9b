#pragma once

// Collections and import files for the tests of the exchange dialogs. A
// collection comes from the schema; an import file is what the change
// export writes from one: the flagged rows of the listed tables, in tables
// with columns only.

#include "core/exchange/ExportRun.h"
#include "tests/core/exchange/ExchangeFixture.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QTest>

namespace dlgtest {

using exchangetest::addGeschichte;
using exchangetest::addHeft;
using exchangetest::addSerie;
using exchangetest::attach;
using exchangetest::count;
using exchangetest::insertRow;

// The tables of the program's change export, in its order.
inline const QStringList kExchangeTables = {
    QStringLiteral("SKARBLOOKUP"), QStringLiteral("GESCHICHTEN"), QStringLiteral("HEFTE"),
    QStringLiteral("HELDEN"),      QStringLiteral("KUENSTLER"),   QStringLiteral("SERIEN"),
    QStringLiteral("ZUBEHOER"),
};

// An empty collection; its path.
inline QString newCollection(const testsupport::TempFolder &folder, const QString &name)
{
    const QString path = folder.path(name);
    exchangetest::createCollection(path).detach();
    return path;
}

// The change export of the collection's flagged rows of these tables into a new file.
inline bool writeImportFile(const QString &collection, const QString &importFile,
                            const QStringList &tables = kExchangeTables)
{
    ExportRunSettings settings;
    settings.sourceFileName = collection;
    settings.destFileName = importFile;
    settings.filterField = QStringLiteral("EXPORT");
    settings.versionsField = QStringLiteral("SATZVERSION");
    settings.tables = tables;
    ExportRun run(settings);
    return run.run() == ExportRunOutcome::Complete;
}

// A copy of an import file without the given tables.
inline bool copyWithoutTables(const QString &importFile, const QString &copy, const QStringList &dropped)
{
    QFile::remove(copy);
    if (!QFile::copy(importFile, copy))
        return false;
    fb::Attachment db = attach(copy);
    for (const QString &table : dropped)
        exchangetest::run(db, QStringLiteral("DROP TABLE ") + table);
    return true;
}

// The settings file of the test program with one password in it.
inline void writeSettingsPassword(const QString &iniFile, const QString &password)
{
    QFile file(iniFile);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[DATABASEPATH]\nSYSDBAPASSWORD=" + password.toUtf8() + "\n");
}

} // namespace dlgtest
