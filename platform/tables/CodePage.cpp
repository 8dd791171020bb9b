#include "platform/tables/CodePage.h"

#include "platform/data/DatabaseError.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace tables {

namespace {

iconv_t handleOf(void *handle)
{
    return static_cast<iconv_t>(handle);
}

// Length of the UTF-8 character that starts with this byte.
int utf8Length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

} // namespace

CodePageEncoder::CodePageEncoder(const QString &codePage)
    : m_codePage(codePage)
{
    const QByteArray target = codePage.toLatin1() + "//TRANSLIT";
    iconv_t handle = iconv_open(target.constData(), "UTF-8");
    if (handle == iconv_t(-1))
        throw data::DatabaseError(QStringLiteral("Die Codepage %1 wird nicht unterstützt.").arg(codePage));
    m_handle = handle;
}

CodePageEncoder::~CodePageEncoder()
{
    iconv_close(handleOf(m_handle));
}

QByteArray CodePageEncoder::encode(const QString &text) const
{
    // Every code page of the language drivers keeps ASCII as it is; most texts are nothing else.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLatin1();
    const QByteArray input = text.toUtf8();
    QByteArray output;
    if (input.isEmpty())
        return output;
    iconv(handleOf(m_handle), nullptr, nullptr, nullptr, nullptr);
    char *in = const_cast<char *>(input.constData());
    size_t inLeft = size_t(input.size());
    char buffer[256];
    while (inLeft > 0) {
        char *out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(handleOf(m_handle), &in, &inLeft, &out, &outLeft);
        output.append(buffer, qsizetype(sizeof buffer - outLeft));
        if (result != size_t(-1))
            continue;
        if (errno == E2BIG)
            continue;
        // A character that cannot be written, or broken input: one "?" for it.
        output.append('?');
        const size_t skip = std::min(inLeft, size_t(utf8Length(static_cast<unsigned char>(*in))));
        in += skip;
        inLeft -= skip;
    }
    char *out = buffer;
    size_t outLeft = sizeof buffer;
    iconv(handleOf(m_handle), nullptr, nullptr, &out, &outLeft);
    output.append(buffer, qsizetype(sizeof buffer - outLeft));
    return output;
}

} // namespace tables
