#include "core/schema/SchemaScripts.h"

#include <QFile>

#include <stdexcept>

namespace {

SqlScript loadScript(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("missing resource " + resource).toStdString());
    // The scripts hold nothing but ASCII.
    return SqlScript::parse(QString::fromUtf8(file.readAll()));
}

} // namespace

const SqlScript &CollectionSchemaScript()
{
    static const SqlScript script = loadScript(QStringLiteral(":/sql/schema.sql"));
    return script;
}

const SqlScript &CollectionSeedScript()
{
    static const SqlScript script = loadScript(QStringLiteral(":/sql/seed.sql"));
    return script;
}
