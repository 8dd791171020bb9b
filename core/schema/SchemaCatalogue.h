#pragma once

#include "platform/fb/Catalogue.h"

#include <QString>

#include <optional>

namespace fb {
class Attachment;
}

// The questions the schema upgrade asks the system tables before it changes
// anything, so that a step can run again after it failed half-way. Names are
// compared in upper case; each question runs in a short read-only transaction.
class SchemaCatalogue
{
public:
    explicit SchemaCatalogue(fb::Attachment &attachment) : m_attachment(attachment) {}

    bool tableExists(const QString &table) const;
    bool fieldExists(const QString &table, const QString &field) const;
    // The column as the system tables describe it; nothing when it does not exist.
    std::optional<fb::ColumnDefinition> column(const QString &table, const QString &field) const;
    // Whether any table has a column of that name.
    bool anyTableHasField(const QString &field) const;
    bool indexExists(const QString &index) const;
    bool triggerExists(const QString &trigger) const;
    bool domainExists(const QString &domain) const;

    bool generatorExists(const QString &generator) const;
    // Creates the generator when it does not exist; sets it to the start value unless that is 0.
    void createGenerator(const QString &generator, qint64 startValue) const;
    qint64 generatorValue(const QString &generator) const;
    void setGeneratorValue(const QString &generator, qint64 value) const;

private:
    bool exists(const QString &sql, const QVariantList &params) const;

    fb::Attachment &m_attachment;
};
