#include "core/schema/SchemaCatalogue.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

bool SchemaCatalogue::exists(const QString &sql, const QVariantList &params) const
{
    fb::Transaction transaction(m_attachment, fb::Transaction::ReadOnly);
    fb::Statement statement(m_attachment, transaction, sql);
    for (int i = 0; i < params.size(); ++i)
        statement.setParam(i, params.at(i));
    fb::ResultSet rows = statement.openCursor();
    return rows.next();
}

bool SchemaCatalogue::tableExists(const QString &table) const
{
    return fb::catalogue::tableExists(m_attachment, table);
}

bool SchemaCatalogue::fieldExists(const QString &table, const QString &field) const
{
    return column(table, field).has_value();
}

std::optional<fb::ColumnDefinition> SchemaCatalogue::column(const QString &table, const QString &field) const
{
    const QString name = field.toUpper();
    for (const fb::ColumnDefinition &column : fb::catalogue::tableColumns(m_attachment, table)) {
        if (column.name == name)
            return column;
    }
    return std::nullopt;
}

bool SchemaCatalogue::anyTableHasField(const QString &field) const
{
    return exists(QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$FIELD_NAME = ?"), {field.toUpper()});
}

bool SchemaCatalogue::indexExists(const QString &index) const
{
    return exists(QStringLiteral("SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?"), {index.toUpper()});
}

bool SchemaCatalogue::triggerExists(const QString &trigger) const
{
    return exists(QStringLiteral("SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = ?"), {trigger.toUpper()});
}

bool SchemaCatalogue::domainExists(const QString &domain) const
{
    return exists(QStringLiteral("SELECT 1 FROM RDB$FIELDS WHERE RDB$FIELD_NAME = ?"), {domain.toUpper()});
}

bool SchemaCatalogue::generatorExists(const QString &generator) const
{
    return exists(QStringLiteral("SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?"), {generator.toUpper()});
}

void SchemaCatalogue::createGenerator(const QString &generator, qint64 startValue) const
{
    const QString name = fb::catalogue::checkedName(generator.toUpper());
    if (generatorExists(name))
        return;
    fb::executeAutocommit(m_attachment, QStringLiteral("CREATE GENERATOR ") + name);
    if (startValue != 0)
        setGeneratorValue(name, startValue);
}

qint64 SchemaCatalogue::generatorValue(const QString &generator) const
{
    const QString name = fb::catalogue::checkedName(generator.toUpper());
    fb::Transaction transaction(m_attachment, fb::Transaction::ReadOnly);
    fb::Statement statement(m_attachment, transaction,
                            QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(name));
    fb::ResultSet rows = statement.openCursor();
    rows.next();
    return rows.value(0).toLongLong();
}

void SchemaCatalogue::setGeneratorValue(const QString &generator, qint64 value) const
{
    const QString name = fb::catalogue::checkedName(generator.toUpper());
    fb::executeAutocommit(m_attachment, QStringLiteral("SET GENERATOR %1 TO %2").arg(name).arg(value));
}
