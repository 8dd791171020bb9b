#pragma once

#include "platform/fb/Attachment.h"

#include <QString>
#include <QVariantList>
#include <QTemporaryDir>

#include <optional>

namespace testsupport {

// The password tests use for embedded databases (the embedded engine does not check it).
inline const QString kEmbeddedPassword = QStringLiteral("masterkey");

// A temporary folder that removes itself, with helpers for database files in it.
class TempFolder {
public:
    TempFolder();
    QString path(const QString &name) const { return m_dir.filePath(name); }
    const QTemporaryDir &dir() const { return m_dir; }

private:
    QTemporaryDir m_dir;
};

fb::ConnectParams embeddedParams(const QString &path);
// Creates an empty embedded database (dialect 1, WIN1252, page size 4096).
fb::Attachment createEmbedded(const QString &path);
// Runs DDL or DML in its own committed transaction.
void exec(fb::Attachment &attachment, const QString &sql);
// Runs a query on an attachment of its own and returns the first column of every row.
QVariantList column(const QString &path, const QString &sql);

// The loopback server that scripts/test starts, or nothing when the tests run without one.
struct ServerSettings {
    QString host;
    QString password;
    QString folder; // a folder the server may write
};
std::optional<ServerSettings> testServer();

} // namespace testsupport
