#include "tests/support/CollectionTemplate.h"

#include "tests/support/TestDatabase.h"

#include "core/schema/CollectionDatabase.h"

#include <QFile>

namespace testsupport {

namespace {

QString templateDatabase()
{
    static TempFolder folder;
    static QString path;
    if (path.isEmpty()) {
        path = folder.path(QStringLiteral("template.fdb"));
        CreateCollectionDatabase(embeddedParams(path)).detach();
    }
    return path;
}

} // namespace

bool copyCollectionTemplate(const QString &path)
{
    QFile::remove(path);
    if (!QFile::copy(templateDatabase(), path))
        return false;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

} // namespace testsupport
