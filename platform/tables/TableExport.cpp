#include "platform/tables/TableExport.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSetWalk.h"
#include "platform/data/DatabaseError.h"
#include "platform/tables/CodePage.h"
#include "platform/tables/LanguageDriver.h"
#include "platform/tables/TableWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>

namespace tables {

namespace {

// Rows between two repaints of the program's windows.
constexpr int kRepaintEvery = 200;

std::unique_ptr<TableWriter> makeWriter(TableType type, const LanguageDriver &driver, const CodePageEncoder &encoder)
{
    switch (type) {
    case TableType::Paradox: return makeParadoxWriter(driver, encoder);
    case TableType::DBase: return makeDbaseWriter(driver, encoder);
    case TableType::Ascii: break;
    }
    return makeAsciiWriter(driver, encoder);
}

} // namespace

QString tableExtension(TableType type)
{
    switch (type) {
    case TableType::Paradox: return QStringLiteral(".db");
    case TableType::DBase: return QStringLiteral(".dbf");
    case TableType::Ascii: break;
    }
    return QStringLiteral(".txt");
}

QStringList tableFiles(const QString &fileName, TableType type)
{
    switch (type) {
    case TableType::Paradox: return {fileName, siblingFile(fileName, QStringLiteral(".mb"))};
    case TableType::DBase: return {fileName, siblingFile(fileName, QStringLiteral(".dbt"))};
    case TableType::Ascii: break;
    }
    return {fileName, siblingFile(fileName, QStringLiteral(".sch"))};
}

int ExportDataSet(data::DataSet &source, const QString &fileName, TableType type, const QString &languageDriver,
                  int recordCount)
{
    if (!source.isActive())
        throw data::DatabaseError(QStringLiteral("Operation bei geschlossener Datenmenge nicht ausführbar"));
    source.checkBrowseMode();
    const LanguageDriver *driver = FindLanguageDriver(languageDriver);
    if (!driver)
        throw data::DatabaseError(QStringLiteral("Der Sprachtreiber '%1' ist unbekannt.").arg(languageDriver));
    const CodePageEncoder encoder(driver->codePage);
    std::unique_ptr<TableWriter> writer = makeWriter(type, *driver, encoder);

    // Files of an earlier table of that name go first, so that none of them is mixed in.
    const QStringList files = tableFiles(fileName, type);
    for (const QString &file : files)
        QFile::remove(file);
    int written = 0;
    try {
        const data::DataSetWalk walk(source);
        writer->create(fileName, writer->columns(source));
        if (recordCount <= 0)
            source.first();
        for (; !source.eof() && (recordCount <= 0 || written < recordCount); source.next()) {
            writer->append();
            if (++written % kRepaintEvery == 0)
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        writer->finish();
    } catch (...) {
        writer.reset();
        for (const QString &file : files)
            QFile::remove(file);
        throw;
    }
    return written;
}

int TableRecordCount(const QString &fileName, TableType type)
{
    switch (type) {
    case TableType::Paradox: return paradoxRecordCount(fileName);
    case TableType::DBase: return dbaseRecordCount(fileName);
    case TableType::Ascii: break;
    }
    return asciiRecordCount(fileName);
}

QString siblingFile(const QString &fileName, const QString &suffix)
{
    const QFileInfo info(fileName);
    return info.dir().filePath(info.completeBaseName() + suffix);
}

void cannotWrite(const QFile &file)
{
    throw data::DatabaseError(
        QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2").arg(file.fileName(), file.errorString()));
}

void openForWriting(QFile &file, QIODevice::OpenMode mode)
{
    if (!file.open(mode | QIODevice::Truncate))
        cannotWrite(file);
}

void writeAll(QFile &file, const QByteArray &bytes)
{
    if (file.write(bytes) != bytes.size())
        cannotWrite(file);
}

QStringList uniqueNames(const QStringList &names, int maxLength)
{
    QStringList result;
    for (const QString &name : names) {
        QString candidate = name.left(maxLength);
        for (int n = 1; result.contains(candidate, Qt::CaseInsensitive); ++n) {
            const QString suffix = QString::number(n);
            candidate = name.left(maxLength - int(suffix.size())) + suffix;
        }
        result.append(candidate);
    }
    return result;
}

} // namespace tables
