#pragma once

#include <QByteArray>
#include <QString>

namespace fb::cp1252 {

// Windows-1252 both ways with our own table: the database's character set.
// The five bytes that Windows-1252 leaves undefined map to the C1 controls
// of the same value, so every byte string survives a round trip.
QString decode(const char *data, qsizetype size);
inline QString decode(const QByteArray &bytes) { return decode(bytes.constData(), bytes.size()); }

// Throws fb::Error naming the first character that Windows-1252 cannot hold.
QByteArray encode(const QString &text);

// Encodes into a caller's buffer; returns the byte count, or -1 when the text
// needs more than capacity bytes. Throws like encode().
qsizetype encodeInto(const QString &text, char *buffer, qsizetype capacity);

bool canEncode(const QString &text);

} // namespace fb::cp1252
