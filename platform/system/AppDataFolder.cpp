#include "platform/system/AppDataFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace sys {

QString appDataFolder()
{
    // GenericConfigLocation is $XDG_CONFIG_HOME, or ~/.config when that is unset.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("Heftarchiv"));
}

} // namespace sys
