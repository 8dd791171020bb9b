// The cover gallery: five covers a row driven by its need-data handler and
// the print events of the number texts, its dates and its progress.

#include "ReportTestSupport.h"
#include "StatistikCollection.h"

#include "core/connection/ConnectionFactory.h"
#include "platform/data/Connection.h"
#include "platform/data/MemDataSet.h"
#include "platform/data/Query.h"
#include "platform/report/Export.h"
#include "platform/report/Preview.h"
#include "platform/widgets/ApplicationObject.h"
#include "tests/support/RecordingExceptionHandler.h"
#include "tests/views/picture/PictureFixtures.h"
#include "views/reports/MonthYear.h"
#include "views/reports/QRDBMImage.h"
#include "views/reports/QuickReportHefteBilder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace report;

namespace {

constexpr double kTolerance = 0.01;
constexpr double kMargin = 10.0;
const double kTextLeft[] = {2.1, 36.8, 71.2, 105.3, 139.7};
const double kPictureLeft[] = {2.1, 36.5, 70.9, 105.0, 139.4};

// Issues "Nr 1" .. "Nr n", published a month apart from January 1999, each with a cover.
std::unique_ptr<data::MemDataSet> issues(int count, bool covers = true)
{
    auto ds = std::make_unique<data::MemDataSet>();
    ds->addFieldDef(QStringLiteral("NRBEZ"), data::FieldType::String, 12);
    ds->addFieldDef(QStringLiteral("ERSCHEINUNGSDATUM"), data::FieldType::DateTime);
    ds->addFieldDef(QStringLiteral("BILD"), data::FieldType::Blob);
    const QByteArray cover = fixtures::jpeg(QSize(40, 60));
    QList<QVariantList> rows;
    for (int i = 1; i <= count; ++i)
        rows.append({QStringLiteral("Nr %1").arg(i), QDateTime(QDate(1999, 1, 15).addMonths(i - 1), QTime(0, 0)),
                     covers ? QVariant(cover) : QVariant()});
    ds->setRows(rows);
    ds->open();
    return ds;
}

// The column a text stands in, by its left edge; -1 for none.
int columnAt(double left)
{
    for (int k = 0; k < 5; ++k)
        if (std::abs(left - kMargin - kTextLeft[k]) < kTolerance)
            return k;
    return -1;
}

// Per detail band, the issue numbers in the order of the columns they stand in.
QList<QStringList> numbersPerBand(const Document &document)
{
    QList<QStringList> bands;
    for (const auto &[page, band] : reporttest::bandsOf(document, BandType::Detail)) {
        QStringList numbers(5);
        for (quint32 i = band->firstText; i < band->endText; ++i) {
            const TextRun &run = page->texts[i];
            if (!run.text.startsWith(QLatin1String("Nr ")))
                continue;
            const int column = columnAt(run.left);
            if (column < 0 || !numbers[column].isEmpty())
                return {{QStringLiteral("misplaced %1").arg(run.text)}};
            numbers[column] = run.text;
        }
        while (!numbers.isEmpty() && numbers.last().isEmpty())
            numbers.removeLast();
        bands.append(numbers);
    }
    return bands;
}

QList<QStringList> expectedBands(int count)
{
    QList<QStringList> bands;
    for (int i = 1; i <= count; ++i) {
        if ((i - 1) % 5 == 0)
            bands.append(QStringList());
        bands.last().append(QStringLiteral("Nr %1").arg(i));
    }
    return bands;
}

std::shared_ptr<const Document> run(data::DataSet &ds, TQuickReportHefteBilder &gallery)
{
    gallery.SetDataSet(&ds);
    return gallery.QuickRepPictures.prepare();
}

} // namespace

class TestGallery : public QObject
{
    Q_OBJECT

    ui::ApplicationObject m_app{QStringLiteral("Heftarchiv")};
    testsupport::RecordingExceptionHandler m_errors;

private slots:
    void initTestCase() { m_app.installExceptionHandler(&m_errors); }
    void init() { m_errors.messages.clear(); }

    void fiveIssuesToABand_data()
    {
        QTest::addColumn<int>("count");
        for (int count : {0, 1, 5, 6, 7, 10})
            QTest::addRow("%d issues", count) << count;
    }

