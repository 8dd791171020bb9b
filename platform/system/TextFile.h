#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace sys {

// The text of a file the program wrote: UTF-8, or Windows-1252 for bytes that
// are not valid UTF-8 (files of the program's Windows-1252 days).
QString decodeText(const QByteArray &bytes);

// The whole text of a file, decoded as above; nothing when it cannot be read.
std::optional<QString> readTextFile(const QString &fileName);

} // namespace sys
