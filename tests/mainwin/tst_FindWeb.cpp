#include "mainwin/find/WebSearch.h"

#include "FindTestHost.h"
#include "tests/core/datamodule/DataModuleFixture.h"

#include <QTest>

// The web search: the query of the current record and its encoding.
class TestFindWeb : public QObject {
    Q_OBJECT

private slots:
    void encodeQueryText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("umlaut") << QStringLiteral("ä") << QStringLiteral("%e4");
        QTest::newRow("capital umlaut and sharp s") << QStringLiteral("Ößé") << QStringLiteral("%d6%df%e9");
        QTest::newRow("slash") << QStringLiteral("/") << QStringLiteral("%2f");
        QTest::newRow("blank") << QStringLiteral("a b") << QStringLiteral("a+b");
        QTest::newRow("specials unchanged") << QStringLiteral("!$'()*-.@_") << QStringLiteral("!$'()*-.@_");
        QTest::newRow("letters and digits") << QStringLiteral("AZaz09") << QStringLiteral("AZaz09");
        QTest::newRow("other ascii") << QStringLiteral("&+=?#%\"") << QStringLiteral("%26%2b%3d%3f%23%25%22");
        QTest::newRow("euro is one Windows-1252 byte") << QStringLiteral("€") << QStringLiteral("%80");
        QTest::newRow("outside Windows-1252") << QStringLiteral("\u4e2d") << QStringLiteral("%3f");
        QTest::newRow("line break") << QStringLiteral("\r\n") << QStringLiteral("%0d%0a");
    }

    void encodeQueryText()
    {
        QFETCH(QString, text);
        QTEST(EncodeQueryText(text), "encoded");
    }

    void slashToBlank()
    {
        QCOMPARE(SlashToBlank(QStringLiteral("'Marvel/Panini/X'")), QStringLiteral("'Marvel Panini X'"));
        QCOMPARE(SlashToBlank(QStringLiteral("ohne")), QStringLiteral("ohne"));
    }

    void init()
    {
        m_session.begin();
        DataModuleFixture& db = m_session.db();
        const QDateTime von = DataModuleFixture::date(1990, 1, 1);
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Spider-Man"), von, QStringLiteral("Marvel/Panini"),
                        QStringLiteral(" "));
        db.insertIssue(QStringLiteral("0001"), QStringLiteral("Spider-Man"), von, 7, QStringLiteral("Standard"),
                       QStringLiteral("Marvel/Panini"), QStringLiteral(" "));
        db.exec(QStringLiteral("UPDATE HEFTE SET HEFTTITEL = 'Der Geier', NRBEZ = '7a'"));
        db.insertStory(QStringLiteral("0001"), QStringLiteral("Spider-Man"), von, 7, 1, QStringLiteral("Standard"),
                       QStringLiteral("Marvel/Panini"), QStringLiteral(" "));
        db.exec(QStringLiteral("INSERT INTO KUENSTLER (OWNER, VORNAME, NACHNAME, KUENSTLERNAME) "
                               "VALUES ('0001', 'Stan', 'Lieber', 'Stan Lee')"));
        db.exec(QStringLiteral("INSERT INTO ZUBEHOER (OWNER, KATEGORIE, BEZEICHNUNG, HERSTELLER, ARTIKELNR, SERIENTITEL) "
                               "VALUES ('0001', 'Figur', 'Netzwerfer', 'Hasbro/Toys', 'A-12', 'Spider-Man')"));
        db.exec(QStringLiteral("INSERT INTO HELDEN (OWNER, NAME) VALUES ('0001', 'Peter Parker')"));
        m_session.startModule();
    }

    void cleanup() { m_session.end(); }

    // The series Spider-Man with a blank subtitle and the publisher Marvel/Panini.
    void seriesQueryAndAddress()
    {
        const QString query = WebSearchQuery(m_session.dm(), Page::Serien);
        QCOMPARE(query, QStringLiteral("'Spider-Man' ' ' 'Marvel Panini' 'comic'"));
        QCOMPARE(EncodeQueryText(query), QStringLiteral("'Spider-Man'+'+'+'Marvel+Panini'+'comic'"));
        FindTestHost host;
        WebSearch(m_session.dm(), host);
        QCOMPARE(host.addresses, QStringList({WebSearchAddress + QStringLiteral("'Spider-Man'+'+'+'Marvel+Panini'+'comic'")}));
        QVERIFY(WebSearchAddress.endsWith(QStringLiteral("q=")));
    }

    void queryPerPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("query");
        QTest::newRow("Hefte") << int(Page::Hefte)
                               << "'Spider-Man' ' ' 'Marvel Panini' 'Der Geier' '7a' 'comic'";
        QTest::newRow("Geschichten: the story's issue") << int(Page::Geschichten)
                                                        << "'Spider-Man' ' ' 'Marvel Panini' 'Der Geier' '7a' 'comic'";
        QTest::newRow("Kuenstler") << int(Page::Kuenstler) << "'Stan' 'Lieber' 'Stan Lee' 'comic'";
        // Only the publisher loses its slashes.
        QTest::newRow("Zubehoer") << int(Page::Zubehoer) << "'Netzwerfer' 'Hasbro/Toys' 'A-12' 'Spider-Man' 'comic'";
        QTest::newRow("Helden") << int(Page::Helden) << "'Peter Parker' 'comic'";
    }

    void queryPerPage()
    {
        QFETCH(int, page);
        TDMSkarb& dm = m_session.dm();
        if (Page(page) == Page::Geschichten) {
            // The issues stand elsewhere; the story brings its own back.
            m_session.db().insertIssue(QStringLiteral("0001"), QStringLiteral("Spider-Man"),
                                       DataModuleFixture::date(1990, 1, 1), 9, QStringLiteral("Standard"),
                                       QStringLiteral("Marvel/Panini"), QStringLiteral(" "));
            dm.TblHefte->refresh();
            dm.TblHefte->last();
            QCOMPARE(dm.TblHefte->fieldByName(QStringLiteral("HEFTNR")).asInteger(), 9);
        }
        if (Page(page) == Page::Zubehoer)
            QVERIFY(dm.TblZubehoer->locate(QStringLiteral("BEZEICHNUNG"), QStringLiteral("Netzwerfer")));
        QTEST(WebSearchQuery(dm, Page(page)), "query");
    }

private:
    DataModuleSession m_session;
};

QTEST_MAIN(TestFindWeb)
#include "tst_FindWeb.moc"
