#include "platform/data/DatabaseError.h"
#include "platform/data/MemDataSet.h"
#include "platform/report/FontRegistry.h"
#include "platform/report/Preview.h"
#include "platform/report/PreviewWindow.h"
#include "views/report/DataSetBuilder.h"
#include "views/report/PreviewDataSet.h"

#include <QtTest>

using namespace report;

namespace {

constexpr double kTolerance = 0.05;
const ListPrintPauses kNoPauses{0, 0};

struct Column {
    QString name;
    data::FieldType type;
    int displayWidth;
};

std::unique_ptr<data::MemDataSet> dataSetOf(const QList<Column>& columns, int rows = 3)
{
    auto ds = std::make_unique<data::MemDataSet>();
    for (const Column& c : columns) {
        data::Field& field = ds->addFieldDef(c.name, c.type, c.type == data::FieldType::String ? std::max(c.displayWidth, 20) : 0);
        field.setDisplayWidth(c.displayWidth);
    }
    QList<QVariantList> values;
    for (int r = 1; r <= rows; ++r) {
        QVariantList row;
        for (const Column& c : columns)
            row.append(c.type == data::FieldType::String ? QVariant(QStringLiteral("%1-%2").arg(c.name).arg(r)) : QVariant(r));
        values.append(row);
    }
    ds->setRows(values);
    ds->open();
    return ds;
}

double xWidth(int characters)
{
    QFont bold = reportFont(QStringLiteral("Arial"), 8, true);
    return FontMetrics(bold).width(QString(characters, QLatin1Char('X')));
}

// The texts of one band type on a page.
QStringList textsOf(const Page& page, BandType type)
{
    QStringList out;
    for (const BandRun& band : page.bands)
        if (band.type == type)
            for (quint32 i = band.firstText; i < band.endText; ++i)
                if (!page.texts[i].text.isEmpty())
                    out.append(page.texts[i].text);
    return out;
}

const TextRun* findText(const Page& page, const QString& text)
{
    for (const TextRun& run : page.texts)
        if (run.text == text)
            return &run;
    return nullptr;
}

std::shared_ptr<const Document> listOf(data::DataSet& ds, int maxWidth, const QString& caption = QStringLiteral("HEFTE"))
{
    PreviewCapture capture;
    PreviewDataSet(nullptr, &ds, maxWidth, caption, true, kNoPauses);
    return capture.last();
}

} // namespace

