#pragma once

#include "platform/system/IniFile.h"

#include <QString>
#include <QStringList>

namespace sys {

// The persistent database aliases of the installation: one section per alias
// in aliases.ini in the application-data folder, with the driver name and the
// alias's "NAME=value" parameters in their order.
//
// Changing an alias needs write access to the file (or, before it exists, to
// the folder it goes into): that is what "administrator rights" mean for the
// alias here.
class AliasStore
{
public:
    static QString defaultFileName();

    explicit AliasStore(QString fileName = defaultFileName());
    virtual ~AliasStore() = default;

    const QString &fileName() const { return m_file.fileName(); }

    bool aliasExists(const QString &alias) const;
    QString driverName(const QString &alias) const;
    // The parameter lines, without the driver name.
    QStringList aliasParams(const QString &alias) const;

    // Replaces the alias, if any, by one with this driver and these parameters.
    // Raises IniFileError when the file cannot be written.
    void writeAlias(const QString &alias, const QString &driver, const QStringList &params);

    // Whether this user may change the aliases.
    virtual bool canWrite() const;

private:
    IniFile m_file;
};

} // namespace sys
