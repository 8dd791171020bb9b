// The statistics sheet: its thirteen rows from the statistics procedure and
// the sum of catalogue values, and when it prints.

#include "ReportTestSupport.h"
#include "StatistikCollection.h"

#include "platform/report/FontRegistry.h"
#include "platform/report/Printing.h"
#include "platform/widgets/ApplicationObject.h"
#include "tests/support/RecordingExceptionHandler.h"
#include "views/reports/PRNStatistik.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace report;

namespace {

// The rows as the sheet prints them: caption, value, whether the caption is bold.
struct PrintedRow {
    QString caption;
    QString value;
    bool bold = false;
};

QList<PrintedRow> printedRows(const Document &document)
{
    QList<PrintedRow> rows;
    const auto bands = reporttest::bandsOf(document, BandType::Detail);
    if (bands.size() != 1)
        return rows;
    const Page &page = *bands[0].first;
    const BandRun &band = *bands[0].second;
    // Captions at the left, values in the second column on the same line.
    for (quint32 i = band.firstText; i < band.endText; ++i) {
        const TextRun &caption = page.texts[i];
        if (caption.left > 60 || caption.text.startsWith(QLatin1String("Datum")))
            continue;
        PrintedRow row{caption.text, QString(), FontRegistry::instance().font(caption.font).bold()};
        for (quint32 j = band.firstText; j < band.endText; ++j)
            if (page.texts[j].left > 60 && std::abs(page.texts[j].top - caption.top) < 0.01)
                row.value = page.texts[j].text;
        rows.append(row);
    }
    return rows;
}

} // namespace

class TestStatistik : public QObject
{
    Q_OBJECT

    ui::ApplicationObject m_app{QStringLiteral("Heftarchiv")};
    testsupport::RecordingExceptionHandler m_errors;
    StatistikCollection m_collection;
    QTemporaryDir m_dir;

    std::shared_ptr<const Document> sheetOf(const QString &owner, const QString &path = {})
    {
        TPRNStatistik sheet;
        if (!sheet.FillStatistik(path.isEmpty() ? m_collection.path() : path, owner, testsupport::kEmbeddedPassword,
                                 QStringLiteral("SYSDBA")))
            return nullptr;
        return sheet.prepare();
    }

    // Prints on the program's printer, which writes a PDF file here.
    QString printTo(const QString &name, const QString &path, const QString &owner)
    {
        const QString file = m_dir.filePath(name);
        QPrinter &printer = currentPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        PrintStatistik(nullptr, path, owner, testsupport::kEmbeddedPassword, QStringLiteral("SYSDBA"));
        return file;
    }

private slots:
    void initTestCase() { m_app.installExceptionHandler(&m_errors); }
    void init() { m_errors.messages.clear(); }

