// The six detail reports on the data module's tables: where their items
// stand, the yes/no labels, the memos converted from rich text, stretching
// and cutting, the items beyond the page, and rebinding to another dataset.

#include "ReportTestSupport.h"

#include "core/connection/ConnectionFactory.h"
#include "platform/data/Connection.h"
#include "platform/data/MemDataSet.h"
#include "platform/data/Query.h"
#include "platform/report/Export.h"
#include "platform/report/FontRegistry.h"
#include "tests/core/datamodule/DataModuleFixture.h"
#include "tests/views/picture/PictureFixtures.h"
#include "views/reports/Kuenstlerdruck.h"
#include "views/reports/PrintHefte.h"
#include "views/reports/PrintHelden.h"
#include "views/reports/PrintZubehoer.h"
#include "views/reports/PrnGeschichten.h"
#include "views/reports/QRDBMImage.h"
#include "views/reports/SerienDruck.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace report;

namespace {

constexpr double kTolerance = 0.05;
constexpr double kMargin = 10.0;

const QString kRtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs16 Erste Zeile\\par "
                                    "Zweite \\b fett\\b0  Zeile\\par}");

QString numberedLines(const QString &word, int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("%1 %2").arg(word).arg(i));
    return lines.join(QStringLiteral("\r\n"));
}

// Where a text stands: the band it came from and its place in that band.
struct Place {
    BandType band = BandType::Detail;
    double left = -1;
    double top = -1;
    bool offPage = false;
    bool found = false;
};

// The first text that reads so on the first page, closest to the expected top when it prints twice.
Place placeOf(const Document &document, const QString &text, double expectedTop)
{
    Place best;
    const Page &page = document.pages.at(0);
    for (const BandRun &band : page.bands)
        for (quint32 i = band.firstText; i < band.endText; ++i) {
            const TextRun &run = page.texts[i];
            if (run.text != text)
                continue;
            const double top = run.top - band.top;
            if (best.found && std::abs(top - expectedTop) >= std::abs(best.top - expectedTop))
                continue;
            best = {band.type, run.left - kMargin, top, run.isOffPage(), true};
        }
    return best;
}

std::unique_ptr<TDetailReport> makeReport(const QString &name)
{
    if (name == QLatin1String("Serien"))
        return std::make_unique<TSerienDruck>();
    if (name == QLatin1String("Hefte"))
        return std::make_unique<TPRINTHEFTE>();
    if (name == QLatin1String("Geschichten"))
        return std::make_unique<TPrnGeschichten>();
    if (name == QLatin1String("Kuenstler"))
        return std::make_unique<TKuenstlerdruck>();
    if (name == QLatin1String("Helden"))
        return std::make_unique<TPrintHelden>();
    return std::make_unique<TPrintZubehoer>();
}

// The texts of the detail band that shows the record with that text.
QStringList detailTexts(const Document &document, const QString &marker)
{
    for (const auto &[page, band] : reporttest::bandsOf(document, BandType::Detail)) {
        const QStringList texts = reporttest::textsOf(*page, *band);
        if (texts.contains(marker))
            return texts;
    }
    return {};
}

const BandRun *detailBandWith(const Document &document, const QString &marker, const Page **pageOut = nullptr)
{
    for (const auto &[page, band] : reporttest::bandsOf(document, BandType::Detail))
        if (reporttest::findText(*page, *band, marker)) {
            if (pageOut)
                *pageOut = page;
            return band;
        }
    return nullptr;
}

} // namespace

class TestDetailReports : public QObject
{
    Q_OBJECT

    DataModuleSession m_session;