    void fiveIssuesToABand()
    {
        QFETCH(int, count);
        auto ds = issues(count);
        TQuickReportHefteBilder gallery;
        const std::shared_ptr<const Document> document = run(*ds, gallery);
        // One band per five issues, no empty band after the last.
        QCOMPARE(numbersPerBand(*document), expectedBands(count));
        // A cover and a date for every issue, nothing for the empty columns.
        int pictures = 0;
        int dates = 0;
        for (const Page &page : document->pages) {
            for (const PictureRun &picture : page.pictures)
                pictures += picture.source ? 1 : 0;
            for (const TextRun &text : page.texts)
                dates += text.text.contains(QLatin1String(".19")) ? 1 : 0;
        }
        QCOMPARE(pictures, count);
        QCOMPARE(dates, count);
        QCOMPARE(gallery.QuickRepPictures.progress(), count > 0 ? 100 : 0);
        QVERIFY(ds->eof() || count == 0);
    }

    void emptySetPrintsThePageHeaderAlone()
    {
        auto ds = issues(0);
        TQuickReportHefteBilder gallery;
        const std::shared_ptr<const Document> document = run(*ds, gallery);
        QCOMPARE(document->pageCount(), 1);
        QVERIFY(reporttest::bandsOf(*document, BandType::Detail).empty());
        const auto headers = reporttest::bandsOf(*document, BandType::PageHeader);
        QCOMPARE(headers.size(), size_t(1));
        QCOMPARE(reporttest::textsOf(*headers[0].first, *headers[0].second), QStringList{QStringLiteral("Bilder ( Hefte )")});
    }

    void layoutOfABand()
    {
        auto ds = issues(5);
        TQuickReportHefteBilder gallery;
        const std::shared_ptr<const Document> document = run(*ds, gallery);
        QCOMPARE(document->title, QStringLiteral("BilderHefte (Skarb) "));
        QCOMPARE(document->pageSize.id(), QPageSize::A4);
        const auto bands = reporttest::bandsOf(*document, BandType::Detail);
        QCOMPARE(bands.size(), size_t(1));
        const Page &page = *bands[0].first;
        const double top = bands[0].second->top;
        QCOMPARE(bands[0].second->height, 63.5f);
        QCOMPARE(page.pictures.size(), size_t(5));
        for (int k = 0; k < 5; ++k) {
            const PictureRun &picture = page.pictures[size_t(k)];
            QVERIFY(std::abs(picture.left - kMargin - kPictureLeft[k]) < kTolerance);
            QVERIFY(std::abs(picture.top - top - 4.2) < kTolerance);
            QVERIFY(std::abs(picture.width - 32.0) < kTolerance);
            QVERIFY(std::abs(picture.height - 48.9) < kTolerance);
            QVERIFY(picture.stretch);
            const TextRun *date = reporttest::findText(page, *bands[0].second,
                                                       QDate(1999, 1 + k, 15).toString(QStringLiteral("dd.MM.yyyy")));
            QVERIFY(date);
            QVERIFY(std::abs(date->left - kMargin - kTextLeft[k]) < kTolerance);
            QVERIFY(std::abs(date->top - top - 53.4) < kTolerance);
            const TextRun *number = reporttest::findText(page, *bands[0].second, QStringLiteral("Nr %1").arg(k + 1));
            QVERIFY(std::abs(number->top - top - 58.2) < kTolerance);
        }
    }

    void cancelStopsTheStepping()
    {
        auto ds = issues(30);
        TQuickReportHefteBilder gallery;
        int recordAtCancel = -1;
        gallery.QuickRepPictures.onProgress = [&](Report &report, int percent) {
            if (percent >= 30 && recordAtCancel < 0) {
                report.cancel();
                recordAtCancel = ds->recNo();
            }
        };
        const std::shared_ptr<const Document> document = run(*ds, gallery);
        QVERIFY(document->cancelled);
        QVERIFY(recordAtCancel > 1);
        // Not one record further than where the cancel came.
        QCOMPARE(ds->recNo(), recordAtCancel);
        QVERIFY(numbersPerBand(*document).size() < 6);
    }

    void progressRunsToTheEnd()
    {
        auto ds = issues(10);
        TQuickReportHefteBilder gallery;
        QList<int> steps;
        gallery.QuickRepPictures.onProgress = [&](Report &, int percent) { steps.append(percent); };
        run(*ds, gallery);
        QCOMPARE(gallery.total(), 10);
        QVERIFY(!steps.isEmpty());
        QCOMPARE(steps.last(), 100);
        QVERIFY(std::is_sorted(steps.begin(), steps.end()));
    }