    void rows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("bold");
        using C = StatistikCollection;
        const QString count = QStringLiteral("Anzahl Datensätze in Tabelle : ");
        int row = 0;
        const auto add = [&](const QString &caption, const QString &value, bool bold) {
            QTest::addRow("%d %s", row + 1, qPrintable(caption)) << row++ << caption << value << bold;
        };
        add(count + QStringLiteral("SERIEN"), QString::number(C::kSerien), true);
        add(QStringLiteral("Gesamtschätzwert aller SERIEN"), C::gesamtWert(), false);
        // Issue records, not only those present.
        add(count + QStringLiteral("HEFTE"), QString::number(C::kHefte), true);
        add(QStringLiteral("Gesamteinkaufspreis aller HEFTE"), C::einkaufsPreis(), false);
        add(QStringLiteral("Gesamteinkatalogwert aller HEFTE"), C::katalogWert(), false);
        add(count + QStringLiteral("KÜNSTLER"), QString::number(C::kKuenstler), true);
        add(count + QStringLiteral("GESCHICHTEN"), QString::number(C::kGeschichten), true);
        add(count + QStringLiteral("HELDEN"), QString::number(C::kHelden), true);
        add(count + QStringLiteral("ZUBEHÖR"), QString::number(C::kZubehoer), true);
        add(count + QStringLiteral("HEFTE gelesen"), QString::number(C::kHefteGelesen), true);
        add(QStringLiteral("Einkaufswert Zubehör"), C::zubehoerEinkauf(), true);
        add(QStringLiteral("Schätzwert Zubehör"), C::zubehoerSchaetzwert(), true);
        add(QStringLiteral("Anzahl Serien komplett"), QString::number(C::kSerienKomplett), true);
    }

    void rows()
    {
        QFETCH(int, row);
        QFETCH(QString, caption);
        QFETCH(QString, value);
        QFETCH(bool, bold);
        const std::shared_ptr<const Document> document = sheetOf(QStringLiteral("0001"));
        QVERIFY(document);
        const QList<PrintedRow> printed = printedRows(*document);
        QCOMPARE(printed.size(), 13);
        QCOMPARE(printed[row].caption, caption);
        QCOMPARE(printed[row].value, value);
        QCOMPARE(printed[row].bold, bold);
        QVERIFY(m_errors.messages.isEmpty());
    }

    void page()
    {
        const std::shared_ptr<const Document> document = sheetOf(QStringLiteral("0001"));
        QCOMPARE(document->pageCount(), 1);
        QCOMPARE(document->pageSize.id(), QPageSize::Letter);
        QCOMPARE(document->orientation, QPageLayout::Portrait);
        const TextRun *title = reporttest::findText(*document, QStringLiteral("STATISTIK ( Heftarchiv )"));
        QVERIFY(title);
        QVERIFY(FontRegistry::instance().font(title->font).bold());
        const double paperWidth = document->paperSize().width();
        QVERIFY(std::abs(title->textLeft() + title->textWidth / 2 - paperWidth / 2) < 0.05);
        const QString today = QStringLiteral("Datum : ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        QVERIFY(reporttest::findText(*document, today));
    }

    void owners_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("issues");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("purchase");
        QTest::newRow("owner without records") << "0009" << "0" << "0,00 €" << "0,00 €";
        // The quote goes to both statements as part of the value.
        QTest::newRow("code with a quote") << "O'NE" << "2" << "14,00 €" << "14,00 €";
    }

    void owners()
    {
        QFETCH(QString, owner);
        QFETCH(QString, issues);
        QFETCH(QString, catalogue);
        QFETCH(QString, purchase);
        TPRNStatistik sheet;
        QVERIFY(sheet.FillStatistik(m_collection.path(), owner, testsupport::kEmbeddedPassword, QStringLiteral("SYSDBA")));
        QCOMPARE(sheet.field(3), issues);
        QCOMPARE(sheet.field(8), catalogue);
        QCOMPARE(sheet.field(2), purchase);
        QVERIFY(m_errors.messages.isEmpty());
    }

    void printsWithoutPreview()
    {
        const QString file = printTo(QStringLiteral("statistik.pdf"), m_collection.path(), QStringLiteral("0001"));
        QVERIFY(QFileInfo::exists(file));
        QVERIFY(!PRNStatistik);
        const QString text = reporttest::pdfText(file);
        QVERIFY2(text.contains(QLatin1String("STATISTIK ( Heftarchiv )")), qPrintable(text));
        QVERIFY(text.contains(StatistikCollection::katalogWert()));
        QVERIFY(text.contains(QLatin1String("Anzahl Serien komplett")));
    }

    void withoutAConnectionNothingPrints_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing file") << QStringLiteral("/nicht/da/skarb.fdb");
        QTest::newRow("path this platform cannot reach") << QStringLiteral("\\\\server\\skarb.fdb");
    }

    void withoutAConnectionNothingPrints()
    {
        QFETCH(QString, path);
        const QString file = printTo(QStringLiteral("leer-%1.pdf").arg(QTest::currentDataTag()).replace(u' ', u'-'), path,
                                     QStringLiteral("0001"));
        // The user learns why, and gets no sheet of empty values.
        QCOMPARE(m_errors.messages.size(), 1);
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(!PRNStatistik);
    }

    void failedReadingIsShownAndTheSheetStillPrints()
    {
        const QString empty = m_collection.emptyDatabasePath();
        const QString file = printTo(QStringLiteral("ohne-prozedur.pdf"), empty, QStringLiteral("0001"));
        QCOMPARE(m_errors.messages.size(), 1);
        QVERIFY(QFileInfo::exists(file));
        TPRNStatistik sheet;
        m_errors.messages.clear();
        QVERIFY(sheet.FillStatistik(empty, QStringLiteral("0001"), testsupport::kEmbeddedPassword, QStringLiteral("SYSDBA")));
        for (int field = 1; field <= TPRNStatistik::kFieldCount; ++field)
            QCOMPARE(sheet.field(field), QString());
    }
};

QTEST_MAIN(TestStatistik)
#include "tst_Statistik.moc"