    void fillCollection()
    {
        DataModuleFixture &db = m_session.db();
        const QDateTime von = DataModuleFixture::date(1975, 4, 1);
        const QByteArray cover = fixtures::jpeg(QSize(60, 90));
        const QString series = QStringLiteral(
            "INSERT INTO SERIEN (OWNER, TITEL, GENRE, VERLAG, VON, BIS, SERIENUNTERTITEL, ANZAHLHEFTE, GESAMTSCHAETZWERT, "
            "KOMPLETT, BESONDERHEITEN, QUERVERWEISE, BILD) VALUES ('0001', ?, 'Abenteuer', 'Bastei', ?, ?, 'Erste Folge', "
            "42, ?, ?, ?, ?, ?)");
        db.exec(series, {QStringLiteral("A-Serie"), von, DataModuleFixture::date(1980, 12, 1), 123456.75, 1,
                         kRtf.toLatin1(), QByteArray("Siehe auch B-Serie"), cover});
        db.exec(series, {QStringLiteral("B-Serie"), von, QVariant(), 1.5, QVariant(),
                         numberedLines(QStringLiteral("Besonderheit"), 30).toLatin1(), QByteArray("   "), QVariant()});
        db.exec(series, {QStringLiteral("C-Serie"), von, QVariant(), 2.5, 0, QVariant(), QVariant(), QVariant()});

        db.exec(QStringLiteral(
                    "INSERT INTO HEFTE (OWNER, SERIENTITEL, VERLAG, HEFTNR, NRBEZ, ERSCHEINUNGSDATUM, EINKAUFSPREIS, "
                    "KATALOGWERT, SCHAETZWERT, FORMAT, ZUSTAND, AUFLAGE, HEFTTITEL, BEILAGE, AUSGABE, SERIENUNTERTITEL, "
                    "SERIENERSCHDATUM, HEFTVORHANDEN, HEFTGELESEN, ANZAHLGESCHICHTEN, BESONDERHEITEN, BILD) VALUES ('0001', "
                    "'A-Serie', 'Bastei', 7, '7a', ?, 100000.25, 12.5, 15, 'Heft', '85', 3, 'Der Schatz', 'Poster', "
                    "'Standard', 'Erste Folge', ?, 1, NULL, 2, ?, ?)"),
                {DataModuleFixture::date(1976, 5, 1), von, QByteArray("Mit Beilage"), cover});

        const QString story = QStringLiteral(
            "INSERT INTO GESCHICHTEN (OWNER, SERIENTITEL, VERLAG, GESCHICHTENTITEL, HEFTNUMMER, GESCHICHTENNR, "
            "SERIENUNTERTITEL, SERIENERSCHDATUM, AUSGABE, SPRACHE, UEBERSETZER, BEMERKUNG) "
            "VALUES ('0001', 'A-Serie', 'Bastei', ?, 7, ?, 'Erste Folge', ?, 'Standard', 'englisch', 'Eva Wort', ?)");
        db.exec(story, {QStringLiteral("Der Anfang"), 2, von, QStringLiteral("Kurz")});
        db.exec(story, {QStringLiteral("Das Ende"), 3, von, numberedLines(QStringLiteral("Bemerkung"), 20)});

        db.exec(QStringLiteral("INSERT INTO KUENSTLER (OWNER, VORNAME, NACHNAME, KUENSTLERNAME, GEBURTORT, GEBURTSDATUM, "
                               "NATIONALITAET, TEXTER, ZEICHNER, TUSCHER, COLORIST, UEBERSETZER, WERDEGANG, BIBLIOGRAPHIE) "
                               "VALUES ('0001', 'Hans', 'Meier', 'HaMe', 'Köln', '01.02.1950', 'deutsch', 1, 0, NULL, 1, 0, "
                               "?, ?)"),
                {QByteArray("Lehre als Zeichner"), kRtf.toLatin1()});

        const QString hero = QStringLiteral("INSERT INTO HELDEN (OWNER, NAME, QUERVERWEIS, BEMERKUNGEN) VALUES ('0001', ?, ?, ?)");
        db.exec(hero, {QStringLiteral("Kapitän Blitz"), QByteArray("Siehe Donner"), QByteArray("Schnell")});
        db.exec(hero, {QStringLiteral("Lange Liste"), numberedLines(QStringLiteral("Verweis"), 12).toLatin1(),
                       QByteArray("Ganz unten")});
        db.exec(hero, {QStringLiteral("Viel Text"), numberedLines(QStringLiteral("Bezug"), 12).toLatin1(),
                       numberedLines(QStringLiteral("Beschrieben"), 10).toLatin1()});

        db.exec(QStringLiteral("INSERT INTO ZUBEHOER (OWNER, KATEGORIE, BEZEICHNUNG, HERSTELLER, ARTIKELNR, LADENPREIS, "
                               "VORHANDEN, BESONDERHEITEN) VALUES ('0001', 'Figur', 'Figur Blitz', 'Spielwaren AG', 'A-17', "
                               "9.95, 1, ?)"),
                {QByteArray("Bemalt")});
    }

private slots:
    void initTestCase()
    {
        m_session.begin();
        fillCollection();
        m_session.startModule();
    }
    void cleanupTestCase() { m_session.end(); }

