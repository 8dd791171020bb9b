#include "ReportFixtures.h"

#include "platform/report/Export.h"
#include "platform/report/ReportError.h"

#include <QBuffer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace report;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// Splits CSV text into records of fields (quotes, doubled quotes, line breaks in fields).
QList<QStringList> parseCsv(const QString& text)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            record.append(field);
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            record.append(field);
            records.append(record);
            record.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return records;
}

QByteArray cover(QColor colour)
{
    QImage image(40, 60, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// The list of three issues with a text that needs quoting, a memo of two
// lines, a cover and a text beyond the page.
struct ExportReport {
    std::unique_ptr<data::MemDataSet> ds;
    std::unique_ptr<fixtures::ListLayout> layout;

    explicit ExportReport(int records = 3)
    {
        ds = fixtures::issues(records);
        layout = std::make_unique<fixtures::ListLayout>(ds.get());
        Band& detail = *layout->report.band(BandType::Detail);
        detail.setHeight(12);
        detail.add<Label>(QStringLiteral("Müller, \"Der Held\"")).setGeometry(110, 0, 40, 5);
        Memo& memo = detail.add<Memo>();
        memo.setGeometry(150, 0, 30, 10);
        memo.setLines({QStringLiteral("erste"), QStringLiteral("zweite")});
        Image& picture = detail.add<Image>();
        picture.setGeometry(180, 0, 8, 10);
        picture.setStretch(true);
        picture.sourceProvider = [this](Image&) {
            return ImageSource::fromData(cover(QColor::fromHsv(ds->fieldByName(QStringLiteral("NR")).asInteger() * 40 % 360, 200, 200)));
        };
        detail.add<Label>(QStringLiteral("jenseits")).setGeometry(200, 0, 20, 5);
    }
    std::shared_ptr<const Document> document() { return layout->report.prepare(); }
};

} // namespace

// The exporters write the page model and can be read back.
class TestReportExport : public QObject {
    Q_OBJECT

private slots:
    void csvHasOneLinePerBand()
    {
        ExportReport fixture;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("liste.csv"));
        CsvExport().write(*fixture.document(), path);
        const QList<QStringList> records = parseCsv(QString::fromUtf8(readAll(path)));
        QCOMPARE(records.size(), 7);
        QCOMPARE(records[0], QStringList{"Kopf"});
        QCOMPARE(records[1], QStringList{"Titelzeile"});
        QCOMPARE(records[2], QStringList{"Nummer"});
        QCOMPARE(records[3], QStringList({"1", "Heft Nummer 1", "Müller, \"Der Held\"", "erste\nzweite", "jenseits"}));
        QCOMPARE(records[5].at(1), QStringLiteral("Heft Nummer 3"));
        QCOMPARE(records[6], QStringList{"Seite 1"});
    }

    void textKeepsTheColumns()
    {
        ExportReport fixture(60);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("liste.txt"));
        const auto document = fixture.document();
        TextExport().write(*document, path);
        const QString text = QString::fromUtf8(readAll(path));
        QCOMPARE(text.count(QLatin1Char('\f')), document->pageCount() - 1);
        const QStringList lines = text.split(QLatin1Char('\n'));
        const QString first = lines.at(3);
        // 2 mm to a column from the left margin: the title at 25 mm, the number right-aligned to 20 mm.
        QCOMPARE(first.indexOf(QLatin1String("Heft Nummer 1")), 13);
        QCOMPARE(first.indexOf(QLatin1Char('1')), 9);
        QVERIFY(first.contains(QStringLiteral("Müller, \"Der Held\"")));
        QVERIFY(first.endsWith(QLatin1String("jenseits")));
        QVERIFY(lines.at(4).trimmed() == QLatin1String("zweite"));
        QVERIFY(text.contains(QLatin1String("Heft Nummer 60")));
    }

    void htmlPutsPicturesInAPrivateFolder()
    {
        ExportReport fixture;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("liste.html"));
        HtmlExport html;
        const auto document = fixture.document();
        html.write(*document, path);
        const QString folder = html.pictureFolder();
        QVERIFY(!folder.isEmpty());
        QVERIFY(folder.startsWith(QDir::tempPath()));
        QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());

        QXmlStreamReader xml(readAll(path));
        QStringList texts;
        QStringList pictures;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("div")
                && xml.attributes().value(QLatin1String("class")).startsWith(QLatin1String("t ")))
                texts.append(xml.readElementText());
            else if (xml.isStartElement() && xml.name() == QLatin1String("img"))
                pictures.append(QUrl(xml.attributes().value(QLatin1String("src")).toString()).toLocalFile());
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(texts.contains(QStringLiteral("Heft Nummer 2")));
        QVERIFY(texts.contains(QStringLiteral("Müller, \"Der Held\"")));
        QVERIFY(texts.contains(QStringLiteral("jenseits")));
        QCOMPARE(pictures.size(), 3);
        QCOMPARE(QSet<QString>(pictures.begin(), pictures.end()).size(), 3);
        for (const QString& picture : pictures) {
            QCOMPARE(QFileInfo(picture).absolutePath(), folder);
            QVERIFY(!QImage(picture).isNull());
        }

        // A second export gets a folder of its own.
        HtmlExport again;
        again.write(*document, dir.filePath(QStringLiteral("nochmal.html")));
        QVERIFY(again.pictureFolder() != folder);
        QDir(folder).removeRecursively();
        QDir(again.pictureFolder()).removeRecursively();
    }

    void rtfHasTheTextsOnTabStops()
    {
        ExportReport fixture(60);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("liste.rtf"));
        const auto document = fixture.document();
        RtfExport().write(*document, path);
        const QString rtf = QString::fromLatin1(readAll(path));
        QVERIFY(rtf.startsWith(QLatin1String("{\\rtf1")));
        QVERIFY(rtf.trimmed().endsWith(QLatin1Char('}')));
        QCOMPARE(rtf.count(QLatin1Char('{')), rtf.count(QLatin1Char('}')));
        QCOMPARE(rtf.count(QLatin1String("\\pagebb")), document->pageCount() - 1);
        QVERIFY(rtf.contains(QLatin1String("Heft Nummer 60")));
        QVERIFY(rtf.contains(QLatin1String("M\\u252?ller, \"Der Held\"")));
        QVERIFY(rtf.contains(QLatin1String("jenseits")));
        QVERIFY(rtf.contains(QLatin1String("\\tqr\\tx1134")));
    }

    void xlsxHasOneRowPerBand()
    {
        ExportReport fixture;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("liste.xlsx"));
        XlsxExport().write(*fixture.document(), path);
        const auto unzip = [&](const QString& member) {
            QProcess process;
            process.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, member});
            process.waitForFinished();
            return QString::fromUtf8(process.readAllStandardOutput());
        };
        QStringList strings;
        static const QRegularExpression text(QStringLiteral("<t[^>]*>([^<]*)</t>"));
        for (auto it = text.globalMatch(unzip(QStringLiteral("xl/sharedStrings.xml"))); it.hasNext();)
            strings.append(it.next().captured(1));
        QMap<QString, QString> cells;
        static const QRegularExpression cell(QStringLiteral("<c r=\"([A-Z]+\\d+)\"[^>]*t=\"s\"[^>]*><v>(\\d+)</v></c>"));
        for (auto it = cell.globalMatch(unzip(QStringLiteral("xl/worksheets/sheet1.xml"))); it.hasNext();) {
            const auto m = it.next();
            cells.insert(m.captured(1), strings.value(m.captured(2).toInt()));
        }
        QCOMPARE(cells.value(QStringLiteral("A1")), QStringLiteral("Kopf"));
        QCOMPARE(cells.value(QStringLiteral("A3")), QStringLiteral("Nummer"));
        QCOMPARE(cells.value(QStringLiteral("A4")), QStringLiteral("1"));
        QCOMPARE(cells.value(QStringLiteral("C4")), QStringLiteral("Heft Nummer 1"));
        QCOMPARE(cells.value(QStringLiteral("C6")), QStringLiteral("Heft Nummer 3"));
        QVERIFY(cells.values().contains(QStringLiteral("erste\nzweite")));
        QVERIFY(cells.values().contains(QStringLiteral("jenseits")));
    }

    void unwritableFiles_data()
    {
        QTest::addColumn<int>("filter");
        const auto filters = exportFilters();
        for (size_t i = 0; i < filters.size(); ++i)
            QTest::newRow(qPrintable(filters[i]->description())) << int(i);
    }
    void unwritableFiles()
    {
        QFETCH(int, filter);
        ExportReport fixture;
        auto filters = exportFilters();
        ExportFilter& exporter = *filters[size_t(filter)];
        const QString path = QStringLiteral("/nonexistent-folder/liste.") + exporter.extension();
        try {
            exporter.write(*fixture.document(), path);
            QFAIL("no error");
        } catch (const ReportError& e) {
            QVERIFY2(e.message().contains(QLatin1String("kann nicht geschrieben werden")), qPrintable(e.message()));
            QVERIFY(e.message().contains(path));
        }
    }
};

QTEST_MAIN(TestReportExport)
#include "tst_export.moc"
