#include "platform/fb/Cp1252.h"

#include "platform/fb/Error.h"

#include <array>

namespace fb::cp1252 {

namespace {

// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

struct Tables {
    std::array<char16_t, 256> toUnicode{};
    // Reverse look-up for the characters above Latin-1 (all of them lie below 0x2200).
    std::array<unsigned char, 0x2200> fromUnicode{};
    Tables()
    {
        for (int b = 0; b < 256; ++b)
            toUnicode[b] = (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char16_t(b);
        for (int b = 0; b < 256; ++b)
            fromUnicode[toUnicode[b]] = static_cast<unsigned char>(b);
    }
};

const Tables &tables()
{
    static const Tables t;
    return t;
}

// Returns the byte for c, or -1 when Windows-1252 has none.
inline int byteFor(char16_t c, const Tables &t)
{
    if (c < 0x80)
        return c;
    if (c < 0xA0) {
        // Only the five undefined positions map to themselves.
        return (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) ? c : -1;
    }
    if (c < 0x100)
        return c;
    if (c >= t.fromUnicode.size())
        return -1;
    const unsigned char b = t.fromUnicode[c];
    return (b >= 0x80 && b < 0xA0) ? b : -1;
}

[[noreturn]] void throwUnencodable(const QString &text, qsizetype pos)
{
    const char32_t code = text.at(pos).isHighSurrogate() && pos + 1 < text.size()
        ? QChar::surrogateToUcs4(text.at(pos), text.at(pos + 1))
        : text.at(pos).unicode();
    const QString shown = text.at(pos).isHighSurrogate() ? text.mid(pos, 2) : text.mid(pos, 1);
    throw Error(QStringLiteral("Das Zeichen \"%1\" (U+%2) kann in der Datenbank nicht gespeichert werden "
                               "(Zeichensatz WIN1252).")
                    .arg(shown, QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0'))),
                Error::Kind::Conversion);
}

} // namespace

QString decode(const char *data, qsizetype size)
{
    const Tables &t = tables();
    QString out(size, Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < size; ++i)
        dst[i] = QChar(t.toUnicode[static_cast<unsigned char>(data[i])]);
    return out;
}

qsizetype encodeInto(const QString &text, char *buffer, qsizetype capacity)
{
    const Tables &t = tables();
    const qsizetype n = text.size();
    if (n > capacity) {
        // Still report an unencodable character first: that is the more useful message.
        for (qsizetype i = 0; i < n; ++i)
            if (byteFor(text.at(i).unicode(), t) < 0)
                throwUnencodable(text, i);
        return -1;
    }
    const char16_t *src = reinterpret_cast<const char16_t *>(text.utf16());
    for (qsizetype i = 0; i < n; ++i) {
        const int b = byteFor(src[i], t);
        if (b < 0)
            throwUnencodable(text, i);
        buffer[i] = static_cast<char>(b);
    }
    return n;
}

QByteArray encode(const QString &text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    encodeInto(text, out.data(), out.size());
    return out;
}

bool canEncode(const QString &text)
{
    const Tables &t = tables();
    for (QChar c : text)
        if (byteFor(c.unicode(), t) < 0)
            return false;
    return true;
}

} // namespace fb::cp1252