    void spotPositions_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("band");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<bool>("offPage");
        const int detail = int(BandType::Detail);
        const int header = int(BandType::ColumnHeader);
        const int pageHeader = int(BandType::PageHeader);
        const auto row = [](const char *report, const QString &text, int band, double left, double top, bool off = false) {
            QTest::addRow("%s: %s", report, qPrintable(text)) << QString::fromLatin1(report) << text << band << left << top << off;
        };
        row("Serien", QStringLiteral("TITEL"), header, 0.3, 0.8);
        row("Serien", QStringLiteral("ANZAHLHEFTE"), header, 213.0, 0.8, true);
        row("Serien", QStringLiteral("A-Serie"), detail, 0.3, 0.0);
        row("Serien", QStringLiteral("Abenteuer"), detail, 63.0, 0.0);
        row("Serien", QStringLiteral("01.04.1975"), detail, 120.1, 0.0);
        row("Serien", QStringLiteral("01.12.1980"), detail, 169.3, 0.0);
        row("Serien", QStringLiteral("Verlag"), detail, 63.0, 5.6);
        row("Serien", QStringLiteral("Bastei"), detail, 63.0, 9.0);
        row("Serien", QStringLiteral("42"), detail, 120.1, 9.0);
        row("Serien", QStringLiteral("123.456,75 €"), detail, 169.3, 9.0);
        row("Serien", QStringLiteral("Erste Folge"), detail, 63.0, 13.8);
        row("Serien", QStringLiteral("Komplett : ja"), detail, 120.1, 13.8);
        row("Serien", QStringLiteral("Querverweise"), detail, 141.8, 18.3);
        row("Serien", QStringLiteral("Erste Zeile"), detail, 63.0, 22.2);
        row("Serien", QStringLiteral("Siehe auch B-Serie"), detail, 141.8, 22.2);
        row("Serien", QStringLiteral("42"), detail, 213.3, 0.0, true);
        row("Serien", QStringLiteral("123.456,75 €"), detail, 233.9, 0.0, true);

        row("Hefte", QStringLiteral("A-Serie"), detail, 41.0, 0.0);
        row("Hefte", QStringLiteral("Bastei"), detail, 141.6, 0.0);
        row("Hefte", QStringLiteral("Erste Folge"), detail, 41.0, 5.0);
        row("Hefte", QStringLiteral("Beilagen"), detail, 123.0, 5.0);
        row("Hefte", QStringLiteral("Poster"), detail, 141.6, 5.0);
        row("Hefte", QStringLiteral("HeftNr."), detail, 41.0, 9.0);
        row("Hefte", QStringLiteral("7a"), detail, 57.6, 9.0);
        row("Hefte", QStringLiteral("100.000,25 €"), detail, 141.6, 9.0);
        row("Hefte", QStringLiteral("12,50 €"), detail, 141.6, 14.3);
        row("Hefte", QStringLiteral("01.05.1976"), detail, 57.6, 18.5);
        row("Hefte", QStringLiteral("CoverPreis"), detail, 123.0, 23.3);
        row("Hefte", QStringLiteral("Ausgabe"), detail, 123.0, 28.3);
        row("Hefte", QStringLiteral("Der Schatz"), detail, 57.6, 37.8);
        row("Hefte", QStringLiteral("Heft vorhanden : ja"), detail, 41.0, 42.6);
        row("Hefte", QStringLiteral("Heft gelesen : nein"), detail, 123.0, 42.6);
        row("Hefte", QStringLiteral("Besonderh."), detail, 1.3, 47.6);
        row("Hefte", QStringLiteral("Mit Beilage"), detail, 18.8, 47.6);
        row("Hefte", QStringLiteral("7"), detail, 228.3, 0.0, true);
        row("Hefte", QStringLiteral("01.05.1976"), detail, 249.8, 0.0, true);
        row("Hefte", QStringLiteral("ERSCHEINUNGSDATUM"), header, 249.8, 0.6, true);

