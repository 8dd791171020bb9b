// Feeds arbitrary bytes to the RTF reader, both as a blob field reads them
// (Windows-1252) and as UTF-8 text, and checks that the two ways of reading
// agree and that what the writer makes of the result reads back the same.

#include "platform/fb/Cp1252.h"
#include "platform/rtf/RtfPlainText.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "tests/platform/rtf/DocumentText.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "rtf_reader: %s\n", what);
        std::abort();
    }
}

void check(const QString &text)
{
    const QString plain = rtf::RtfToPlainText(text);
    QTextDocument doc;
    rtf::loadRichText(text, doc);
    if (!rtf::isRtf(text))
        return;
    require(documentText(doc) == plain, "the document and the plain text differ");

    const QByteArray written = rtf::writeRtf(doc);
    for (const char c : written)
        require(static_cast<unsigned char>(c) < 0x80, "the writer wrote a byte outside ASCII");
    QTextDocument back;
    rtf::readRtf(QString::fromLatin1(written), back);
    require(documentText(back) == plain, "the written document reads back differently");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Documents use fonts, which need the application the program runs in.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "rtf_reader";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    const auto length = static_cast<qsizetype>(size);
    check(fb::cp1252::decode(bytes, length));
    check(QString::fromUtf8(bytes, length));
    return 0;
}
