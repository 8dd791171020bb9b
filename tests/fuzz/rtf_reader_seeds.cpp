// Writes the seed inputs of the RTF reader's fuzzer into the folder named by
// the first argument: documents as the writer makes them, and hand-written
// pieces of what word processors and rich edits store.

#include "platform/rtf/RtfWriter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

namespace {

QByteArray writtenDocument()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    QTextCharFormat title;
    title.setFontWeight(QFont::Bold);
    title.setFontFamilies({QStringLiteral("Arial")});
    title.setFontPointSize(14);
    c.insertText(QStringLiteral("Überschrift"), title);
    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    c.insertBlock(justified, QTextCharFormat());
    QTextCharFormat red;
    red.setForeground(Qt::red);
    red.setFontItalic(true);
    red.setFontUnderline(true);
    red.setFontFamilies({QStringLiteral("Times New Roman")});
    c.insertText(QStringLiteral("rot, kursiv"), red);
    c.insertText(QString(QChar::LineSeparator) + QStringLiteral("März\t5 € {x} \\ Ωmega 😀"), QTextCharFormat());
    return rtf::writeRtf(doc);
}

const char *const kPieces[] = {
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
    "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\f0\\fs20 Erste Zeile\\par\r\n"
    "Zweite \\b fett\\b0\\par\r\n}\r\n",
    "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}\\cf1 rot\\cf0\\qc x\\par}",
    "{\\rtf1\\uc2 \\u8364\\'80\\'80 {\\uc0\\u-10179\\u-8704}\\u228?\\'e4\\~\\-\\_\\emdash\\ldblquote}",
    "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Link}}{\\*\\bkmkstart a}}",
    "{\\rtf1 a{\\pict\\wmetafile8\\picw10 0102ff}{\\pict\\bin4 }{\\}}b\\line c\\tab d}",
    "{\\rtf1 {\\b{\\i{\\ul{\\f1\\fs40{\\plain x}y}z}}}\\pard\\qr\\ql\\qj\\'zz\\",
    "{\\rtf1{\\fonttbl\\f0\\fnil Arial;\\f1{\\*\\panose 020b}Courier\\'e4;}\\f1\\fs-4\\cf99 x",
};

bool writeSeed(const QDir &dir, int number, const QByteArray &bytes)
{
    QFile file(dir.filePath(QStringLiteral("seed-%1.rtf").arg(number, 2, 10, QLatin1Char('0'))));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: rtf_reader_seeds FOLDER\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    int number = 0;
    bool ok = writeSeed(dir, ++number, writtenDocument());
    for (const char *piece : kPieces)
        ok = writeSeed(dir, ++number, piece) && ok;
    // Nesting beyond what the reader keeps state for.
    ok = writeSeed(dir, ++number, "{\\rtf1 a" + QByteArray(300, '{') + "b" + QByteArray(300, '}') + "c}") && ok;
    return ok ? 0 : 1;
}
