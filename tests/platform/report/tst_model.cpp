#include "ReportFixtures.h"

#include "platform/data/DatabaseError.h"
#include "platform/report/Evaluation.h"
#include "platform/report/FontRegistry.h"
#include "platform/report/ReportError.h"

#include <QFontMetricsF>
#include <QImage>
#include <QtTest>

using namespace report;

namespace {

constexpr double kTolerance = 0.05;

const TextRun* findText(const Page& page, const QString& text)
{
    for (const TextRun& run : page.texts)
        if (run.text == text)
            return &run;
    return nullptr;
}

QStringList bandTypes(const Page& page)
{
    static const char* names[] = {"Title", "PageHeader", "ColumnHeader", "Detail", "PageFooter"};
    QStringList out;
    for (const BandRun& band : page.bands) {
        const QString name = QLatin1String(names[int(band.type)]);
        if (name == QLatin1String("Detail") && !out.isEmpty() && out.last().startsWith(QLatin1String("Detail")))
            out.last() = QStringLiteral("Detail*%1").arg(out.last().mid(7).toInt() + 1);
        else
            out.append(name == QLatin1String("Detail") ? QStringLiteral("Detail*1") : name);
    }
    return out;
}

// Every text of the document in page order.
QStringList allTexts(const Document& document)
{
    QStringList out;
    for (const Page& page : document.pages)
        for (const TextRun& run : page.texts)
            out.append(run.text);
    return out;
}

} // namespace

