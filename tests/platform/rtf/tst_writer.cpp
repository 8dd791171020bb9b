#include "platform/rtf/RtfPlainText.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

namespace {

QTextCharFormat charFormat(bool bold, bool italic, bool underline, const QString &family, double points,
                           const QColor &colour = QColor())
{
    QTextCharFormat f;
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italic);
    f.setFontUnderline(underline);
    f.setFontFamilies({family});
    f.setFontPointSize(points);
    if (colour.isValid())
        f.setForeground(colour);
    return f;
}

// One line per run of equal formatting, with what a reader must see:
// alignment, text, bold, italic, underline, family, size and colour.
QStringList describe(const QTextDocument &doc)
{
    QStringList lines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        lines << QStringLiteral("block align=%1").arg(int(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            QStringList families = f.fontFamilies().toStringList();
            const QString family = families.isEmpty() ? doc.defaultFont().family() : families.first();
            const double points = f.fontPointSize() > 0 ? f.fontPointSize() : doc.defaultFont().pointSizeF();
            const QString line = QStringLiteral("  \"%1\" b=%2 i=%3 u=%4 %5 %6pt %7")
                                     .arg(it.fragment().text())
                                     .arg(f.fontWeight() >= QFont::DemiBold)
                                     .arg(f.fontItalic())
                                     .arg(f.fontUnderline())
                                     .arg(family)
                                     .arg(points)
                                     .arg(f.foreground().style() == Qt::NoBrush ? QStringLiteral("auto")
                                                                                 : f.foreground().color().name());
            // Qt may split a run into several fragments; a reader need not do the same.
            if (!lines.isEmpty() && lines.last().startsWith(QLatin1String("  \""))
                && lines.last().section(QLatin1Char('"'), 2) == line.section(QLatin1Char('"'), 2))
                lines.last() = QStringLiteral("  \"%1%2\"%3")
                                   .arg(lines.last().section(QLatin1Char('"'), 1, 1), it.fragment().text(),
                                        line.section(QLatin1Char('"'), 2));
            else
                lines << line;
        }
    }
    return lines;
}

QTextDocument *formattedDocument(QObject *parent)
{
    auto *doc = new QTextDocument(parent);
    doc->setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
    QTextCursor c(doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    c.insertText(QStringLiteral("Überschrift"), charFormat(true, false, false, "Arial", 14));

    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    c.insertBlock(justified, QTextCharFormat());
    const QTextCharFormat unset; // the document's default font
    c.insertText(QStringLiteral("Erst "), unset);
    c.insertText(QStringLiteral("kursiv"), charFormat(false, true, false, "Times New Roman", 10));
    c.insertText(QStringLiteral(", dann "), unset);
    c.insertText(QStringLiteral("unterstrichen rot"), charFormat(false, false, true, "Arial", 10, Qt::red));
    c.insertText(QStringLiteral(" und "), unset);
    c.insertText(QStringLiteral("alles grün"), charFormat(true, true, true, "Courier New", 11.5, QColor(0, 128, 0)));
    c.insertText(QString(QChar::LineSeparator) + QStringLiteral("neue Zeile\t(Tab) 5 € {Klammer} C:\\Pfad"), unset);

    c.insertBlock(QTextBlockFormat());
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    c.insertBlock(right);
    c.insertText(QStringLiteral("Ωmega 😀 Straße  "), charFormat(false, false, false, "Arial", 8, QColor(0, 0, 255)));
    return doc;
}

} // namespace

// Writing RTF: what a reader gets back, and the form word processors expect.
class TestRtfWriter : public QObject {
    Q_OBJECT

private slots:
    void formattedTextRoundTrips()
    {
        QTextDocument *original = formattedDocument(this);
        const QByteArray written = rtf::writeRtf(*original);

        QTextDocument back;
        rtf::readRtf(QString::fromLatin1(written), back);
        QCOMPARE(describe(back), describe(*original));
        QCOMPARE(back.blockCount(), 4);
        QVERIFY(back.findBlockByNumber(2).text().isEmpty());

        // Writing what was read gives the same file again.
        QCOMPARE(rtf::writeRtf(back), written);
    }

    void headerAndTables()
    {
        QTextDocument *doc = formattedDocument(this);
        const QByteArray written = rtf::writeRtf(*doc);
        QVERIFY2(written.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"), written.constData());
        QVERIFY(written.trimmed().endsWith('}'));
        QVERIFY(std::all_of(written.cbegin(), written.cend(), [](char c) { return uchar(c) < 0x80; }));
        QVERIFY2(written.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 Liberation Sans;}"
                                  "{\\f2\\fnil\\fcharset0 Times New Roman;}{\\f3\\fnil\\fcharset0 Courier New;}}"),
                 written.constData());
        QVERIFY2(written.contains("{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;\\red0\\green0\\blue255;}"),
                 written.constData());
        QVERIFY(written.contains("\\fs23")); // 11.5 points
        QCOMPARE(written.count("\\par\r\n"), 4);
    }

    void characters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("umlaut") << QStringLiteral("ä") << QByteArray("\\'e4");
        QTest::newRow("euro in code page") << QStringLiteral("€") << QByteArray("\\'80");
        QTest::newRow("outside code page") << QStringLiteral("Ω") << QByteArray("\\u937?");
        QTest::newRow("above 32767") << QString(QChar(0xFFFD)) << QByteArray("\\u-3?");
        QTest::newRow("surrogate pair") << QStringLiteral("😀") << QByteArray("\\u-10179?\\u-8704?");
        QTest::newRow("backslash") << QStringLiteral("a\\b") << QByteArray("a\\\\b");
        QTest::newRow("braces") << QStringLiteral("{x}") << QByteArray("\\{x\\}");
        QTest::newRow("tab") << QStringLiteral("a\tb") << QByteArray("a\\tab b");
        QTest::newRow("line break") << QStringLiteral("a") + QChar(QChar::LineSeparator) + "b" << QByteArray("a\\line b");
        QTest::newRow("blanks and digits after a word") << QStringLiteral("  12  ") << QByteArray("   12  ");
    }

    void characters()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QTextDocument doc;
        QTextCursor(&doc).insertText(text);
        const QByteArray written = rtf::writeRtf(doc);
        QVERIFY2(written.contains(expected), written.constData());
        QTextDocument back;
        rtf::readRtf(QString::fromLatin1(written), back);
        QCOMPARE(back.toRawText(), text);
        QCOMPARE(rtf::RtfToPlainText(QString::fromLatin1(written)),
                 QString(text).replace(QChar::LineSeparator, QLatin1String("\r\n")));
    }

    void emptyDocument()
    {
        QTextDocument doc;
        const QByteArray written = rtf::writeRtf(doc);
        QVERIFY2(written.contains("{\\fonttbl{\\f0"), written.constData());
        QCOMPARE(rtf::RtfToPlainText(QString::fromLatin1(written)), QString());
        QTextDocument back;
        back.setPlainText(QStringLiteral("vorher"));
        rtf::readRtf(QString::fromLatin1(written), back);
        QCOMPARE(back.blockCount(), 1);
        QVERIFY(back.toRawText().isEmpty());
    }
};

QTEST_MAIN(TestRtfWriter)
#include "tst_writer.moc"