        row("Geschichten", QStringLiteral("0001"), detail, 0.3, 0.3);
        row("Geschichten", QStringLiteral("A-Serie"), detail, 16.1, 0.3);
        row("Geschichten", QStringLiteral("Bastei"), detail, 100.8, 0.3);
        row("Geschichten", QStringLiteral("Heftnr"), detail, 0.3, 6.6);
        row("Geschichten", QStringLiteral("Geschichtenr"), detail, 34.7, 6.6);
        row("Geschichten", QStringLiteral("2"), detail, 52.4, 6.6);
        row("Geschichten", QStringLiteral("Der Anfang"), detail, 100.8, 6.6);
        row("Geschichten", QStringLiteral("englisch"), detail, 52.4, 17.5);
        row("Geschichten", QStringLiteral("Übersetzer"), detail, 0.3, 32.5);
        row("Geschichten", QStringLiteral("Eva Wort"), detail, 16.1, 32.5);
        row("Geschichten", QStringLiteral("Bemerkungen"), detail, 0.3, 38.6);
        row("Geschichten", QStringLiteral("Kurz"), detail, 0.3, 46.6);
        row("Geschichten", QStringLiteral("7"), detail, 238.7, 0.0, true);

        row("Kuenstler", QStringLiteral("Hans"), detail, 0.3, 0.0);
        row("Kuenstler", QStringLiteral("Meier"), detail, 63.2, 0.0);
        row("Kuenstler", QStringLiteral("Lehre als Zeichner"), detail, 120.7, 1.3);
        row("Kuenstler", QStringLiteral("KUENSTLERNAME"), detail, 30.1, 5.6);
        row("Kuenstler", QStringLiteral("HaMe"), detail, 63.2, 6.0);
        row("Kuenstler", QStringLiteral("Köln"), detail, 63.2, 11.2);
        row("Kuenstler", QStringLiteral("01.02.1950"), detail, 63.2, 17.9);
        row("Kuenstler", QStringLiteral("Erste Zeile"), detail, 120.7, 18.3);
        row("Kuenstler", QStringLiteral("NATIONALITÄT"), detail, 30.1, 28.4);
        row("Kuenstler", QStringLiteral("BERUF"), detail, 0.5, 41.8);
        row("Kuenstler", QStringLiteral("Texter: ja"), detail, 33.3, 41.8);
        row("Kuenstler", QStringLiteral("Zeichner: nein"), detail, 51.3, 41.8);
        row("Kuenstler", QStringLiteral("Tuscher: nein"), detail, 71.4, 41.8);
        row("Kuenstler", QStringLiteral("Colorist: ja"), detail, 91.3, 41.8);
        row("Kuenstler", QStringLiteral("Übersetzer: nein"), detail, 110.6, 41.8);
        row("Kuenstler", QStringLiteral("01.02.1950"), detail, 234.2, 0.0, true);
        row("Kuenstler", QStringLiteral("ZUSATZINFO"), header, 120.7, 0.6);

