#pragma once

// The dialog library's short strings (their layout: SkarbDlg.h) on both sides
// of the boundary. The program builds its in-strings with makeShortString; the
// library reads them with fromShortString and fills out-strings with
// toShortString. The conversions are the platform's own (the media library
// speaks the same layout).

#include "dialogs/api/SkarbDlg.h"
#include "platform/system/ShortString.h"

#include <QString>

#include <array>
#include <cstring>

namespace skarbdlg {

inline constexpr int kShortStringMax = 255;

// The text of an in-string; no buffer reads as the empty text.
inline QString fromShortString(const unsigned char *buffer)
{
    return sys::FromShortString(buffer);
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
    sys::ToShortString(text, buffer, maxLen);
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
