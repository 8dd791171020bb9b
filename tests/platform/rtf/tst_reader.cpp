#include "platform/rtf/RtfPlainText.h"
#include "platform/rtf/RtfReader.h"
#include "tests/platform/rtf/DocumentText.h"

#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using rtf::RtfToPlainText;

namespace {

QTextCharFormat formatOf(const QTextDocument &doc, const QString &word)
{
    const QTextCursor found = doc.find(word, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull())
        return QTextCharFormat();
    QTextCursor c(found.block());
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

QString nested(int depth, const QString &inner)
{
    return QString(depth, QLatin1Char('{')) + inner + QString(depth, QLatin1Char('}'));
}

} // namespace

// Reading RTF: the visible text, the formats of the runs and what happens to
// input that is damaged or no RTF at all.
class TestRtfReader : public QObject {
    Q_OBJECT

private slots:
    void plainText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("blanks only") << QStringLiteral("  \t\r\n  ") << QString();
        QTest::newRow("not rtf") << QStringLiteral("Heft 12\r\nmit Poster") << QStringLiteral("Heft 12\r\nmit Poster");
        QTest::newRow("braces but not rtf") << QStringLiteral("{kein \\b RTF}") << QStringLiteral("{kein \\b RTF}");
        QTest::newRow("paragraphs") << QStringLiteral("{\\rtf1 Hallo\\par Welt\\par}") << QStringLiteral("Hallo\r\nWelt");
        QTest::newRow("last paragraph open") << QStringLiteral("{\\rtf1 a\\par b}") << QStringLiteral("a\r\nb");
        QTest::newRow("empty paragraph") << QStringLiteral("{\\rtf1 a\\par\\par}") << QStringLiteral("a\r\n");
        QTest::newRow("leading empty paragraph") << QStringLiteral("{\\rtf1 \\par a}") << QStringLiteral("\r\na");
        QTest::newRow("line break") << QStringLiteral("{\\rtf1 a\\line b}") << QStringLiteral("a\r\nb");
        QTest::newRow("tab") << QStringLiteral("{\\rtf1 a\\tab b}") << QStringLiteral("a\tb");
        QTest::newRow("source line ends ignored") << QStringLiteral("{\\rtf1 a\r\nb\n}") << QStringLiteral("ab");
        QTest::newRow("backslash line end is par") << QStringLiteral("{\\rtf1 a\\\nb}") << QStringLiteral("a\r\nb");
        QTest::newRow("delimiting space") << QStringLiteral("{\\rtf1 \\b  zwei}") << QStringLiteral(" zwei");
        QTest::newRow("leading blanks") << QStringLiteral(" \r\n{\\rtf1 x}") << QStringLiteral("x");
        QTest::newRow("hex e4") << QStringLiteral("{\\rtf1\\ansi M\\'e4rz, \\'C4rger}") << QStringLiteral("März, Ärger");
        QTest::newRow("hex 80 is euro") << QStringLiteral("{\\rtf1 5 \\'80}") << QStringLiteral("5 €");
        QTest::newRow("u8364 with stand-in") << QStringLiteral("{\\rtf1\\uc1 \\u8364?}") << QStringLiteral("€");
        QTest::newRow("u negative") << QStringLiteral("{\\rtf1 \\u-3?}") << QString(QChar(0xFFFD));
        QTest::newRow("uc2 skips hex stand-ins") << QStringLiteral("{\\rtf1\\uc2 \\u8364\\'80\\'80x}") << QStringLiteral("€x");
        QTest::newRow("uc0") << QStringLiteral("{\\rtf1\\uc0 \\u8364 x}") << QStringLiteral("€x");
        QTest::newRow("uc belongs to its group")
            << QStringLiteral("{\\rtf1 {\\uc2 \\u228 ab}\\u246 ?c}") << QStringLiteral("äöc");
        QTest::newRow("skip ends at group") << QStringLiteral("{\\rtf1\\uc3 {\\u228 a}b}") << QStringLiteral("äb");
        QTest::newRow("surrogate pair") << QStringLiteral("{\\rtf1 \\u-10179?\\u-8704?}") << QStringLiteral("😀");
        QTest::newRow("lone surrogate") << QStringLiteral("{\\rtf1 \\u-10179?x}") << QString(QChar(0xFFFD)) + "x";
        QTest::newRow("escaped symbols") << QStringLiteral("{\\rtf1 \\{a\\}\\\\}") << QStringLiteral("{a}\\");
        QTest::newRow("named characters")
            << QStringLiteral("{\\rtf1 \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\~x\\-y}")
            << QStringLiteral("—–•‘’“”\u00A0xy");
        QTest::newRow("nested groups") << QStringLiteral("{\\rtf1 a{b{c{d}e}f}g}") << QStringLiteral("abcdefg");
        QTest::newRow("tables and info skipped")
            << QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                              "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Titel}{\\author Autor}}Text}")
            << QStringLiteral("Text");
        QTest::newRow("starred destinations skipped")
            << QStringLiteral("{\\rtf1 a{\\*\\generator Riched20 10.0;}{\\*\\unbekannt xyz{tief}}b}") << QStringLiteral("ab");
        QTest::newRow("picture in hex") << QStringLiteral("{\\rtf1 a{\\pict\\wmetafile8\\picw10 0102ff}b}")
                                        << QStringLiteral("ab");
        QTest::newRow("binary data is not read") << QStringLiteral("{\\rtf1 a{\\pict\\bin4 }{\\}}b}") << QStringLiteral("ab");
        QTest::newRow("field result kept")
            << QStringLiteral("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Link}}}") << QStringLiteral("Link");
        QTest::newRow("text after the document") << QStringLiteral("{\\rtf1 a}b{c}") << QStringLiteral("a");
        QTest::newRow("rich edit memo")
            << QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
                              "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\f0\\fs20 Erste Zeile\\par\r\n"
                              "Zweite \\b fett\\b0\\par\r\n}\r\n")
                   + QChar(0)
            << QStringLiteral("Erste Zeile\r\nZweite fett");
    }

    void plainText()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(RtfToPlainText(input), expected);
        // The document a memo shows holds the same text.
        if (rtf::isRtf(input)) {
            QTextDocument doc;
            rtf::readRtf(input, doc);
            QCOMPARE(documentText(doc), expected);
        }
    }

    void characterFormats()
    {
        const QString input = QStringLiteral(
            "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}"
            "{\\f2\\fmodern Courier\\'e4 New;}}"
            "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"
            "\\pard\\fs20 normal {\\b fett} {\\i kursiv} {\\ul unter} {\\b\\i\\ul alles\\b0 ohnefett} "
            "{\\f0\\fs36 gross} {\\f2 kurier} {\\cf1 rot} {\\cf2 gruen\\cf0 auto} {\\b\\plain schlicht} danach}");
        QTextDocument doc;
        rtf::readRtf(input, doc);

        const QTextCharFormat normal = formatOf(doc, "normal");
        QCOMPARE(normal.fontWeight(), int(QFont::Normal));
        QVERIFY(!normal.fontItalic());
        QVERIFY(!normal.fontUnderline());
        QCOMPARE(normal.fontFamilies().toStringList(), QStringList{"Arial"}); // \deff1
        QCOMPARE(normal.fontPointSize(), 10.0);
        QCOMPARE(normal.foreground().style(), Qt::NoBrush);

        QCOMPARE(formatOf(doc, "fett").fontWeight(), int(QFont::Bold));
        QVERIFY(formatOf(doc, "kursiv").fontItalic());
        QVERIFY(formatOf(doc, "unter").fontUnderline());
        const QTextCharFormat all = formatOf(doc, "alles");
        QVERIFY(all.fontWeight() == QFont::Bold && all.fontItalic() && all.fontUnderline());
        const QTextCharFormat notBold = formatOf(doc, "ohnefett");
        QVERIFY(notBold.fontWeight() != QFont::Bold && notBold.fontItalic() && notBold.fontUnderline());

        const QTextCharFormat big = formatOf(doc, "gross");
        QCOMPARE(big.fontFamilies().toStringList(), QStringList{"Times New Roman"});
        QCOMPARE(big.fontPointSize(), 18.0);
        QCOMPARE(formatOf(doc, "kurier").fontFamilies().toStringList(), QStringList{"Courierä New"});
        QCOMPARE(formatOf(doc, "rot").foreground().color(), QColor(255, 0, 0));
        QCOMPARE(formatOf(doc, "gruen").foreground().color(), QColor(0, 128, 0));
        QCOMPARE(formatOf(doc, "auto").foreground().style(), Qt::NoBrush);

        // \plain drops everything the group set, the group end restores the outer state.
        const QTextCharFormat plain = formatOf(doc, "schlicht");
        QVERIFY(plain.fontWeight() != QFont::Bold);
        QCOMPARE(plain.fontPointSize(), 0.0);
        QCOMPARE(formatOf(doc, "danach").fontPointSize(), 10.0);
        QCOMPARE(formatOf(doc, "danach").fontWeight(), int(QFont::Normal));
    }

    void alignment_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("alignment");
        QTest::newRow("ql") << QStringLiteral("\\ql") << int(Qt::AlignLeft);
        QTest::newRow("qc") << QStringLiteral("\\qc") << int(Qt::AlignHCenter);
        QTest::newRow("qr") << QStringLiteral("\\qr") << int(Qt::AlignRight);
        QTest::newRow("qj") << QStringLiteral("\\qj") << int(Qt::AlignJustify);
        QTest::newRow("pard resets") << QStringLiteral("\\qr\\pard") << int(Qt::AlignLeft);
    }

    void alignment()
    {
        QFETCH(QString, word);
        QFETCH(int, alignment);
        QTextDocument doc;
        // The alignment in force at \par is the paragraph's; the next one starts with it too.
        rtf::readRtf(QStringLiteral("{\\rtf1\\pard %1 eins\\par zwei\\par\\pard drei}").arg(word), doc);
        QCOMPARE(doc.blockCount(), 3);
        QCOMPARE(int(doc.findBlockByNumber(0).blockFormat().alignment()), alignment);
        QCOMPARE(int(doc.findBlockByNumber(1).blockFormat().alignment()), alignment);
        QCOMPARE(int(doc.findBlockByNumber(2).blockFormat().alignment()), int(Qt::AlignLeft));
    }

    void loadRichTextTakesPlainTextAsItIs()
    {
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("alt"));
        rtf::loadRichText(QStringLiteral("{\\rtf1 {\\b neu}}"), doc);
        QCOMPARE(doc.toPlainText(), QStringLiteral("neu"));
        QCOMPARE(formatOf(doc, "neu").fontWeight(), int(QFont::Bold));
        rtf::loadRichText(QStringLiteral("Zeile {1}\nZeile \\2"), doc);
        QCOMPARE(doc.blockCount(), 2);
        QCOMPARE(doc.toPlainText(), QStringLiteral("Zeile {1}\nZeile \\2"));
        QVERIFY(!doc.isUndoAvailable());
    }

    void garbage_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        QTest::newRow("header only") << QStringLiteral("{\\rtf") << QString();
        QTest::newRow("truncated in group") << QStringLiteral("{\\rtf1 a{\\b fett") << QStringLiteral("afett");
        QTest::newRow("truncated hex") << QStringLiteral("{\\rtf1 a\\'e") << QStringLiteral("a");
        QTest::newRow("bad hex") << QStringLiteral("{\\rtf1 a\\'zzb}") << QStringLiteral("azzb");
        QTest::newRow("trailing backslash") << QStringLiteral("{\\rtf1 a\\") << QStringLiteral("a");
        QTest::newRow("truncated font table") << QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Ari") << QString();
        QTest::newRow("too many closing braces") << QStringLiteral("{\\rtf1 a}}}}}b") << QStringLiteral("a");
        QTest::newRow("control characters dropped")
            << QStringLiteral("{\\rtf1 a") + QChar(1) + QChar(0) + QChar(0x1B) + "\\'07\\u13?\\u64976?b}" << QStringLiteral("ab");
        QTest::newRow("huge bin") << QStringLiteral("{\\rtf1 a\\bin99999999999999999 xyz}") << QStringLiteral("a");
        QTest::newRow("negative bin") << QStringLiteral("{\\rtf1 a\\bin-5 b}") << QStringLiteral("ab");
        QTest::newRow("huge parameters")
            << QStringLiteral("{\\rtf1\\fs99999999999999\\f-99999999999\\cf123456789\\u99999999 x\\uc99999999999 y}")
            << QStringLiteral("xy");
        QTest::newRow("undefined font and colour") << QStringLiteral("{\\rtf1\\f7\\cf9 x}") << QStringLiteral("x");
        QTest::newRow("long control word")
            << QStringLiteral("{\\rtf1 \\") + QString(10000, QLatin1Char('a')) + QStringLiteral("123 x}") << QStringLiteral("x");
        QTest::newRow("deep nesting is skipped")
            << QStringLiteral("{\\rtf1 a") + nested(100000, QStringLiteral("tief")) + QStringLiteral("b}")
            << QStringLiteral("ab");
        QTest::newRow("nesting within the limit")
            << QStringLiteral("{\\rtf1 a") + nested(200, QStringLiteral("flach")) + QStringLiteral("b}")
            << QStringLiteral("aflachb");
        QTest::newRow("unclosed deep nesting") << QStringLiteral("{\\rtf1 a") + QString(100000, QLatin1Char('{'))
                                               << QStringLiteral("a");
        QTest::newRow("many colours")
            << QStringLiteral("{\\rtf1{\\colortbl") + QString(100000, QLatin1Char(';')) + QStringLiteral("}\\cf99999 x}")
            << QStringLiteral("x");
    }

    void garbage()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(RtfToPlainText(input), expected);
        QTextDocument doc;
        rtf::readRtf(input, doc);
        QCOMPARE(documentText(doc), expected);
    }

    void randomBytesNeverBreakTheReader()
    {
        QRandomGenerator random(20240615);
        const char alphabet[] = "{}\\'*;abuc019-fsrtpaqlin \r\n\x80\xe4";
        for (int round = 0; round < 200; ++round) {
            QString input = QStringLiteral("{\\rtf1 ");
            const int length = int(random.bounded(2000));
            for (int i = 0; i < length; ++i)
                input += random.bounded(4) == 0 ? QChar(char16_t(random.bounded(0x10000)))
                                                : QChar::fromLatin1(alphabet[random.bounded(int(sizeof alphabet - 1))]);
            QTextDocument doc;
            rtf::readRtf(input, doc);
            QCOMPARE(documentText(doc), RtfToPlainText(input));
        }
    }
};

QTEST_MAIN(TestRtfReader)
#include "tst_reader.moc"
