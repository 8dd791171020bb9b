#pragma once

#include "platform/fb/Catalogue.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace fb {
class Attachment;
}

// What the schema upgrade asks the system tables, beyond the field and
// generator tests of core/sql, before it creates or drops an object, so that
// a step can run again after it failed half-way. Names are compared in upper
// case; each question runs in a short read-only transaction.
class SchemaCatalogue
{
public:
    explicit SchemaCatalogue(fb::Attachment &attachment) : m_attachment(attachment) {}

    // The column as the system tables describe it; nothing when it does not exist.
    std::optional<fb::ColumnDefinition> column(const QString &table, const QString &field) const;
    bool tableExists(const QString &table) const;
    bool indexExists(const QString &index) const;
    bool triggerExists(const QString &trigger) const;
    bool domainExists(const QString &domain) const;

private:
    bool exists(const QString &sql, const QVariantList &params) const;

    fb::Attachment &m_attachment;
};
