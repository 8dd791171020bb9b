#include "ReportFixtures.h"

#include "platform/report/FontRegistry.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Printing.h"
#include "platform/report/Units.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace report;

namespace {

constexpr double kTolerance = 0.2; // mm

QString run(const QString& program, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        qFatal("%s is missing (poppler-utils)", qPrintable(program));
    QProcess process;
    process.start(path, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Word {
    QString text;
    double left, top, right, bottom; // mm
};

// The words of every page as pdftotext finds them.
QList<QList<Word>> pdfWords(const QString& pdf)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<QList<Word>> pages;
    static const QRegularExpression token(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const double mm = kMmPerInch / kPointsPerInch;
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            pages.append(QList<Word>());
            continue;
        }
        QString text = m.captured(5);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        pages.last().append({text, m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm, m.captured(3).toDouble() * mm,
                             m.captured(4).toDouble() * mm});
    }
    return pages;
}

// The words of a page as the model places them.
QList<Word> modelWords(const Page& page)
{
    const FontRegistry& fonts = FontRegistry::instance();
    QList<Word> words;
    for (const TextRun& run : page.texts) {
        if (run.isOffPage() || run.text.isEmpty())
            continue;
        const double top = run.top;
        const double bottom = top + fonts.ascent(run.font) + fonts.descent(run.font);
        // A text wider than its box shows the characters inside it.
        const VisibleText visible = visibleText(run);
        const QString text = run.text.mid(visible.from, visible.length);
        qsizetype start = 0;
        while (start < text.size()) {
            if (text[start] == QLatin1Char(' ')) {
                ++start;
                continue;
            }
            qsizetype end = text.indexOf(QLatin1Char(' '), start);
            if (end < 0)
                end = text.size();
            const double left = visible.left + fonts.width(run.font, QStringView(text).left(start));
            const double right = left + fonts.width(run.font, QStringView(text).mid(start, end - start));
            words.append({text.mid(start, end - start), left, top, right, bottom});
            start = end;
        }
    }
    return words;
}

double pageSizeInPoints(const QString& info, int which)
{
    static const QRegularExpression size(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    const auto m = size.match(info);
    return m.captured(which).toDouble();
}

int pageCount(const QString& info)
{
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(info).captured(1).toInt();
}

// Every word of the model is in the PDF where the model put it, in the same order.
void compareWords(const Document& document, const QString& pdf, int firstPage = 0)
{
    const QList<QList<Word>> printed = pdfWords(pdf);
    QCOMPARE(printed.size(), document.pageCount() - firstPage);
    for (int p = 0; p < printed.size(); ++p) {
        const QList<Word> expected = modelWords(document.pages[size_t(p + firstPage)]);
        QList<Word> actual = printed[p];
        QCOMPARE(actual.size(), expected.size());
        // pdftotext reads in its own order: match each model word to the nearest printed one.
        for (const Word& word : expected) {
            auto best = actual.end();
            double distance = 1e9;
            for (auto it = actual.begin(); it != actual.end(); ++it) {
                if (it->text != word.text)
                    continue;
                const double d = qAbs(it->left - word.left) + qAbs(it->top - word.top);
                if (d < distance) {
                    distance = d;
                    best = it;
                }
            }
            QVERIFY2(best != actual.end(), qPrintable(word.text));
            const QString where = QStringLiteral("%1 on page %2: model %3/%4-%5/%6, pdf %7/%8-%9/%10")
                                      .arg(word.text).arg(p + 1).arg(word.left).arg(word.top).arg(word.right).arg(word.bottom)
                                      .arg(best->left).arg(best->top).arg(best->right).arg(best->bottom);
            QVERIFY2(qAbs(best->left - word.left) <= kTolerance, qPrintable(where));
            QVERIFY2(qAbs(best->right - word.right) <= kTolerance, qPrintable(where));
            QVERIFY2(qAbs(best->top - word.top) <= kTolerance, qPrintable(where));
            QVERIFY2(qAbs(best->bottom - word.bottom) <= kTolerance, qPrintable(where));
            actual.erase(best);
        }
    }
}

} // namespace

// The PDF and the printer show the page model: word positions read back with
// pdftotext, page sizes and counts with pdfinfo.
class TestReportPdf : public QObject {
    Q_OBJECT

private slots:
    void wordsStandWhereTheModelPutThem()
    {
        auto ds = fixtures::issues(100);
        fixtures::ListLayout layout(ds.get());
        Band& detail = *layout.report.band(BandType::Detail);
        FieldText& price = detail.add<FieldText>(QStringLiteral("PREIS"));
        price.setGeometry(110, 0, 40, 5);
        price.setAlignment(TextAlign::Center);
        price.setDisplayMask(QStringLiteral("#,##0.00"));
        price.setFont(reportFont(QStringLiteral("Arial"), 8, true));
        detail.add<Label>(QStringLiteral("jenseits")).setGeometry(195, 0, 20, 5);
        // Too wide for their boxes, and too tall for one.
        detail.add<Label>(QStringLiteral("Überlange Beschriftung")).setGeometry(152, 0, 15, 5);
        Label& right = detail.add<Label>(QStringLiteral("rechts bündig abgeschnitten"));
        right.setGeometry(168, 0, 12, 5);
        right.setAlignment(TextAlign::Right);
        detail.add<Label>(QStringLiteral("flach")).setGeometry(181, 0, 10, 2);
        const auto document = layout.report.prepare();
        const TextRun* wide = nullptr;
        for (const TextRun& run : document->pages[0].texts)
            if (run.text == QStringLiteral("Überlange Beschriftung"))
                wide = &run;
        QVERIFY(wide && (wide->flags & Clipped));
        const QString part = wide->text.mid(visibleText(*wide).from, visibleText(*wide).length);
        QVERIFY(!part.isEmpty() && part.size() < wide->text.size() && wide->text.startsWith(part));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
        writePdf(*document, pdf);
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QCOMPARE(pageCount(info), 3);
        QVERIFY(qAbs(pageSizeInPoints(info, 1) - 210 / kMmPerInch * kPointsPerInch) < 0.5);
        QVERIFY(qAbs(pageSizeInPoints(info, 2) - 297 / kMmPerInch * kPointsPerInch) < 0.5);
        compareWords(*document, pdf);
        QVERIFY(!run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(QLatin1String("jenseits")));
    }