        row("Helden", QStringLiteral("NAME"), pageHeader, 0.0, 5.8);
        row("Helden", QStringLiteral("Kapitän Blitz"), detail, 0.0, 0.0);
        row("Helden", QStringLiteral("Querverweise"), detail, 38.1, 4.8);
        row("Helden", QStringLiteral("Siehe Donner"), detail, 38.1, 9.5);
        row("Helden", QStringLiteral("Beschreibung"), detail, 38.1, 28.6);
        row("Helden", QStringLiteral("Schnell"), detail, 38.1, 33.1);

        row("Zubehoer", QStringLiteral("KATEGORIE"), pageHeader, 56.6, 6.1);
        row("Zubehoer", QStringLiteral("Figur Blitz"), detail, 0.0, 0.0);
        row("Zubehoer", QStringLiteral("Figur"), detail, 56.6, 0.0);
        row("Zubehoer", QStringLiteral("Spielwaren AG"), detail, 91.3, 0.0);
        row("Zubehoer", QStringLiteral("Artikenr.:"), detail, 37.0, 4.8);
        row("Zubehoer", QStringLiteral("A-17"), detail, 56.6, 4.8);
        row("Zubehoer", QStringLiteral("Ersch.-Datum:"), detail, 91.0, 4.8);
        row("Zubehoer", QStringLiteral("9,95 €"), detail, 56.6, 10.1);
        row("Zubehoer", QStringLiteral("vorhanden:"), detail, 37.0, 19.6);
        row("Zubehoer", QStringLiteral("Ja"), detail, 56.6, 19.6);
        row("Zubehoer", QStringLiteral("Künstler:"), detail, 91.0, 24.1);
        row("Zubehoer", QStringLiteral("Beschreibung"), detail, 37.0, 28.6);
        row("Zubehoer", QStringLiteral("Bemalt"), detail, 37.6, 33.1);
    }

    void spotPositions()
    {
        QFETCH(QString, report);
        QFETCH(QString, text);
        QFETCH(int, band);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(bool, offPage);
        std::unique_ptr<TDetailReport> r = makeReport(report);
        const std::shared_ptr<const Document> document = r->prepare();
        const Place place = placeOf(*document, text, top);
        QVERIFY2(place.found, qPrintable(text));
        QCOMPARE(int(place.band), band);
        QVERIFY2(std::abs(place.left - left) < kTolerance, qPrintable(QString::number(place.left)));
        QVERIFY2(std::abs(place.top - top) < kTolerance, qPrintable(QString::number(place.top)));
        QCOMPARE(place.offPage, offPage);
    }

    void pageSettings_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<double>("footer");
        QTest::newRow("series") << "Serien" << QString() << "Serien - Druck" << 5.8;
        QTest::newRow("issues") << "Hefte" << "Skarb- Hefte Detail" << "Hefte - Druck" << 6.3;
        QTest::newRow("stories") << "Geschichten" << "PrnGeschichten" << "Tabelle Geschichten" << 5.8;
        QTest::newRow("artists") << "Kuenstler" << "Kuenstlerdruck" << "Druck - Künstler" << 5.8;
        QTest::newRow("heroes") << "Helden" << "PrintHelden" << "Druck - Helden" << 5.8;
        QTest::newRow("accessories") << "Zubehoer" << "PrintZubehoer" << "Druck - Zubehör" << 5.8;
    }

    void pageSettings()
    {
        QFETCH(QString, report);
        QFETCH(QString, title);
        QFETCH(QString, heading);
        QFETCH(double, footer);
        std::unique_ptr<TDetailReport> r = makeReport(report);
        const std::shared_ptr<const Document> document = r->prepare();
        QCOMPARE(document->title, title);
        QCOMPARE(document->pageSize.id(), QPageSize::A4);
        QCOMPARE(document->orientation, QPageLayout::Portrait);
        QCOMPARE(r->bandWidth(), 190.0);
        // The heading centred on its band, in Arial 14 bold.
        const TextRun *run = reporttest::findText(*document, heading);
        QVERIFY(run);
        QVERIFY(std::abs(run->textLeft() - kMargin + run->textWidth / 2 - 95.0) < kTolerance);
        const QFont font = FontRegistry::instance().font(run->font);
        QCOMPARE(font.pointSizeF(), 14.0);
        QVERIFY(font.bold());
        // The footer: "Seite 1" at the right edge and the date and time at the left.
        const auto footers = reporttest::bandsOf(*document, BandType::PageFooter);
        QCOMPARE(footers.size(), size_t(document->pageCount()));
        QVERIFY(std::abs(footers[0].second->height - footer) < kTolerance);
        const TextRun *page = reporttest::findText(*footers[0].first, *footers[0].second, QStringLiteral("Seite 1"));
        QVERIFY(page);
        QVERIFY(std::abs(page->left + page->width - (kMargin + 190.0)) < kTolerance);
        QCOMPARE(page->align, TextAlign::Right);
    }

    void yesNo_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("printed");
        QTest::newRow("1") << QVariant(1) << "Ja";
        QTest::newRow("0") << QVariant(0) << "nein";
        QTest::newRow("null counts as 0") << QVariant() << "nein";
        QTest::newRow("2 is not yes") << QVariant(2) << "nein";
    }

    void yesNo()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, printed);
        data::MemDataSet ds;
        ds.addFieldDef(QStringLiteral("BEZEICHNUNG"), data::FieldType::String, 30);
        ds.addFieldDef(QStringLiteral("VORHANDEN"), data::FieldType::Integer);
        ds.addFieldDef(QStringLiteral("BESONDERHEITEN"), data::FieldType::Blob);
        ds.setRows({{QStringLiteral("Probe"), value, QVariant()}});
        ds.open();
        TPrintZubehoer zubehoer(nullptr, &ds);
        const std::shared_ptr<const Document> document = zubehoer.prepare();
        QCOMPARE(zubehoer.QRLVorhandenYesNo->printedText(), printed);
        QCOMPARE(TDetailReport::YesNoText(ds.fieldByName(QStringLiteral("VORHANDEN")), QStringLiteral("Komplett : nein"),
                                          QStringLiteral("Komplett : ja")),
                 printed == QLatin1String("Ja") ? QStringLiteral("Komplett : ja") : QStringLiteral("Komplett : nein"));
    }

    void seriesYesNoPerRecord()
    {
        TSerienDruck serien;
        const std::shared_ptr<const Document> document = serien.prepare();
        QVERIFY(detailTexts(*document, QStringLiteral("A-Serie")).contains(QStringLiteral("Komplett : ja")));
        QVERIFY(detailTexts(*document, QStringLiteral("B-Serie")).contains(QStringLiteral("Komplett : nein")));
        QVERIFY(detailTexts(*document, QStringLiteral("C-Serie")).contains(QStringLiteral("Komplett : nein")));
    }

    void memosAreConvertedFromRichText()
    {
        TSerienDruck serien;
        const std::shared_ptr<const Document> document = serien.prepare();
        // RTF gives its paragraphs as lines; plain text prints as it is.
        const QStringList a = detailTexts(*document, QStringLiteral("A-Serie"));
        QVERIFY(a.contains(QStringLiteral("Erste Zeile")));
        QVERIFY(a.contains(QStringLiteral("Zweite fett Zeile")));
        QVERIFY(a.contains(QStringLiteral("Siehe auch B-Serie")));
        QVERIFY(!a.join(u' ').contains(QLatin1String("rtf")));
        // A memo of blanks prints nothing.
        const Page *page = nullptr;
        const BandRun *b = detailBandWith(*document, QStringLiteral("B-Serie"), &page);
        QVERIFY(b);
        for (quint32 i = b->firstText; i < b->endText; ++i) {
            const TextRun &run = page->texts[i];
            if (std::abs(run.left - kMargin - 141.8) < kTolerance && run.top - b->top > 22.0)
                QVERIFY2(run.text.trimmed().isEmpty(), qPrintable(run.text));
        }
    }

    void seriesMemoIsCutAtItsBox()
    {
        TSerienDruck serien;
        const std::shared_ptr<const Document> document = serien.prepare();
        const Page *page = nullptr;
        const BandRun *band = detailBandWith(*document, QStringLiteral("B-Serie"), &page);
        QVERIFY(band);
        QCOMPARE(band->height, 39.4f);
        const QStringList texts = reporttest::textsOf(*page, *band);
        QVERIFY(texts.contains(QStringLiteral("Besonderheit 1")));
        QVERIFY(!texts.contains(QStringLiteral("Besonderheit 30")));
        for (quint32 i = band->firstText; i < band->endText; ++i)
            if (page->texts[i].text.startsWith(QLatin1String("Besonderheit ")))
                QVERIFY(page->texts[i].top + page->texts[i].height <= band->top + 22.2 + 14.6 + kTolerance);
    }

    void storyMemoMakesTheBandGrow()
    {
        TPrnGeschichten geschichten;
        const std::shared_ptr<const Document> document = geschichten.prepare();
        const BandRun *shortBand = detailBandWith(*document, QStringLiteral("Der Anfang"));
        const Page *page = nullptr;
        const BandRun *longBand = detailBandWith(*document, QStringLiteral("Das Ende"), &page);
        QVERIFY(shortBand && longBand);
        QCOMPARE(shortBand->height, 87.3f);
        QVERIFY(longBand->height > 87.3f + 20.0f);
        const QStringList texts = reporttest::textsOf(*page, *longBand);
        QVERIFY(texts.contains(QStringLiteral("Bemerkung 1")));
        QVERIFY(texts.contains(QStringLiteral("Bemerkung 20")));
    }

    void heroDescriptionMovesBelowLongCrossReferences()
    {
        TPrintHelden helden;
        const std::shared_ptr<const Document> document = helden.prepare();
        const Page *page = nullptr;
        const BandRun *band = detailBandWith(*document, QStringLiteral("Lange Liste"), &page);
        QVERIFY(band);
        const TextRun *last = reporttest::findText(*page, *band, QStringLiteral("Verweis 12"));
        const TextRun *label = reporttest::findText(*page, *band, QStringLiteral("Beschreibung"));
        const TextRun *memo = reporttest::findText(*page, *band, QStringLiteral("Ganz unten"));
        QVERIFY(last && label && memo);
        QVERIFY(label->top >= last->top + last->height - kTolerance);
        QVERIFY(memo->top > label->top);
        // Both memos long: the band holds the description's last line.
        const BandRun *both = detailBandWith(*document, QStringLiteral("Viel Text"), &page);
        const TextRun *lastDescription = reporttest::findText(*page, *both, QStringLiteral("Beschrieben 10"));
        const TextRun *lastReference = reporttest::findText(*page, *both, QStringLiteral("Bezug 12"));
        const TextRun *firstDescription = reporttest::findText(*page, *both, QStringLiteral("Beschrieben 1"));
        QVERIFY(lastDescription && lastReference && firstDescription);
        QVERIFY(firstDescription->top > lastReference->top + lastReference->height);
        QVERIFY(lastDescription->top + lastDescription->height <= both->top + both->height + kTolerance);
        QVERIFY(both->height < 56.4f + 12 * 3.5f + 10 * 3.5f);
        // A short cross reference leaves the description at its place.
        const BandRun *shortBand = detailBandWith(*document, QStringLiteral("Kapitän Blitz"), &page);
        const TextRun *shortLabel = reporttest::findText(*page, *shortBand, QStringLiteral("Beschreibung"));
        QVERIFY(std::abs(shortLabel->top - shortBand->top - 28.6) < kTolerance);
    }

    void itemsBeyondThePageReachOnlyTheExports()
    {
        TSerienDruck serien;
        QTemporaryDir dir;
        PdfExport pdf;
        CsvExport csv;
        const QString pdfFile = dir.filePath(QStringLiteral("serien.pdf"));
        const QString csvFile = dir.filePath(QStringLiteral("serien.csv"));
        serien.exportTo(pdf, pdfFile);
        serien.exportTo(csv, csvFile);
        const QString printed = reporttest::pdfText(pdfFile);
        QVERIFY2(printed.contains(QLatin1String("A-Serie")), qPrintable(printed));
        QVERIFY(!printed.contains(QLatin1String("ANZAHLHEFTE")));
        QVERIFY(!printed.contains(QLatin1String("GESAMTWERT")));
        const QString exported = reporttest::fileText(csvFile);
        QVERIFY(exported.contains(QLatin1String("ANZAHLHEFTE")));
        QVERIFY(exported.contains(QLatin1String("GESAMTWERT")));
        // The value beyond the page as well as the one on it.
        QCOMPARE(exported.count(QStringLiteral("123.456,75 €")), 2);
    }

    void missingMemoColumnStopsTheRun()
    {
        data::MemDataSet ds;
        ds.addFieldDef(QStringLiteral("TITEL"), data::FieldType::String, 60);
        ds.setRows({{QStringLiteral("Ohne Memos")}});
        ds.open();
        TSerienDruck serien(nullptr, &ds);
        QString message;
        try {
            serien.prepare();
        } catch (const std::exception &error) {
            message = ui::errorMessage(error);
        }
        QCOMPARE(message, QStringLiteral("Das Feld 'BESONDERHEITEN' wurde nicht gefunden"));
    }

    void reportsBindToTheTreeViewsQueries()
    {
        std::unique_ptr<data::SqlConnection> connection =
            CreateIBSQLConnection(m_session.db().databasePath(), QStringLiteral("SYSDBA"),
                                  testsupport::kEmbeddedPassword, QStringLiteral("TREE"), false);
        data::Query query;
        query.setConnection(connection.get());
        query.setSql(QStringLiteral("SELECT * FROM SERIEN WHERE TITEL = :TITEL"));
        query.setParam(QStringLiteral("TITEL"), QStringLiteral("C-Serie"));
        query.open();
        TSerienDruck serien;
        serien.setDataSet(&query);
        serien.BindDataSet(&query);
        const std::shared_ptr<const Document> document = serien.prepare();
        const auto bands = reporttest::bandsOf(*document, BandType::Detail);
        QCOMPARE(bands.size(), size_t(1));
        QVERIFY(reporttest::textsOf(*bands[0].first, *bands[0].second).contains(QStringLiteral("C-Serie")));
        QCOMPARE(serien.QRDBMImageSerie->dataSet(), &query);
    }

    void storyReportWithoutTheAuthorColumn()
    {
        // The stories table has no AUTOR any more: the report prints all the same.
        TPrnGeschichten geschichten;
        const std::shared_ptr<const Document> document = geschichten.prepare();
        QCOMPARE(reporttest::bandsOf(*document, BandType::Detail).size(), size_t(2));
    }

    void emptyTablePrintsTitleHeaderAndFooter()
    {
        data::MemDataSet ds;
        ds.addFieldDef(QStringLiteral("BEZEICHNUNG"), data::FieldType::String, 30);
        ds.addFieldDef(QStringLiteral("VORHANDEN"), data::FieldType::Integer);
        ds.addFieldDef(QStringLiteral("BESONDERHEITEN"), data::FieldType::Blob);
        ds.open();
        TPrintZubehoer zubehoer(nullptr, &ds);
        const std::shared_ptr<const Document> document = zubehoer.prepare();
        QCOMPARE(document->pageCount(), 1);
        QVERIFY(reporttest::bandsOf(*document, BandType::Detail).empty());
        QCOMPARE(reporttest::bandsOf(*document, BandType::PageHeader).size(), size_t(1));
        QCOMPARE(reporttest::bandsOf(*document, BandType::PageFooter).size(), size_t(1));
    }
};

QTEST_MAIN(TestDetailReports)
#include "tst_DetailReports.moc"
