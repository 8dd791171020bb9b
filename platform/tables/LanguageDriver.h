#pragma once

#include <QList>
#include <QString>

namespace tables {

// A language driver of the table export: the character set its tables are
// written in, by the name the settings file keeps (LastConvertCharSet).
struct LanguageDriver
{
    QString name;        // "intl850"
    QString description; // for the destination-table dialog
    QString codePage;    // the iconv name: "CP850"
    int dosCodePage;     // the Paradox header's code page
    int dbaseId;         // the dBASE header's language driver byte
};

// The drivers the destination-table dialog offers; the first is the default ("ascii").
const QList<LanguageDriver> &LanguageDrivers();
// The driver of that name (case ignored), or nullptr.
const LanguageDriver *FindLanguageDriver(const QString &name);

} // namespace tables
