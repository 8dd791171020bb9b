#pragma once

#include <QByteArray>
#include <QString>

// Strings across the binary interfaces of the libraries keep the short-string
// layout: byte 0 the length (0 to 255), then that many bytes of UTF-8 text.
// Header-only, so that every library can use it without further linking.
namespace sys {

// The text of a short string; empty for a null buffer.
inline QString FromShortString(const unsigned char *buffer)
{
    if (!buffer)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(buffer + 1), buffer[0]);
}

// Stores at most min(255, maxLen) bytes of the text, cut at a character
// boundary; the buffer holds maxLen + 1 bytes at least.
inline void ToShortString(const QString &text, unsigned char *buffer, int maxLen = 255)
{
    if (!buffer)
        return;
    const int limit = qBound(0, maxLen, 255);
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > limit) {
        qsizetype cut = limit;
        // Back to the first byte of the character that does not fit.
        while (cut > 0 && (quint8(bytes[cut]) & 0xC0) == 0x80)
            --cut;
        bytes.truncate(cut);
    }
    buffer[0] = static_cast<unsigned char>(bytes.size());
    memcpy(buffer + 1, bytes.constData(), size_t(bytes.size()));
}

} // namespace sys
