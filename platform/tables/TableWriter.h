#pragma once

#include "platform/tables/TableExport.h"

#include <QFile>
#include <QList>
#include <QString>

#include <memory>

namespace data {
class DataSet;
class Field;
}

namespace tables {

class CodePageEncoder;
struct LanguageDriver;

// A field of the source as a column of the written table.
struct ExportColumn
{
    const data::Field *field;
    QString name; // as the format stores it
};

// Writes one table format: the columns it keeps, then one record after the
// other from the current values of their fields.
class TableWriter
{
public:
    virtual ~TableWriter() = default;
    // The fields of the dataset the format keeps, under the names it stores.
    virtual QList<ExportColumn> columns(const data::DataSet &dataSet) const = 0;
    virtual void create(const QString &fileName, const QList<ExportColumn> &columns) = 0;
    virtual void append() = 0;
    virtual void finish() = 0;
};

std::unique_ptr<TableWriter> makeParadoxWriter(const LanguageDriver &driver, const CodePageEncoder &encoder);
std::unique_ptr<TableWriter> makeDbaseWriter(const LanguageDriver &driver, const CodePageEncoder &encoder);
std::unique_ptr<TableWriter> makeAsciiWriter(const LanguageDriver &driver, const CodePageEncoder &encoder);

int paradoxRecordCount(const QString &fileName);
int dbaseRecordCount(const QString &fileName);
int asciiRecordCount(const QString &fileName);

// The file of that name beside the table: "/x/SERIEN.db", ".mb" -> "/x/SERIEN.mb".
QString siblingFile(const QString &fileName, const QString &suffix);

// Writing the files of a table: raise "Die Datei %1 kann nicht geschrieben werden: %2".
[[noreturn]] void cannotWrite(const QFile &file);
void openForWriting(QFile &file, QIODevice::OpenMode mode = QIODevice::WriteOnly);
void writeAll(QFile &file, const QByteArray &bytes);

// Names cut to the format's length and made unique ("ERSCHEINUN", "ERSCHEINU1").
QStringList uniqueNames(const QStringList &names, int maxLength);

} // namespace tables