// The engine's page model: positions, page breaks, band order, print events,
// stretching and splitting, need-data runs, expressions and texts.
class TestReportModel : public QObject {
    Q_OBJECT

private slots:
    void layoutPositions_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        // Margins 10 mm; header 10, title 15, column header 8, detail 6, footer 7 mm.
        QTest::newRow("page header, page 1") << 0 << "Kopf" << 10.0 << 12.0;
        QTest::newRow("title") << 0 << "Titelzeile" << 15.0 << 23.0;
        QTest::newRow("column header, page 1") << 0 << "Nummer" << 10.0 << 36.0;
        QTest::newRow("first record") << 0 << "Heft Nummer 1" << 35.0 << 43.0;
        QTest::newRow("second record") << 0 << "Heft Nummer 2" << 35.0 << 49.0;
        QTest::newRow("last record of page 1") << 0 << "Heft Nummer 39" << 35.0 << 271.0;
        QTest::newRow("footer aligned to the band") << 0 << "Seite 1" << 170.0 << 281.0;
        QTest::newRow("page header, page 2") << 1 << "Kopf" << 10.0 << 12.0;
        QTest::newRow("column header, page 2") << 1 << "Nummer" << 10.0 << 21.0;
        QTest::newRow("first record of page 2") << 1 << "Heft Nummer 40" << 35.0 << 28.0;
        QTest::newRow("footer of the last page") << 2 << "Seite 3" << 170.0 << 281.0;
    }
    void layoutPositions()
    {
        QFETCH(int, page);
        QFETCH(QString, text);
        QFETCH(double, left);
        QFETCH(double, top);
        auto ds = fixtures::issues(100);
        fixtures::ListLayout layout(ds.get());
        const auto document = layout.report.prepare();
        QCOMPARE(document->pageCount(), 3);
        const TextRun* run = findText(document->pages[size_t(page)], text);
        QVERIFY2(run, qPrintable(text));
        QVERIFY2(qAbs(run->left - left) <= kTolerance, qPrintable(QString::number(run->left)));
        QVERIFY2(qAbs(run->top - top) <= kTolerance, qPrintable(QString::number(run->top)));
    }

    void rightAlignedTextEndsAtItsBox()
    {
        auto ds = fixtures::issues(3);
        fixtures::ListLayout layout(ds.get());
        const auto document = layout.report.prepare();
        const TextRun* number = findText(document->pages[0], QStringLiteral("3"));
        QVERIFY(number);
        QVERIFY(qAbs(number->textLeft() + number->textWidth - 30.0) <= kTolerance);
        const TextRun* footer = findText(document->pages[0], QStringLiteral("Seite 1"));
        QVERIFY(qAbs(footer->textLeft() + footer->textWidth - 200.0) <= kTolerance);
    }

    void pageCounts_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("pages");
        QTest::newRow("empty") << 0 << 1;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("page 1 full") << 39 << 1;
        QTest::newRow("one more") << 40 << 2;
        QTest::newRow("page 2 full") << 81 << 2;
        QTest::newRow("third page") << 82 << 3;
    }
    void pageCounts()
    {
        QFETCH(int, records);
        QFETCH(int, pages);
        auto ds = fixtures::issues(records);
        fixtures::ListLayout layout(ds.get());
        const auto document = layout.report.prepare();
        QCOMPARE(document->pageCount(), pages);
        QVERIFY(ds->eof());
    }

    void bandOrderOnFirstMiddleAndLastPage()
    {
        auto ds = fixtures::issues(100);
        fixtures::ListLayout layout(ds.get());
        const auto document = layout.report.prepare();
        QCOMPARE(bandTypes(document->pages[0]),
                 QStringList({"PageHeader", "Title", "ColumnHeader", "Detail*39", "PageFooter"}));
        QCOMPARE(bandTypes(document->pages[1]), QStringList({"PageHeader", "ColumnHeader", "Detail*42", "PageFooter"}));
        QCOMPARE(bandTypes(document->pages[2]), QStringList({"PageHeader", "ColumnHeader", "Detail*19", "PageFooter"}));

        layout.report.setFirstPageHeader(false);
        layout.report.setLastPageFooter(false);
        const auto other = layout.report.prepare();
        QCOMPARE(bandTypes(other->pages[0]), QStringList({"Title", "ColumnHeader", "Detail*41", "PageFooter"}));
        QCOMPARE(bandTypes(other->pages.back()), QStringList({"PageHeader", "ColumnHeader", "Detail*17"}));
    }

    void emptyDataSet_data()
    {
        QTest::addColumn<bool>("printIfEmpty");
        QTest::addColumn<QStringList>("bands");
        QTest::newRow("print if empty") << true << QStringList({"PageHeader", "Title", "ColumnHeader", "PageFooter"});
        QTest::newRow("nothing") << false << QStringList();
    }
    void emptyDataSet()
    {
        QFETCH(bool, printIfEmpty);
        QFETCH(QStringList, bands);
        auto ds = fixtures::issues(0);
        fixtures::ListLayout layout(ds.get());
        layout.report.setPrintIfEmpty(printIfEmpty);
        const auto document = layout.report.prepare();
        QCOMPARE(document->pageCount(), bands.isEmpty() ? 0 : 1);
        if (!bands.isEmpty())
            QCOMPARE(bandTypes(document->pages[0]), bands);
    }

    void bandsEvaluatedOnce()
    {
        // Every seventh record stretches far enough to move to the next page.
        auto ds = fixtures::issues(60);
        fixtures::ListLayout layout(ds.get());
        Band& detail = *layout.report.band(BandType::Detail);
        Memo& memo = detail.add<Memo>();
        memo.setGeometry(120, 0, 60, 5);
        memo.setStretch(true);
        int bandEvents = 0;
        int itemEvents = 0;
        int footerEvents = 0;
        detail.beforePrint = [&](Band&, bool&) {
            ++bandEvents;
            const int nr = ds->fieldByName(QStringLiteral("NR")).asInteger();
            QStringList lines;
            for (int i = 0; i < (nr % 7 == 0 ? 20 : 1); ++i)
                lines.append(QStringLiteral("Notiz %1.%2").arg(nr).arg(i));
            memo.setLines(lines);
        };
        layout.number->onPrint = [&](TextItem&, QString&) { ++itemEvents; };
        layout.report.band(BandType::PageFooter)->beforePrint = [&](Band&, bool&) { ++footerEvents; };
        const auto document = layout.report.prepare();
        QCOMPARE(bandEvents, 60);
        QCOMPARE(itemEvents, 60);
        QCOMPARE(footerEvents, document->pageCount());
        const QStringList texts = allTexts(*document);
        for (int nr = 1; nr <= 60; ++nr)
            QCOMPARE(texts.count(QStringLiteral("Heft Nummer %1").arg(nr)), 1);
        QCOMPARE(texts.count(QStringLiteral("Notiz 56.19")), 1);
    }

    void stretchingMemoSplitsOverPages()
    {
        Report report;
        report.addBand(BandType::PageHeader, 10).add<Label>(QStringLiteral("Kopf")).setGeometry(0, 0, 30, 5);
        report.addBand(BandType::PageFooter, 7);
        Band& detail = report.addBand(BandType::Detail, 20);
        detail.add<Label>(QStringLiteral("Anfang")).setGeometry(0, 0, 40, 5);
        Memo& memo = detail.add<Memo>();
        memo.setGeometry(0, 5, 100, 10);
        memo.setStretch(true);
        QStringList lines;
        for (int i = 1; i <= 100; ++i)
            lines.append(QStringLiteral("Zeile %1").arg(i));
        memo.setLines(lines);
        const auto document = report.prepare();
        QCOMPARE(document->pageCount(), 2);

        const double lineHeight = FontRegistry::instance().lineSpacing(FontRegistry::instance().intern(report.font()));
        QStringList printed;
        for (const Page& page : document->pages)
            for (const TextRun& run : page.texts) {
                QVERIFY(run.top + run.height <= 280.0 + kTolerance);
                if (run.text.startsWith(QLatin1String("Zeile")))
                    printed.append(run.text);
            }
        QCOMPARE(printed, lines);
        // The rest continues right below the second page's header, line after line.
        const Page& second = document->pages[1];
        QCOMPARE(bandTypes(second), QStringList({"PageHeader", "Detail*1", "PageFooter"}));
        const TextRun* firstThere = nullptr;
        for (const TextRun& run : second.texts)
            if (run.text.startsWith(QLatin1String("Zeile"))) {
                firstThere = &run;
                break;
            }
        QVERIFY(firstThere);
        QVERIFY(qAbs(firstThere->top - 20.0) <= kTolerance);
        const TextRun* lastOnFirst = findText(document->pages[0], printed[printed.indexOf(firstThere->text) - 1]);
        QVERIFY(lastOnFirst->top + 2 * lineHeight > 280.0);
    }

    void stretchedBandTakesItsPageNumberAlong()
    {
        auto ds = fixtures::issues(40);
        fixtures::ListLayout layout(ds.get());
        Band& detail = *layout.report.band(BandType::Detail);
        detail.add<SysData>(SysDataKind::PageNumber, QStringLiteral("S.")).setGeometry(110, 0, 10, 5);
        Memo& memo = detail.add<Memo>();
        memo.setGeometry(150, 0, 30, 5);
        memo.setStretch(true);
        detail.beforePrint = [&](Band&, bool&) {
            const bool tall = ds->fieldByName(QStringLiteral("NR")).asInteger() == 30;
            memo.setLines(tall ? QStringList(30, QStringLiteral("lang")) : QStringList{QStringLiteral("kurz")});
        };
        const auto document = layout.report.prepare();
        QVERIFY(findText(document->pages[1], QStringLiteral("Heft Nummer 30")));
        const BandRun& moved = document->pages[1].bands[2];
        QCOMPARE(moved.type, BandType::Detail);
        QStringList texts;
        for (quint32 i = moved.firstText; i < moved.endText; ++i)
            texts.append(document->pages[1].texts[i].text);
        QVERIFY(texts.contains(QStringLiteral("S.2")));
        QVERIFY(findText(document->pages[0], QStringLiteral("S.1")));
    }

    void clippedTextStaysInItsBox()
    {
        Report report;
        Band& detail = report.addBand(BandType::Detail, 20);
        Memo& memo = detail.add<Memo>();
        memo.setGeometry(0, 0, 200, 10);
        memo.setLines({QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei"), QStringLiteral("vier")});
        Label& wide = detail.add<Label>(QStringLiteral("ein sehr langer Text in einem schmalen Feld"));
        wide.setGeometry(0, 12, 10, 5);
        const auto document = report.prepare();
        const Page& page = document->pages[0];
        // 10 mm hold two lines of 10 point text.
        QVERIFY(findText(page, QStringLiteral("zwei")));
        QVERIFY(!findText(page, QStringLiteral("drei")));
        QVERIFY(findText(page, wide.caption())->flags & Clipped);
        QVERIFY(!(findText(page, QStringLiteral("eins"))->flags & Clipped));
    }

    void needDataAndPrintEventsStepTheRecords()
    {
        // Five columns per band; each column's last item steps the dataset and
        // switches on the next column, as a picture gallery does.
        auto ds = fixtures::issues(7);
        Report report;
        Band& detail = report.addBand(BandType::Detail, 30);
        std::vector<std::vector<Item*>> columns(5);
        int column = 0;
        const auto enableColumn = [&](int c, bool on) {
            for (Item* item : columns[size_t(c)])
                item->setEnabled(on);
        };
        for (int k = 0; k < 5; ++k) {
            FieldText& number = detail.add<FieldText>(QStringLiteral("NR"));
            number.setDataSet(ds.get());
            number.setGeometry(2 + 35 * k, 0, 20, 5);
            Label& step = detail.add<Label>();
            step.setGeometry(2 + 35 * k, 6, 20, 5);
            step.onPrint = [&](TextItem&, QString&) {
                for (int c = 1; c < 5; ++c)
                    enableColumn(c, false);
                if (ds->eof())
                    return;
                ds->next();
                if (ds->eof())
                    return;
                column = (column + 1) % 5;
                if (column > 0)
                    enableColumn(column, true);
            };
            columns[size_t(k)] = {&number, &step};
        }
        report.beforePrint = [&](Report&, bool&) {
            ds->first();
            column = 0;
        };
        report.onNeedData = [&](Report&, bool& more) { more = !ds->eof(); };
        const auto document = report.prepare();
        const Page& page = document->pages[0];
        QCOMPARE(bandTypes(page), QStringList({"Detail*2"}));
        const auto numbers = [&](const BandRun& band) {
            QStringList out;
            for (quint32 i = band.firstText; i < band.endText; ++i)
                if (!page.texts[i].text.isEmpty())
                    out.append(page.texts[i].text);
            return out;
        };
        QCOMPARE(numbers(page.bands[0]), QStringList({"1", "2", "3", "4", "5"}));
        QCOMPARE(numbers(page.bands[1]), QStringList({"6", "7"}));
        QVERIFY(qAbs(findText(page, QStringLiteral("7"))->left - (10 + 37)) <= kTolerance);
    }

    void singleDetailWithoutData()
    {
        Report report;
        report.addBand(BandType::Detail, 10).add<Label>(QStringLiteral("einmal"));
        const auto document = report.prepare();
        QCOMPARE(allTexts(*document), QStringList{QStringLiteral("einmal")});
    }

    void suppressedBandsAndReports()
    {
        auto ds = fixtures::issues(6);
        fixtures::ListLayout layout(ds.get());
        layout.report.band(BandType::Detail)->beforePrint = [&](Band&, bool& print) {
            print = ds->fieldByName(QStringLiteral("NR")).asInteger() % 2 == 1;
        };
        const QStringList texts = allTexts(*layout.report.prepare());
        QVERIFY(texts.contains(QStringLiteral("Heft Nummer 5")));
        QVERIFY(!texts.contains(QStringLiteral("Heft Nummer 4")));

        layout.report.beforePrint = [](Report&, bool& print) { print = false; };
        QCOMPARE(layout.report.prepare()->pageCount(), 0);
    }

    void cancelKeepsThePagesSoFar()
    {
        auto ds = fixtures::issues(100);
        fixtures::ListLayout layout(ds.get());
        layout.report.band(BandType::Detail)->beforePrint = [&](Band&, bool&) {
            if (ds->fieldByName(QStringLiteral("NR")).asInteger() == 10)
                layout.report.cancel();
        };
        QList<int> progress;
        layout.report.onProgress = [&](Report&, int percent) { progress.append(percent); };
        const auto document = layout.report.prepare();
        QVERIFY(document->cancelled);
        const QStringList texts = allTexts(*document);
        QVERIFY(texts.contains(QStringLiteral("Heft Nummer 10")));
        QVERIFY(!texts.contains(QStringLiteral("Heft Nummer 11")));
        QVERIFY(texts.contains(QStringLiteral("Seite 1")));
        QCOMPARE(progress.last(), 10);
        QVERIFY(layout.report.isIdle());
    }

    void expressions_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("printed");
        QTest::newRow("literal") << "'Seite'" << "Seite";
        QTest::newRow("joined with the page number") << "'Page' + ' ' + PAGENUMBER" << "Page 1";
        QTest::newRow("field in brackets") << "[TITEL]" << "Heft Nummer 1";
        QTest::newRow("bare field") << "NR" << "1";
        QTest::newRow("table and field") << "TblHefte.TITEL" << "Heft Nummer 1";
        QTest::newRow("quote in a literal") << "'it''s'" << "it's";
        QTest::newRow("number") << "'Nr. ' + 12" << "Nr. 12";
        QTest::newRow("date") << "DATE" << QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        QTest::newRow("empty") << "" << "";
    }
    void expressions()
    {
        QFETCH(QString, expression);
        QFETCH(QString, printed);
        auto ds = fixtures::issues(1);
        Report report;
        report.setDataSet(ds.get());
        Expr& expr = report.addBand(BandType::Detail, 10).add<Expr>(expression);
        expr.setGeometry(0, 0, 100, 5);
        const auto document = report.prepare();
        QCOMPARE(document->pages[0].texts.at(0).text, printed);
        QCOMPARE(expr.printedText(), printed);
    }

    void expressionErrors_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::newRow("open literal") << "'Seite";
        QTest::newRow("open bracket") << "[TITEL";
        QTest::newRow("dangling plus") << "'a' +";
        QTest::newRow("missing plus") << "'a' 'b'";
        QTest::newRow("table without field") << "Tbl.";
        QTest::newRow("stray sign") << "#";
    }
    void expressionErrors()
    {
        QFETCH(QString, expression);
        try {
            Expr expr(expression);
            QFAIL("no error");
        } catch (const ReportError& e) {
            QCOMPARE(e.message(), QStringLiteral("Ungültiger Ausdruck: ") + expression);
        }
    }

    void unknownFieldInAnExpression()
    {
        auto ds = fixtures::issues(1);
        Report report;
        report.setDataSet(ds.get());
        report.addBand(BandType::Detail, 10).add<Expr>(QStringLiteral("[NOPE]"));
        QVERIFY_THROWS_EXCEPTION(data::DatabaseError, report.prepare());
        QVERIFY(report.isIdle());
    }

    void tableFieldReadsTheBoundDataSet()
    {
        // The table name in front of a field does not pick another dataset: the report's bound one is read.
        auto bound = fixtures::issues(2);
        data::MemDataSet other;
        other.addFieldDef(QStringLiteral("TITEL"), data::FieldType::String, 20);
        other.setRows({{QStringLiteral("falsch")}});
        other.open();
        Report report;
        report.setDataSet(bound.get());
        report.addBand(BandType::Detail, 6).add<Expr>(QStringLiteral("TblHefte.TITEL")).setGeometry(0, 0, 60, 5);
        QCOMPARE(allTexts(*report.prepare()), QStringList({"Heft Nummer 1", "Heft Nummer 2"}));
    }

    void bindItemsGivesTheItemsAnotherDataSet()
    {
        // The report's own dataset still drives the records; the items read the other one.
        auto records = fixtures::issues(2);
        data::MemDataSet other;
        other.addFieldDef(QStringLiteral("TITEL"), data::FieldType::String, 20);
        other.setRows({{QStringLiteral("Baum")}});
        other.open();
        Report report;
        report.setDataSet(records.get());
        Band& detail = report.addBand(BandType::Detail, 6);
        detail.add<FieldText>(QStringLiteral("TITEL")).setGeometry(0, 0, 40, 5);
        detail.add<Expr>(QStringLiteral("'<' + [TITEL] + '>'")).setGeometry(50, 0, 40, 5);
        report.bindItems(&other);
        QCOMPARE(report.dataSet(), records.get());
        QCOMPARE(allTexts(*report.prepare()), QStringList({"Baum", "<Baum>", "Baum", "<Baum>"}));
    }

    void fontsInPixelsAreLayoutPixels()
    {
        QFont font = reportFont(QStringLiteral("Arial"), 10);
        font.setPixelSize(13);
        const int id = FontRegistry::instance().intern(font);
        QCOMPARE(FontRegistry::instance().font(id).pointSizeF(), 9.75);
    }

    void fieldTexts()
    {
        auto ds = fixtures::issues(1);
        Report report;
        report.setDataSet(ds.get());
        Band& detail = report.addBand(BandType::Detail, 10);
        detail.add<FieldText>(QStringLiteral("PREIS")).setDisplayMask(QStringLiteral("#,##0.00"));
        detail.add<FieldText>(QStringLiteral("PREIS"));
        detail.add<FieldText>(QStringLiteral("FEHLT"));
        QCOMPARE(allTexts(*report.prepare()), QStringList({"1.000,25", "1000,25", ""}));
    }

    void autoSizeAndAlignment_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("toBand");
        QTest::addColumn<double>("edge"); // the edge that must stay, band coordinates + 10 mm margin
        QTest::newRow("left keeps its left edge") << int(TextAlign::Left) << false << 60.0;
        QTest::newRow("right keeps its right edge") << int(TextAlign::Right) << false << 110.0;
        QTest::newRow("centre keeps its centre") << int(TextAlign::Center) << false << 85.0;
        QTest::newRow("right at the band's edge") << int(TextAlign::Right) << true << 200.0;
        QTest::newRow("left at the band's edge") << int(TextAlign::Left) << true << 10.0;
        QTest::newRow("centred on the band") << int(TextAlign::Center) << true << 105.0;
    }
    void autoSizeAndAlignment()
    {
        QFETCH(int, alignment);
        QFETCH(bool, toBand);
        QFETCH(double, edge);
        Report report;
        Label& label = report.addBand(BandType::Detail, 10).add<Label>(QStringLiteral("Seite : 12"));
        label.setGeometry(50, 0, 50, 5);
        label.setAutoSize(true);
        label.setAlignment(TextAlign(alignment));
        label.setAlignToBand(toBand);
        const auto document = report.prepare();
        const TextRun& run = document->pages[0].texts.at(0);
        QVERIFY(qAbs(run.width - run.textWidth) <= 1e-4);
        const double kept = alignment == int(TextAlign::Left)    ? run.left
                            : alignment == int(TextAlign::Right) ? run.left + run.width
                                                                 : run.left + run.width / 2;
        QVERIFY2(qAbs(kept - edge) <= kTolerance, qPrintable(QString::number(kept)));
    }

    void linesAndBackgrounds()
    {
        Report report;
        Band& detail = report.addBand(BandType::Detail, 20);
        detail.setColour(QColor(220, 230, 255));
        detail.setLineBelow(true);
        Label& framed = detail.add<Label>(QStringLiteral("Rahmen"));
        framed.setGeometry(5, 2, 30, 6);
        framed.setFrame(FrameLines::all());
        framed.setColour(Qt::yellow);
        detail.add<Shape>(ShapeKind::HorizontalLine).setGeometry(40, 4, 50, 2);
        detail.add<Shape>(ShapeKind::VerticalLine).setGeometry(100, 0, 2, 20);
        const auto document = report.prepare();
        const Page& page = document->pages[0];
        // The band's colour, then the label's background.
        QCOMPARE(page.fills.size(), size_t(2));
        QCOMPARE(QRectF(page.fills[0].left, page.fills[0].top, page.fills[0].width, page.fills[0].height), QRectF(10, 10, 190, 20));
        QCOMPARE(QRectF(page.fills[1].left, page.fills[1].top, page.fills[1].width, page.fills[1].height), QRectF(15, 12, 30, 6));
        QList<QLineF> lines;
        for (const LineRun& l : page.lines)
            lines.append(QLineF(l.x1, l.y1, l.x2, l.y2));
        QCOMPARE(lines, QList<QLineF>({QLineF(15, 12, 45, 12), QLineF(15, 18, 45, 18), QLineF(15, 12, 15, 18), QLineF(45, 12, 45, 18),
                                       QLineF(50, 15, 100, 15), QLineF(111, 10, 111, 30), QLineF(10, 30, 200, 30)}));
    }

    void itemsBeyondThePage()
    {
        Report report;
        Band& detail = report.addBand(BandType::Detail, 10);
        detail.add<Label>(QStringLiteral("drinnen")).setGeometry(150, 0, 30, 5);
        detail.add<Label>(QStringLiteral("draussen")).setGeometry(200, 0, 30, 5);
        const auto document = report.prepare();
        const Page& page = document->pages[0];
        QVERIFY(!findText(page, QStringLiteral("drinnen"))->isOffPage());
        QVERIFY(findText(page, QStringLiteral("draussen"))->isOffPage());
    }

    void wordWrap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::newRow("words") << "Ein Heft mit einer langen Geschichte über den Helden und seine Freunde" << 30.0;
        QTest::newRow("one long word") << "Donaudampfschifffahrtsgesellschaftskapitän" << 15.0;
        QTest::newRow("line breaks") << "erste Zeile\r\nzweite Zeile\rdritte\nvierte" << 100.0;
    }
    void wordWrap()
    {
        QFETCH(QString, text);
        QFETCH(double, width);
        const int font = FontRegistry::instance().intern(reportFont(QStringLiteral("Arial"), 10));
        const QStringList lines = breakLines(text, font, width);
        QVERIFY(lines.size() > 1);
        for (const QString& line : lines)
            QVERIFY2(FontRegistry::instance().width(font, line) <= width + 1e-6, qPrintable(line));
        QString joined = text;
        joined.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        QCOMPARE(lines.join(QLatin1Char(' ')).remove(QLatin1Char(' ')), joined.remove(QLatin1Char(' ')));
    }

    void widthsAgreeWithQt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::newRow("plain") << "Heftarchiv – Übersicht 1.234,56 €" << false;
        QTest::newRow("pairs that kern") << "AVAV To Wa fi fl" << true;
        QTest::newRow("combining accent") << "Cafe\u0301" << false;
    }
    void widthsAgreeWithQt()
    {
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFont font = reportFont(QStringLiteral("Arial"), 8, bold);
        const FontMetrics metrics(font);
        QImage device(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(int(std::lround(kReferenceDpi / 0.0254)));
        device.setDotsPerMeterY(int(std::lround(kReferenceDpi / 0.0254)));
        font.setKerning(false);
        font.setHintingPreference(QFont::PreferNoHinting);
        const double qt = QFontMetricsF(font, &device).horizontalAdvance(text) * kMmPerInch / kReferenceDpi;
        QVERIFY2(qAbs(metrics.width(text) - qt) < 0.005, qPrintable(QStringLiteral("%1 %2").arg(metrics.width(text)).arg(qt)));
        QCOMPARE(QFontInfo(FontRegistry::instance().font(metrics.id())).family(), QStringLiteral("Liberation Sans"));
    }
};

QTEST_MAIN(TestReportModel)
#include "tst_model.moc"
