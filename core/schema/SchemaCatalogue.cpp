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

std::optional<fb::ColumnDefinition> SchemaCatalogue::column(const QString &table, const QString &field) const
{
    const QString name = field.toUpper();
    for (const fb::ColumnDefinition &column : fb::catalogue::tableColumns(m_attachment, table)) {
        if (column.name == name)
            return column;
    }
    return std::nullopt;
}

bool SchemaCatalogue::tableExists(const QString &table) const
{
    return fb::catalogue::tableExists(m_attachment, table);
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