    void paperAndOrientation_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("A4 landscape") << int(Paper::A4) << true << 841.89 << 595.28;
        QTest::newRow("Letter portrait") << int(Paper::Letter) << false << 612.0 << 792.0;
    }
    void paperAndOrientation()
    {
        QFETCH(int, paper);
        QFETCH(bool, landscape);
        QFETCH(double, width);
        QFETCH(double, height);
        auto ds = fixtures::issues(30);
        fixtures::ListLayout layout(ds.get());
        layout.report.setPaper(Paper(paper));
        layout.report.setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        const auto document = layout.report.prepare();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("seite.pdf"));
        writePdf(*document, pdf);
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(qAbs(pageSizeInPoints(info, 1) - width) < 0.5, qPrintable(info));
        QVERIFY2(qAbs(pageSizeInPoints(info, 2) - height) < 0.5, qPrintable(info));
        QCOMPARE(pageCount(info), document->pageCount());
        compareWords(*document, pdf);
    }

    void printerPrintsThePageRange()
    {
        auto ds = fixtures::issues(100);
        fixtures::ListLayout layout(ds.get());
        const auto document = layout.report.prepare();
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("gedruckt.pdf")));
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        printDocument(*document, printer);
        QCOMPARE(pageCount(run(QStringLiteral("pdfinfo"), {printer.outputFileName()})), 2);
        compareWords(*document, printer.outputFileName(), 1);
    }
};

QTEST_MAIN(TestReportPdf)
#include "tst_pdf.moc"
