#include "mainwin/find/RecordSearch.h"
#include "mainwin/find/SearchStatements.h"

#include "FindTestHost.h"
#include "core/sql/SqlText.h"
#include "tests/core/datamodule/DataModuleFixture.h"

#include <QTest>

namespace {

// Every table has a row with an apostrophe in the searched texts and one without.
void fillCollection(DataModuleFixture& db)
{
    const QDateTime von = DataModuleFixture::date(1990, 1, 1);
    for (const QString& title : {QStringLiteral("O'Neil's Welt"), QStringLiteral("Zack")}) {
        db.insertSeries(QStringLiteral("0001"), title, von);
        db.insertIssue(QStringLiteral("0001"), title, von, 1);
        db.insertStory(QStringLiteral("0001"), title, von, 1, 1);
    }
    // A title with a character outside ISO 8859-1.
    db.insertSeries(QStringLiteral("0001"), QStringLiteral("Comics für 5 €"), von);
    db.exec(QStringLiteral("UPDATE SERIEN SET QUERVERWEISE = 'siehe o''Neil' WHERE TITEL = ?"), {QStringLiteral("O'Neil's Welt")});
    db.exec(QStringLiteral("UPDATE HEFTE SET BESONDERHEITEN = 'mit O''NEIL' WHERE SERIENTITEL = ?"), {QStringLiteral("O'Neil's Welt")});
    db.exec(QStringLiteral("UPDATE GESCHICHTEN SET BEMERKUNG = 'von o''neil' WHERE SERIENTITEL = ?"), {QStringLiteral("O'Neil's Welt")});
    db.exec(QStringLiteral("UPDATE SERIEN SET BESONDERHEITEN = 'nichts' WHERE TITEL = 'Zack'"));
    db.exec(QStringLiteral("INSERT INTO KUENSTLER (OWNER, VORNAME, NACHNAME, KUENSTLERNAME, BIBLIOGRAPHIE) "
                           "VALUES ('0001', 'Dennis', 'O''Neil', 'Denny', 'Werke von O''Neil')"));
    db.exec(QStringLiteral("INSERT INTO KUENSTLER (OWNER, VORNAME, NACHNAME, KUENSTLERNAME) "
                           "VALUES ('0001', 'Hans', 'Roth', 'Hanno')"));
    db.exec(QStringLiteral("INSERT INTO ZUBEHOER (OWNER, KATEGORIE, BEZEICHNUNG, BESONDERHEITEN) "
                           "VALUES ('0001', 'Figur', 'O''Neil-Figur', 'nach O''Neil')"));
    db.exec(QStringLiteral("INSERT INTO ZUBEHOER (OWNER, KATEGORIE, BEZEICHNUNG) VALUES ('0001', 'Poster', 'Zack-Poster')"));
    db.exec(QStringLiteral("INSERT INTO HELDEN (OWNER, NAME, QUERVERWEIS) VALUES ('0001', 'O''Neil', 'O''Neil-Held')"));
    db.exec(QStringLiteral("INSERT INTO HELDEN (OWNER, NAME) VALUES ('0001', 'Zorro')"));
}

// The routine of the search of that kind on that page.
QString runFor(RecordSearch& search, SearchKind kind, Page page, const QString& typed)
{
    if (kind == SearchKind::Memo)
        return IsTitlePage(page) ? search.MemoSearchSerien(typed) : search.MemoSearchOther(typed);
    switch (page) {
    case Page::Kuenstler: return search.ExtendedKuenstlerSearch(typed);
    case Page::Zubehoer: return search.ExtendedZubehoerSearch(typed);
    case Page::Helden: return search.ExtendedHeldenSearch(typed);
    default: return search.ExtendedTitleSearch(typed);
    }
}

} // namespace