    void monthYear_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("January 1999") << QDateTime(QDate(1999, 1, 15), QTime(0, 0)) << QStringLiteral("Januar 99");
        QTest::newRow("March 2000") << QDateTime(QDate(2000, 3, 1), QTime(12, 30)) << QStringLiteral("März 00");
        QTest::newRow("December 2009") << QDateTime(QDate(2009, 12, 31), QTime(0, 0)) << QStringLiteral("Dezember 09");
        QTest::newRow("no date") << QDateTime() << QString();
    }

    void monthYear()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, text);
        QCOMPARE(FormatMonthYear(date), text);
    }

    void treeViewQueryPrintsMonthAndYear()
    {
        StatistikCollection collection;
        std::unique_ptr<data::SqlConnection> connection = CreateIBSQLConnection(
            collection.path(), QStringLiteral("SYSDBA"), testsupport::kEmbeddedPassword, QStringLiteral("TREE"), false);
        data::Query query;
        query.setConnection(connection.get());
        query.setSql(QStringLiteral("SELECT NRBEZ, ERSCHEINUNGSDATUM, BILD FROM HEFTE WHERE OWNER = '0001' ORDER BY HEFTNR"));
        query.open();
        TQuickReportHefteBilder gallery;
        const std::shared_ptr<const Document> document = run(query, gallery);
        QVERIFY(gallery.monthYearDates());
        QCOMPARE(gallery.total(), 4);
        // The issues appear a month apart from May 1975.
        for (const QString &text : {QStringLiteral("Mai 75"), QStringLiteral("Juni 75"), QStringLiteral("Juli 75"),
                                    QStringLiteral("August 75")})
            QVERIFY2(reporttest::findText(*document, text), qPrintable(text));
        QVERIFY(m_errors.messages.isEmpty());
    }

    void setThatCannotBeCountedPrintsAllTheSame()
    {
        StatistikCollection collection;
        std::unique_ptr<data::SqlConnection> connection = CreateIBSQLConnection(
            collection.path(), QStringLiteral("SYSDBA"), testsupport::kEmbeddedPassword, QStringLiteral("TREE"), false);
        data::Query query;
        query.setConnection(connection.get());
        query.setSql(QStringLiteral("SELECT NRBEZ, ERSCHEINUNGSDATUM, BILD FROM HEFTE WHERE OWNER = :AOWNER"));
        query.setParam(QStringLiteral("AOWNER"), QStringLiteral("0002"));
        query.open();
        TQuickReportHefteBilder gallery;
        const std::shared_ptr<const Document> document = run(query, gallery);
        QVERIFY(gallery.total() <= 0);
        QCOMPARE(reporttest::bandsOf(*document, BandType::Detail).size(), size_t(1));
        QCOMPARE(gallery.QuickRepPictures.progress(), 100);
    }

    void exportedCoversHaveNamesOfTheirOwn()
    {
        auto ds = issues(7);
        TQuickReportHefteBilder gallery;
        gallery.SetDataSet(ds.get());
        QTemporaryDir dir;
        HtmlExport html;
        gallery.QuickRepPictures.exportTo(html, dir.filePath(QStringLiteral("galerie.html")));
        // Five pictures on a band, numbered across the whole report: none overwrites another.
        QStringList expected;
        for (int i = 1; i <= 7; ++i)
            expected.append(QStringLiteral("EXPORTIMG%1.jpg").arg(i));
        QStringList files = QDir(html.pictureFolder()).entryList(QDir::Files);
        std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        QCOMPARE(files, expected);
        QDir(html.pictureFolder()).removeRecursively();
    }

    void previewShowsTheGallery()
    {
        auto ds = issues(3);
        TQuickReportHefteBilder gallery;
        gallery.SetDataSet(ds.get());
        PreviewCapture capture;
        gallery.QuickRepPictures.preview();
        QCOMPARE(capture.documents().size(), 1);
        QCOMPARE(numbersPerBand(*capture.last()), expectedBands(3));
    }
};

QTEST_MAIN(TestGallery)
#include "tst_Gallery.moc"
