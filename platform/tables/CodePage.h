#pragma once

#include <QByteArray>
#include <QString>

namespace tables {

// Converts text into a single-byte code page that keeps ASCII as it is (the
// DOS and Windows code pages) through iconv. A character the code page lacks
// is transliterated where iconv knows how ("€" -> "EUR"), else written as "?".
class CodePageEncoder
{
public:
    // The code page by its iconv name ("CP850"); raises the dataset error when iconv has none.
    explicit CodePageEncoder(const QString &codePage);
    ~CodePageEncoder();
    CodePageEncoder(const CodePageEncoder &) = delete;
    CodePageEncoder &operator=(const CodePageEncoder &) = delete;

    QByteArray encode(const QString &text) const;
    const QString &codePage() const { return m_codePage; }

private:
    QString m_codePage;
    void *m_handle; // iconv_t
};

} // namespace tables