// The list report of any open dataset and the routine that previews it.
class TestListReport : public QObject {
    Q_OBJECT

private slots:
    void fieldTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("listed");
        QTest::newRow("string") << int(data::FieldType::String) << true << true;
        QTest::newRow("fixed char") << int(data::FieldType::FixedChar) << true << true;
        QTest::newRow("small integer") << int(data::FieldType::SmallInt) << true << true;
        QTest::newRow("integer") << int(data::FieldType::Integer) << true << true;
        QTest::newRow("float") << int(data::FieldType::Float) << true << true;
        QTest::newRow("date and time") << int(data::FieldType::DateTime) << true << true;
        QTest::newRow("blob") << int(data::FieldType::Blob) << true << false;
        QTest::newRow("memo") << int(data::FieldType::Memo) << true << false;
        QTest::newRow("hidden string") << int(data::FieldType::String) << false << false;
    }
    void fieldTypes()
    {
        QFETCH(int, type);
        QFETCH(bool, visible);
        QFETCH(bool, listed);
        data::MemDataSet ds;
        ds.addFieldDef(QStringLiteral("NR"), data::FieldType::Integer);
        ds.addFieldDef(QStringLiteral("PROBE"), data::FieldType(type), 8).setVisible(visible);
        ds.open();
        const auto document = listOf(ds, 10);
        const QStringList header = textsOf(document->pages[0], BandType::ColumnHeader);
        QCOMPARE(header, listed ? QStringList({"NR", "PROBE"}) : QStringList({"NR"}));
    }

    void columnWidths_data()
    {
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<int>("displayWidth");
        QTest::addColumn<int>("characters");
        QTest::newRow("capped") << 10 << 60 << 10;
        QTest::newRow("narrower than the cap") << 10 << 4 << 4;
        QTest::newRow("at the cap") << 10 << 10 << 10;
        QTest::newRow("no cap") << 0 << 30 << 30;
        QTest::newRow("negative: no cap") << -1 << 12 << 12;
    }
    void columnWidths()
    {
        QFETCH(int, maxWidth);
        QFETCH(int, displayWidth);
        QFETCH(int, characters);
        auto ds = dataSetOf({{QStringLiteral("ERSTE"), data::FieldType::String, displayWidth},
                             {QStringLiteral("ZWEITE"), data::FieldType::Integer, 4}});
        const auto document = listOf(*ds, maxWidth);
        const Page& page = document->pages[0];
        const TextRun* first = findText(page, QStringLiteral("ERSTE"));
        const TextRun* second = findText(page, QStringLiteral("ZWEITE"));
        // Columns start 1 layout pixel into the band and stand 10 pixels apart; the page's left margin is 15 mm.
        QVERIFY(qAbs(first->left - (15 + pixelsToMm(1))) <= kTolerance);
        QVERIFY(qAbs(first->width - xWidth(characters)) <= kTolerance);
        QVERIFY(qAbs(second->left - (first->left + first->width + pixelsToMm(10))) <= kTolerance);
        QVERIFY(qAbs(second->width - xWidth(4)) <= kTolerance);
        // The values stand under their headers.
        const TextRun* value = findText(page, QStringLiteral("ERSTE-1"));
        QVERIFY(qAbs(value->left - first->left) <= kTolerance);
        QVERIFY(qAbs(value->width - first->width) <= kTolerance);
    }

    void rowsAndBands()
    {
        auto ds = dataSetOf({{QStringLiteral("NAME"), data::FieldType::String, 20}}, 40);
        const auto document = listOf(*ds, 10);
        QCOMPARE(document->orientation, QPageLayout::Portrait);
        QCOMPARE(document->margins.left, 15.0);
        QCOMPARE(document->margins.right, 5.0);
        QCOMPARE(document->margins.bottom, 15.0);
        const Page& page = document->pages[0];
        const double rows = findText(page, QStringLiteral("NAME-2"))->top - findText(page, QStringLiteral("NAME-1"))->top;
        QVERIFY(qAbs(rows - pixelsToMm(40)) <= kTolerance);
        QVERIFY(findText(page, QStringLiteral("NAME"))->height > 0);
        // The header's line below the label.
        bool line = false;
        for (const LineRun& l : page.lines)
            line = line || qAbs(l.y1 - (findText(page, QStringLiteral("NAME"))->top + pixelsToMm(27))) <= kTolerance;
        QVERIFY(line);
        QCOMPARE(document->pageCount(), 2);
        QCOMPARE(textsOf(document->pages[1], BandType::ColumnHeader), QStringList{"NAME"});
    }

    void landscapeWhenAColumnDoesNotFitPortrait()
    {
        QList<Column> columns;
        for (int i = 1; i <= 9; ++i)
            columns.append({QStringLiteral("F%1").arg(i), data::FieldType::String, 10});
        auto ds = dataSetOf(columns);
        const auto document = listOf(*ds, 10);
        QCOMPARE(document->orientation, QPageLayout::Landscape);
        QCOMPARE(textsOf(document->pages[0], BandType::ColumnHeader).size(), 9);
        QVERIFY(qAbs(document->paperSize().width() - 297) < 0.1);
    }

    void columnLeftOutWhenItFitsNeither()
    {
        auto ds = dataSetOf({{QStringLiteral("BREIT"), data::FieldType::String, 80},
                             {QStringLiteral("ZU_BREIT"), data::FieldType::String, 80},
                             {QStringLiteral("SCHMAL"), data::FieldType::SmallInt, 6}});
        const auto document = listOf(*ds, 0);
        QCOMPARE(document->orientation, QPageLayout::Landscape);
        const Page& page = document->pages[0];
        QCOMPARE(textsOf(page, BandType::ColumnHeader), QStringList({"BREIT", "SCHMAL"}));
        QVERIFY(!findText(page, QStringLiteral("ZU_BREIT-1")));
        // The narrower field took the place of the one left out.
        const TextRun* wide = findText(page, QStringLiteral("BREIT"));
        QVERIFY(qAbs(findText(page, QStringLiteral("SCHMAL"))->left - (wide->left + wide->width + pixelsToMm(10))) <= kTolerance);
    }

    void numberTexts()
    {
        data::MemDataSet ds;
        ds.addFieldDef(QStringLiteral("WERT"), data::FieldType::Float);
        auto& price = static_cast<data::FloatField&>(ds.addFieldDef(QStringLiteral("PREIS"), data::FieldType::Float));
        price.setCurrency(true);
        ds.addFieldDef(QStringLiteral("ANZAHL"), data::FieldType::Integer);
        ds.setRows({{1234.5, 1234.5, 7}});
        ds.open();
        const auto document = listOf(ds, 10);
        const Page& page = document->pages[0];
        QCOMPARE(textsOf(page, BandType::Detail), QStringList({"1.234,50", "1.234,50 €", "7"}));
        const TextRun* count = findText(page, QStringLiteral("7"));
        QCOMPARE(count->align, TextAlign::Right);
    }

    void titles_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("heightFactor");
        QTest::newRow("table name") << "SERIEN" << "Vorschau - SERIEN" << QStringList{"SERIEN"} << 1;
        QTest::newRow("two lines") << "Liste\rzweite Zeile" << "Vorschau - Liste" << QStringList({"Liste", "zweite Zeile"}) << 2;
        QTest::newRow("none") << "" << "Vorschau" << QStringList() << 1;
    }
    void titles()
    {
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(QStringList, lines);
        QFETCH(int, heightFactor);
        auto ds = dataSetOf({{QStringLiteral("NAME"), data::FieldType::String, 20}});
        const auto document = listOf(*ds, 10, caption);
        QCOMPARE(document->title, title);
        const Page& page = document->pages[0];
        QCOMPARE(textsOf(page, BandType::Title), lines);
        for (const BandRun& band : page.bands)
            if (band.type == BandType::Title)
                QVERIFY(qAbs(band.height - heightFactor * kDefaultBandHeight) <= kTolerance);
        // Centred on the band.
        if (!lines.isEmpty()) {
            const TextRun* first = findText(page, lines.first());
            QVERIFY(qAbs(first->textLeft() + first->textWidth / 2 - (15 + 190 / 2.0)) <= kTolerance);
        }
    }

    void footer()
    {
        auto ds = dataSetOf({{QStringLiteral("NAME"), data::FieldType::String, 20}});
        const auto document = listOf(*ds, 10);
        const Page& page = document->pages[0];
        const QStringList texts = textsOf(page, BandType::PageFooter);
        QCOMPARE(texts.size(), 3);
        const TextRun* pageWord = findText(page, QStringLiteral("Page 1"));
        QVERIFY(qAbs(pageWord->textLeft() + pageWord->textWidth - 205) <= kTolerance);
        const TextRun* printed = findText(page, texts.at(1));
        QVERIFY(QDateTime::fromString(printed->text, QStringLiteral("dd.MM.yyyy hh:mm:ss")).isValid());
        QVERIFY(qAbs(printed->left - 15) <= kTolerance);
        QVERIFY(FontRegistry::instance().font(printed->font).bold());
        const TextRun* number = findText(page, QStringLiteral("Seite : 1"));
        QVERIFY(number);
        QCOMPARE(number->align, TextAlign::Right);
        QVERIFY(number->left > printed->left + printed->width);
    }

    void noListableField()
    {
        data::MemDataSet ds;
        ds.addFieldDef(QStringLiteral("BILD"), data::FieldType::Blob);
        ds.addFieldDef(QStringLiteral("TEXT"), data::FieldType::Memo);
        ds.setRows({{QByteArray("x"), QStringLiteral("y")}});
        ds.open();
        const auto document = listOf(ds, 10, QStringLiteral("LEER"));
        const Page& page = document->pages[0];
        QCOMPARE(textsOf(page, BandType::Title), QStringList{"LEER"});
        QVERIFY(textsOf(page, BandType::ColumnHeader).isEmpty());
        QVERIFY(textsOf(page, BandType::Detail).isEmpty());
        QCOMPARE(textsOf(page, BandType::PageFooter).size(), 3);
    }

    void closedDataSetRaisesBeforeAnything()
    {
        auto ds = dataSetOf({{QStringLiteral("NAME"), data::FieldType::String, 20}});
        ds->close();
        PreviewCapture capture;
        try {
            PreviewDataSet(nullptr, ds.get(), 10, QStringLiteral("HEFTE"), true, kNoPauses);
            QFAIL("no error");
        } catch (const data::DatabaseError& e) {
            QCOMPARE(e.message(), QStringLiteral("Operation bei geschlossener Datenmenge nicht ausführbar"));
        }
        QVERIFY(capture.documents().isEmpty());
        QVERIFY(!ds->controlsDisabled());
        // Without a dataset nothing happens.
        PreviewDataSet(nullptr, nullptr, 10, QStringLiteral("HEFTE"), true, kNoPauses);
        QVERIFY(capture.documents().isEmpty());
    }

    void previewRun()
    {
        auto ds = dataSetOf({{QStringLiteral("NAME"), data::FieldType::String, 20}});
        ds->first();
        ds->edit();
        ds->fieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("geändert"));
        PreviewWindow open(std::make_shared<Document>());
        open.show();
        PreviewCapture capture;
        bool disabledWhileShown = false;
        capture.whileShown = [&](const Document&) { disabledWhileShown = ds->controlsDisabled(); };
        QObject owner;
        PreviewDataSet(&owner, ds.get(), 10, QStringLiteral("HEFTE"), false, kNoPauses);
        QVERIFY(!open.isVisible());
        QCOMPARE(capture.modalFlags(), QList<bool>{false});
        QVERIFY(disabledWhileShown);
        QVERIFY(!ds->controlsDisabled());
        QCOMPARE(ds->state(), data::DataSetState::Browse);
        QVERIFY(textsOf(capture.last()->pages[0], BandType::Detail).contains(QStringLiteral("geändert")));
        // The builder and its report were freed with the preview.
        QVERIFY(owner.findChildren<QObject*>().isEmpty());
    }

    void builderOnItsOwn()
    {
        auto ds = dataSetOf({{QStringLiteral("NAME"), data::FieldType::String, 20}});
        QObject owner;
        TQRDataSetBuilder builder(&owner, 0);
        builder.setActive(true);
        QVERIFY(!builder.isActive()); // nothing to build without a dataset
        builder.setDataSet(ds.get());
        builder.setActive(true);
        QVERIFY(builder.isActive());
        QCOMPARE(builder.report()->parent(), &owner);
        QCOMPARE(builder.font().pointSizeF(), 8.0);
        builder.setActive(false);
        QVERIFY(!builder.report());
    }
};

QTEST_MAIN(TestListReport)
#include "tst_listreport.moc"
