// The office export: the report exporters' office formats, the title, the
// labels once and every listable field of every record.

#include "TransferTestSupport.h"

#include "mainwin/transfer/OfficeExport.h"
#include "mainwin/transfer/TransferCommands.h"

#include "platform/report/Export.h"

#include <QFile>
#include <QTest>

using namespace transfertest;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestTransferOffice : public TransferTest
{
    Q_OBJECT

private:

private slots:
    void initTestCase()
    {
        // Enough series for several pages.
        beginSession([](DataModuleFixture &db) {
            for (int i = 0; i < 150; ++i)
                db.insertSeries(QStringLiteral("0001"), QStringLiteral("Serie %1, \"Band\"").arg(i, 3, 10, QLatin1Char('0')),
                                DataModuleFixture::date(1960 + i % 40, 1 + i % 12, 1));
        });
    }

    void cleanupTestCase() { endSession(); }

    void init()
    {
        host->officeFile.clear();
        host->officeFilter.clear();
        host->printOptionsAccepted = true;
        host->printOptionCaptions.clear();
    }

    void offersTheOfficeFormats()
    {
        host->officeFile.clear();
        commands->fcImageBtnOLBarTransferwinwordClick();
        QCOMPARE(host->printOptionCaptions, QStringList{QString()});
        QCOMPARE(host->officeTitle, QStringLiteral("Skarb-Export - SERIEN"));
        QCOMPARE(host->officeFilters,
                 (QStringList{QStringLiteral("Textdatei (*.txt)"), QStringLiteral("CSV-Datei (*.csv)"),
                              QStringLiteral("HTML-Datei (*.html)"), QStringLiteral("RTF-Datei (*.rtf)"),
                              QStringLiteral("Excel-Arbeitsmappe (*.xlsx)")}));
    }

    void everyFormatWritesItsFile_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::newRow("txt") << QStringLiteral("Textdatei (*.txt)") << QStringLiteral("liste.txt") << QStringLiteral("liste.txt");
        QTest::newRow("csv ohne Endung") << QStringLiteral("CSV-Datei (*.csv)") << QStringLiteral("liste") << QStringLiteral("liste.csv");
        QTest::newRow("html") << QStringLiteral("HTML-Datei (*.html)") << QStringLiteral("liste.html") << QStringLiteral("liste.html");
        QTest::newRow("rtf") << QStringLiteral("RTF-Datei (*.rtf)") << QStringLiteral("liste.rtf") << QStringLiteral("liste.rtf");
        QTest::newRow("xlsx") << QStringLiteral("Excel-Arbeitsmappe (*.xlsx)") << QStringLiteral("liste.xlsx") << QStringLiteral("liste.xlsx");
    }

    void everyFormatWritesItsFile()
    {
        QFETCH(QString, filter);
        QFETCH(QString, name);
        QFETCH(QString, written);
        host->officeFilter = filter;
        host->officeFile = session.db().path(name);
        commands->fcImageBtnOLBarTransferwinwordClick();
        const QByteArray bytes = readAll(session.db().path(written));
        QVERIFY(!bytes.isEmpty());
        if (!written.endsWith(QLatin1String(".xlsx")))
            QVERIFY(bytes.contains("Skarb-Export - SERIEN"));
    }

    // The CSV file as a spreadsheet reads it: the title, the labels once,
    // one line per record with each listable field, also beyond the page.
    void csvHoldsEveryRecordAndColumn()
    {
        host->officeFilter = QStringLiteral("CSV-Datei (*.csv)");
        host->officeFile = session.db().path(QStringLiteral("serien.csv"));
        dm().TblSerien->first();
        dm().TblSerien->next();
        const QString current = dm().TblSerien->fieldByName(QStringLiteral("TITEL")).asString();
        commands->fcImageBtnOLBarTransferwinwordClick();
        QCOMPARE(dm().TblSerien->fieldByName(QStringLiteral("TITEL")).asString(), current);

        const QStringList lines = QString::fromUtf8(readAll(host->officeFile)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QStringList labels;
        for (int i = 0; i < dm().TblSerien->fieldCount(); ++i) {
            const data::Field &field = dm().TblSerien->fieldAt(i);
            if (field.isVisible() && !field.isBlob())
                labels.append(field.displayLabel());
        }
        QCOMPARE(lines.value(0), QStringLiteral("Skarb-Export - SERIEN"));
        QCOMPARE(lines.value(1), labels.join(u','));
        QCOMPARE(lines.count(labels.join(u',')), 1);
        QCOMPARE(lines.size(), 2 + 150);
        // Texts with commas and quotes are quoted; an empty value keeps its column.
        const QString row = lines.value(2);
        QVERIFY2(row.startsWith(QStringLiteral("0001,\"Serie 000, \"\"Band\"\"\",")), qPrintable(row));
        QVERIFY2(row.contains(QStringLiteral(",Verlag,,01.01.1960")), qPrintable(row));
    }

    void cancelledWritesNothing()
    {
        host->printOptionsAccepted = false;
        host->officeFile = session.db().path(QStringLiteral("nie.csv"));
        host->officeFilter = QStringLiteral("CSV-Datei (*.csv)");
        host->officeTitle.clear();
        commands->fcImageBtnOLBarTransferwinwordClick();
        QVERIFY(host->officeTitle.isEmpty());
        host->printOptionsAccepted = true;
        host->officeFile.clear();
        commands->fcImageBtnOLBarTransferwinwordClick();
        QVERIFY(!QFile::exists(session.db().path(QStringLiteral("nie.csv"))));
    }
};

QTEST_MAIN(TestTransferOffice)
#include "tst_TransferOffice.moc"
