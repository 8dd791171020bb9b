#pragma once

#include <QString>
#include <QStringList>

namespace data {
class DataSet;
}

namespace tables {

// The table formats of the export.
enum class TableType {
    Paradox, // .db, memos and blobs in .mb
    DBase,   // dBASE III .dbf, memos in .dbt
    Ascii,   // delimited text .txt with its schema file .sch
};

// ".db", ".dbf", ".txt"
QString tableExtension(TableType type);
// Every file a table of the type at that path consists of, the main one first.
QStringList tableFiles(const QString &fileName, TableType type);

// Copies the dataset's rows into a new table (files of the same name are
// replaced), its texts in the language driver's code page. recordCount 0
// copies every row from the first; n copies at most n rows from the current
// one on. The dataset stands where it stood afterwards. Returns the rows
// written. Fields the format cannot hold are left out: blobs and memos in
// ASCII, blobs (pictures) in dBASE III. An error removes the files written so
// far and is raised.
int ExportDataSet(data::DataSet &source, const QString &fileName, TableType type, const QString &languageDriver,
                  int recordCount);

// The number of records the table at that path holds, read from its files.
int TableRecordCount(const QString &fileName, TableType type);

} // namespace tables
