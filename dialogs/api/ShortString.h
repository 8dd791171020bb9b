#pragma once

// The dialog library's short strings on both sides of the boundary: a buffer
// of 256 bytes, byte 0 the length (0 to 255), then that many bytes of UTF-8.
// The program builds its in-strings with makeShortString; the library reads
// them with fromShortString and fills out-strings with toShortString.

#include "dialogs/api/SkarbDlg.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <cstring>

namespace skarbdlg {

inline constexpr int kShortStringMax = 255;

// The number of leading bytes of a UTF-8 text that fit into `limit` bytes
// without splitting a character.
inline qsizetype utf8CutLength(const QByteArray &utf8, qsizetype limit)
{
    if (limit <= 0)
        return 0;
    if (utf8.size() <= limit)
        return utf8.size();
    qsizetype cut = limit;
    // The byte after the cut continues a character: that character goes whole.
    while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

// The text of an in-string; no buffer reads as the empty text.
inline QString fromShortString(const unsigned char *buffer)
{
    if (!buffer)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(buffer + 1), buffer[0]);
}

// Empties an out-string (as every call does at its entry).
inline void clearShortString(unsigned char *buffer)
{
    if (buffer)
        buffer[0] = 0;
}

// Stores the text in an out-string: at most 255 bytes and at most maxLen
// (a negative maximum stores nothing), cut at a character boundary.
inline void toShortString(const QString &text, int32_t maxLen, unsigned char *buffer)
{
    if (!buffer)
        return;
    const QByteArray utf8 = text.toUtf8();
    const qsizetype limit = std::min<qsizetype>(kShortStringMax, std::max<int32_t>(maxLen, 0));
    const qsizetype length = utf8CutLength(utf8, limit);
    std::memcpy(buffer + 1, utf8.constData(), static_cast<size_t>(length));
    buffer[0] = static_cast<unsigned char>(length);
}

// A short string of the caller's own, for in-strings and out-strings of a call.
struct ShortString
{
    std::array<unsigned char, 256> bytes{};

    unsigned char *data() { return bytes.data(); }
    const unsigned char *data() const { return bytes.data(); }
    int length() const { return bytes[0]; }
    QString text() const { return fromShortString(bytes.data()); }
};

inline ShortString makeShortString(const QString &text)
{
    ShortString s;
    toShortString(text, kShortStringMax, s.data());
    return s;
}

} // namespace skarbdlg