// The twelve searches of the pages: the typed text is a parameter, so its
// apostrophe neither breaks the statement nor changes it.
class TestFindStatements : public QObject {
    Q_OBJECT

private slots:
    void ansiUpperCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::newRow("umlauts") << QStringLiteral("o'neil äöü") << QStringLiteral("O'NEIL ÄÖÜ");
        QTest::newRow("sharp s stays") << QStringLiteral("straße") << QStringLiteral("STRAßE");
        // Its upper case (Greek capital mu) is not Windows-1252.
        QTest::newRow("micro sign stays") << QStringLiteral("µ") << QStringLiteral("µ");
        QTest::newRow("y with diaeresis") << QStringLiteral("ÿ") << QStringLiteral("Ÿ");
    }

    void ansiUpperCase()
    {
        QFETCH(QString, text);
        QTEST(AnsiUpperCase(text), "upper");
    }

    void init()
    {
        m_session.begin();
        fillCollection(m_session.db());
        m_session.startModule();
    }

    void cleanup() { m_session.end(); }

    void twelveSearches_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("result");
        const int e = int(SearchKind::Extended);
        const int m = int(SearchKind::Memo);
        QTest::newRow("extended Serien") << e << int(Page::Serien) << "O'Neil's Welt";
        QTest::newRow("extended Hefte") << e << int(Page::Hefte) << "O'Neil's Welt";
        QTest::newRow("extended Geschichten") << e << int(Page::Geschichten) << "O'Neil's Welt";
        QTest::newRow("extended Kuenstler") << e << int(Page::Kuenstler) << "O'Neil";
        QTest::newRow("extended Zubehoer") << e << int(Page::Zubehoer) << "O'Neil-Figur";
        QTest::newRow("extended Helden") << e << int(Page::Helden) << "O'Neil";
        QTest::newRow("memo Serien") << m << int(Page::Serien) << "O'Neil's Welt";
        QTest::newRow("memo Hefte") << m << int(Page::Hefte) << "O'Neil's Welt";
        QTest::newRow("memo Geschichten") << m << int(Page::Geschichten) << "O'Neil's Welt";
        QTest::newRow("memo Kuenstler") << m << int(Page::Kuenstler) << "O'Neil";
        QTest::newRow("memo Zubehoer") << m << int(Page::Zubehoer) << "O'Neil-Figur";
        QTest::newRow("memo Helden") << m << int(Page::Helden) << "O'Neil";
    }

    void twelveSearches()
    {
        QFETCH(int, kind);
        QFETCH(int, page);
        QFETCH(QString, result);
        const QString typed = QStringLiteral("o'neil");
        const std::optional<SearchStatement> statement = BuildSearchStatement(SearchKind(kind), Page(page), typed);
        QVERIFY(statement);
        QVERIFY2(!statement->sql.contains(u'\''), qPrintable(statement->sql));
        QVERIFY(statement->sql.endsWith(QStringLiteral(" order by 1")));
        const QString param = SearchKind(kind) == SearchKind::Extended ? QStringLiteral("MUSTER") : QStringLiteral("TEXT");
        QCOMPARE(statement->params.value(param).toString(),
                 SearchKind(kind) == SearchKind::Extended ? QStringLiteral("%O'NEIL%") : QStringLiteral("O'NEIL"));

        FindTestHost host;
        host.page = Page(page);
        host.chooseRow = 0;
        RecordSearch search(m_session.dm(), host);
        QCOMPARE(runFor(search, SearchKind(kind), Page(page), typed), result);
        QCOMPARE(host.gridsShown, 1);
        QCOMPARE(host.shownTitles, QStringList({result}));
        // The page's table stands on the row taken over.
        data::Table& table = *pageTable(m_session.dm(), Page(page));
        bool onRow = false;
        for (const char* name : {"TITEL", "SERIENTITEL", "NACHNAME", "BEZEICHNUNG", "NAME"})
            if (const data::Field* field = table.findField(QLatin1String(name)))
                onRow = onRow || field->asString() == result;
        QVERIFY(onRow);
    }

    // A search on a page it does not serve shows nothing and keeps the text.
    void wrongPageShowsNothing()
    {
        FindTestHost host;
        host.page = Page::Kuenstler;
        RecordSearch search(m_session.dm(), host);
        QCOMPARE(search.ExtendedTitleSearch(QStringLiteral("o'neil")), QStringLiteral("o'neil"));
        QCOMPARE(search.MemoSearchSerien(QStringLiteral("x")), QStringLiteral("x"));
        QCOMPARE(search.ExtendedHeldenSearch(QStringLiteral("x")), QStringLiteral("x"));
        host.page = Page::Serien;
        QCOMPARE(search.MemoSearchOther(QStringLiteral("x")), QStringLiteral("x"));
        QCOMPARE(host.gridsShown, 0);
    }

    // "€" in the typed text and in the titles: found, and no error of the
    // case conversion.
    void euroInTitle()
    {
        FindTestHost host;
        host.page = Page::Serien;
        host.chooseRow = 0;
        RecordSearch search(m_session.dm(), host);
        QCOMPARE(search.ExtendedTitleSearch(QStringLiteral("5 €")), QStringLiteral("Comics für 5 €"));
        QCOMPARE(host.shownTitles, QStringList({QStringLiteral("Comics für 5 €")}));
        QCOMPARE(m_session.dm().TblSerien->fieldByName(QStringLiteral("TITEL")).asString(), QStringLiteral("Comics für 5 €"));
    }

    // Longer than any title: an empty list, no error about the column's length.
    void textLongerThanColumn()
    {
        FindTestHost host;
        host.page = Page::Serien;
        RecordSearch search(m_session.dm(), host);
        const QString typed(200, u'x');
        QCOMPARE(search.ExtendedTitleSearch(typed), typed);
        QCOMPARE(host.gridsShown, 1);
        QVERIFY(host.shownTitles.isEmpty());
    }

private:
    DataModuleSession m_session;
};

QTEST_MAIN(TestFindStatements)
#include "tst_FindStatements.moc"
