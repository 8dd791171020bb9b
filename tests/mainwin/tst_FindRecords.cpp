#include "mainwin/find/HefteGroupJump.h"
#include "mainwin/find/IncrementalSearchSetup.h"
#include "mainwin/find/IssueNumberSearch.h"
#include "mainwin/find/LetterJump.h"
#include "mainwin/find/RecordSearch.h"

#include "FindTestHost.h"
#include "tests/core/datamodule/DataModuleFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QDateTime kVon = DataModuleFixture::date(1990, 1, 1);

QString text(data::DataSet& dataSet, const char* field)
{
    return dataSet.fieldByName(QLatin1String(field)).asString();
}

void artist(DataModuleFixture& db, const QString& owner, const QString& surname)
{
    db.exec(QStringLiteral("INSERT INTO KUENSTLER (OWNER, VORNAME, NACHNAME, KUENSTLERNAME) VALUES (?, 'V', ?, ' ')"),
            {owner, surname});
}

} // namespace

// The incremental search's rules, the letters, the group jumps and the issue-number search.
class TestFindRecords : public QObject {
    Q_OBJECT

private slots:
    void afterSearchRuleOrder_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<bool>("memo");
        QTest::addColumn<int>("rule");
        using R = AfterSearchRule;
        using P = Page;
        QTest::newRow("Serien, no switch") << int(P::Serien) << false << false << int(R::None);
        QTest::newRow("Serien, extended") << int(P::Serien) << true << false << int(R::ExtendedTitleSearch);
        QTest::newRow("Hefte, memo") << int(P::Hefte) << false << true << int(R::MemoSearchSerien);
        // With both down the earlier rule wins: title search before memo search...
        QTest::newRow("Geschichten, both") << int(P::Geschichten) << true << true << int(R::ExtendedTitleSearch);
        // ...but the memo search of the other pages before their extended searches.
        QTest::newRow("Kuenstler, both") << int(P::Kuenstler) << true << true << int(R::MemoSearchOther);
        QTest::newRow("Zubehoer, both") << int(P::Zubehoer) << true << true << int(R::MemoSearchOther);
        QTest::newRow("Kuenstler, extended") << int(P::Kuenstler) << true << false << int(R::ExtendedKuenstlerSearch);
        QTest::newRow("Zubehoer, extended") << int(P::Zubehoer) << true << false << int(R::ExtendedZubehoerSearch);
        QTest::newRow("Helden, extended") << int(P::Helden) << true << false << int(R::ExtendedHeldenSearch);
        QTest::newRow("Helden, memo") << int(P::Helden) << false << true << int(R::MemoSearchOther);
        QTest::newRow("Helden, no switch") << int(P::Helden) << false << false << int(R::None);
    }

    void afterSearchRuleOrder()
    {
        QFETCH(int, page);
        QFETCH(bool, extended);
        QFETCH(bool, memo);
        QTEST(int(ChooseAfterSearchRule(Page(page), extended, memo)), "rule");
    }

    void searchSwitches()
    {
        QPushButton extended;
        QPushButton memo;
        SearchSwitches switches(&extended, &memo);
        QVERIFY(!switches.extendedDown() && !switches.memoDown());
        extended.click();
        QVERIFY(switches.extendedDown() && !switches.memoDown());
        memo.click();
        QVERIFY(!switches.extendedDown() && switches.memoDown());
        memo.click();
        QVERIFY(!switches.extendedDown() && !switches.memoDown());
        QVERIFY(MemoSearchHint().startsWith(QStringLiteral("ES-Erweiterte Suche: \r\nWenn gesetzt wird in den jeweiligen")));
    }

    void issueNumberEditState()
    {
        QLineEdit edit;
        edit.setText(QStringLiteral("12"));
        SetIssueNumberSearch(edit, false);
        QVERIFY(edit.text().isEmpty());
        QVERIFY(!edit.isEnabled());
        QCOMPARE(edit.palette().color(QPalette::Disabled, QPalette::Base), QColor(0x99, 0x99, 0x99));
        SetIssueNumberSearch(edit, true);
        QVERIFY(edit.isEnabled());
        QCOMPARE(edit.palette().color(QPalette::Active, QPalette::Base), QColor(0x66, 0x66, 0x66));
    }

    void init()
    {
        m_session.begin();
        DataModuleFixture& db = m_session.db();
        // Series A (issues 1, 2, 3), B (none), C (1, 2) of the own owner; Q of another.
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Akim"), kVon);
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Bessy"), kVon);
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Clever"), kVon);
        db.insertSeries(QStringLiteral("0002"), QStringLiteral("Quick"), kVon);
        for (int n : {1, 2, 3})
            db.insertIssue(QStringLiteral("0001"), QStringLiteral("Akim"), kVon, n);
        for (int n : {1, 2})
            db.insertIssue(QStringLiteral("0001"), QStringLiteral("Clever"), kVon, n);
        db.insertIssue(QStringLiteral("0002"), QStringLiteral("Quick"), kVon, 1);
        db.exec(QStringLiteral("UPDATE SERIEN SET ANZAHLHEFTE = 3, ANZVARIANTCOVER = 0 WHERE TITEL = 'Akim'"));
        db.insertStory(QStringLiteral("0001"), QStringLiteral("Akim"), kVon, 1, 1);
        db.insertStory(QStringLiteral("0001"), QStringLiteral("Clever"), kVon, 2, 1);
        for (const char* name : {"Adler", "Müller", "Roth", "Zorn"})
            artist(db, QStringLiteral("0001"), QString::fromUtf8(name));
        artist(db, QStringLiteral("0002"), QStringLiteral("Quast"));
        db.exec(QStringLiteral("INSERT INTO HELDEN (OWNER, NAME) VALUES ('0001', 'Falk')"));
        db.exec(QStringLiteral("INSERT INTO ZUBEHOER (OWNER, KATEGORIE, BEZEICHNUNG) VALUES ('0001', 'Figur', 'Wimpel')"));
        m_session.startModule();
    }

    void cleanup() { m_session.end(); }

    void incrementalSetup_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("switchHint");
        QTest::newRow("SERIEN") << "SERIEN" << "TITEL" << "Suche Serientitel" << "" << "im Titel und im Untertitel gesucht.";
        QTest::newRow("HEFTE") << "hefte" << "TITEL" << "Suche Serientitel" << "" << "im Titel und im Untertitel gesucht.";
        QTest::newRow("KUENSTLER")
            << "KUENSTLER" << "NACHNAME" << "Suche Name"
            << "select NACHNAME from kuenstler group by nachname order by NACHNAME collate pxw_intl850"
            << "im Namen und im Künstlernamen gesucht.";
        QTest::newRow("HELDEN") << "HELDEN" << "NAME" << "Suche Name" << "select Distinct(NAME) from HELDEN order by NAME"
                                << "im Namen gesucht.";
        QTest::newRow("ZUBEHOER") << "ZUBEHOER" << "BEZEICHNUNG" << "Suche Bezeichnung"
                                  << "select BEZEICHNUNG from ZUBEHOER order by BEZEICHNUNG collate pxw_intl850"
                                  << "in der Bezeichnung gesucht.";
    }

    void incrementalSetup()
    {
        QFETCH(QString, table);
        QFETCH(QString, command);
        TDMSkarb& dm = m_session.dm();
        const IncrementalSearchSetup setup = SetupIncrementalSearch(dm, table);
        QTEST(setup.searchField, "field");
        QTEST(setup.hint, "hint");
        QFETCH(QString, switchHint);
        QCOMPARE(setup.extendedSearchHint, QStringLiteral("ES-Erweiterte Suche: \r\nWenn gesetzt wird ") + switchHint);
        if (command.isEmpty()) {
            QCOMPARE(setup.source, dm.DSBDECDS_SearchIncTitel);
        } else {
            QCOMPARE(setup.source, dm.DSBDECDS_KH_Search);
            QCOMPARE(dm.SDS_KHZ_Search->commandText(), command);
        }
        QVERIFY(setup.source->dataSet()->isActive());
        QVERIFY(setup.source->dataSet()->findField(setup.searchField));
    }

    // Page Serien with the extended search down: the grid opens; cancelled, the text stays as typed.
    void extendedSearchCancelledKeepsTypedText()
    {
        TDMSkarb& dm = m_session.dm();
        FindTestHost host;
        host.extended = true;
        host.text = QStringLiteral("cLev");
        RecordSearch search(dm, host);
        QVERIFY(dm.TblSerien->locate(QStringLiteral("TITEL"), QStringLiteral("Akim")));
        QVERIFY(search.AfterSearch(true));
        QCOMPARE(host.gridsShown, 1);
        QCOMPARE(host.shownTitles, QStringList({"Clever"}));
        QCOMPARE(host.text, QStringLiteral("cLev"));
        QCOMPARE(host.refreshes, 1);
        QCOMPARE(text(*dm.TblSerien, "TITEL"), QStringLiteral("Akim"));

        // Taken over: the series is current and its title goes into the edit.
        host.chooseRow = 0;
        search.AfterSearch(false);
        QCOMPARE(host.gridsShown, 2);
        QCOMPARE(text(*dm.TblSerien, "TITEL"), QStringLiteral("Clever"));
        QCOMPARE(host.text, QStringLiteral("Clever"));
    }

    // Without a switch a match positions the page's table on the title or name the edit found.
    void matchFollowsEdit_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Serien") << int(Page::Serien) << "Clever" << "TITEL" << "Clever";
        QTest::newRow("Hefte: the first issue of the series") << int(Page::Hefte) << "Clever" << "HEFTNR" << "1";
        QTest::newRow("Geschichten") << int(Page::Geschichten) << "Clever" << "SERIENTITEL" << "Clever";
        QTest::newRow("Kuenstler: any case, whole") << int(Page::Kuenstler) << "müller" << "NACHNAME" << "Müller";
        QTest::newRow("Helden") << int(Page::Helden) << "Falk" << "NAME" << "Falk";
        QTest::newRow("Zubehoer") << int(Page::Zubehoer) << "Wimpel" << "BEZEICHNUNG" << "Wimpel";
    }

    void matchFollowsEdit()
    {
        QFETCH(int, page);
        QFETCH(QString, value);
        QFETCH(QString, field);
        TDMSkarb& dm = m_session.dm();
        const IncrementalSearchSetup setup = SetupIncrementalSearch(dm, pageTable(dm, Page(page))->tableName());
        data::LocateOptions options;
        options.caseInsensitive = true;
        options.partialKey = true;
        QVERIFY(setup.source->dataSet()->locate(setup.searchField, value, options));
        FindTestHost host;
        host.page = Page(page);
        RecordSearch search(dm, host);
        QVERIFY(!search.AfterSearch(true));
        data::Table& table = *pageTable(dm, Page(page));
        QTEST(table.fieldByName(field).asString(), "expected");
        if (Page(page) == Page::Hefte) {
            QCOMPARE(text(table, "SERIENTITEL"), QStringLiteral("Clever"));
            QCOMPARE(table.indexName(), QStringLiteral("HEFTE_SERIE_ED_V_UT_NR_AUSG"));
        }
        QCOMPARE(host.refreshes, 1);
        QCOMPARE(host.gridsShown, 0);
    }

    void noMatchMovesNothing()
    {
        TDMSkarb& dm = m_session.dm();
        FindTestHost host;
        RecordSearch search(dm, host);
        dm.TblSerien->first();
        search.AfterSearch(false);
        QCOMPARE(text(*dm.TblSerien, "TITEL"), QStringLiteral("Akim"));
        QCOMPARE(host.refreshes, 0);
    }

    // The same letter keeps the record and the edit's text.
    void sameLetterDoesNothing()
    {
        TDMSkarb& dm = m_session.dm();
        FindTestHost host;
        host.text = QStringLiteral("ak");
        QVERIFY(dm.TblSerien->locate(QStringLiteral("TITEL"), QStringLiteral("Akim")));
        QVERIFY(!LetterJump(dm, host, 0));
        QCOMPARE(text(*dm.TblSerien, "TITEL"), QStringLiteral("Akim"));
        QCOMPARE(host.text, QStringLiteral("ak"));
        QCOMPARE(host.refreshes, 0);
    }

    void letterMoves_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Serien C") << int(Page::Serien) << QChar(u'C') << "TITEL" << "Clever";
        // No own series from Q on but Quick of another owner: the series' letters know no owner.
        QTest::newRow("Serien Q") << int(Page::Serien) << QChar(u'Q') << "TITEL" << "Quick";
        QTest::newRow("Hefte C") << int(Page::Hefte) << QChar(u'C') << "SERIENTITEL" << "Clever";
        QTest::newRow("Geschichten C") << int(Page::Geschichten) << QChar(u'C') << "SERIENTITEL" << "Clever";
        // No own surname with Q: the next surname after it, of the own owner.
        QTest::newRow("Kuenstler Q") << int(Page::Kuenstler) << QChar(u'Q') << "NACHNAME" << "Roth";
        QTest::newRow("Kuenstler M") << int(Page::Kuenstler) << QChar(u'M') << "NACHNAME" << "Müller";
    }

    void letterMoves()
    {
        QFETCH(int, page);
        QFETCH(QChar, letter);
        QFETCH(QString, field);
        TDMSkarb& dm = m_session.dm();
        data::Table& table = *pageTable(dm, Page(page));
        table.first();
        const QString indexName = table.indexName();
        const QString indexFields = table.indexFieldNames();
        FindTestHost host;
        host.page = Page(page);
        host.text = QStringLiteral("abc");
        QVERIFY(LetterJump(dm, host, letter.unicode() - u'A'));
        QTEST(table.fieldByName(field).asString(), "expected");
        // The index is back, the controls work again, the edit is empty.
        QCOMPARE(table.indexName(), indexName);
        QCOMPARE(table.indexFieldNames(), indexFields);
        QVERIFY(!table.controlsDisabled());
        QVERIFY(host.text.isEmpty());
        QCOMPARE(host.refreshes, 1);
    }

    // Issue numbers are searched within the current series: "X" finds nothing of "X-Men".
    void issueNumberSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("number");
        QTest::newRow("1 finds the first of 1, 10, 12") << "1" << true << "X" << 1;
        QTest::newRow("12") << "12" << true << "X" << 12;
        QTest::newRow("5 only in X-Men") << "5" << false << "X" << 12;
        QTest::newRow("case counts") << "7B" << false << "X" << 12;
        QTest::newRow("7b") << "7b" << true << "X" << 7;
        QTest::newRow("apostrophe") << "1' OR '1'='1" << false << "X" << 12;
    }

    void issueNumberSearch()
    {
        QFETCH(QString, typed);
        DataModuleFixture& db = m_session.db();
        for (int n : {12, 10, 1, 7})
            db.insertIssue(QStringLiteral("0001"), QStringLiteral("X"), kVon, n);
        db.exec(QStringLiteral("UPDATE HEFTE SET NRBEZ = '7b' WHERE SERIENTITEL = 'X' AND HEFTNR = 7"));
        db.insertIssue(QStringLiteral("0001"), QStringLiteral("X-Men"), kVon, 5);
        TDMSkarb& dm = m_session.dm();
        dm.TblHefte->refresh();
        QVERIFY(dm.TblHefte->locate(QStringLiteral("SERIENTITEL;HEFTNR"), QVariantList{QStringLiteral("X"), 12}));
        QTEST(IssueNumberSearch(*dm.TblHefte, typed), "found");
        QTEST(text(*dm.TblHefte, "SERIENTITEL"), "series");
        QTEST(dm.TblHefte->fieldByName(QStringLiteral("HEFTNR")).asInteger(), "number");
    }

    // Next group: from Akim over Bessy (no issues) to Clever's first issue.
    void nextAndPriorGroup()
    {
        TDMSkarb& dm = m_session.dm();
        FindTestHost host;
        host.page = Page::Hefte;
        HefteGroupJump jump(dm, host);
        data::Table& issues = *dm.TblHefte;
        QVERIFY(issues.locate(QStringLiteral("SERIENTITEL;HEFTNR"), QVariantList{QStringLiteral("Akim"), 2}));
        jump.JumpHefteGroup(HefteGroupJump::NextGroup, false);
        QVERIFY(jump.found());
        QCOMPARE(text(issues, "SERIENTITEL"), QStringLiteral("Clever"));
        QCOMPARE(issues.fieldByName(QStringLiteral("HEFTNR")).asInteger(), 1);
        QCOMPARE(host.letterUpdates, 1);
        jump.JumpHefteGroup(HefteGroupJump::PriorGroup, false);
        QVERIFY(jump.found());
        QCOMPARE(text(issues, "SERIENTITEL"), QStringLiteral("Akim"));
        QCOMPARE(issues.fieldByName(QStringLiteral("HEFTNR")).asInteger(), 1);
        // Other pages leave the jump to the navigator.
        host.page = Page::Serien;
        jump.JumpHefteGroup(HefteGroupJump::NextGroup, false);
        QCOMPARE(text(issues, "SERIENTITEL"), QStringLiteral("Akim"));
        QCOMPARE(host.letterUpdates, 2);
    }

    // At the last series: with the filter off the series stop at their end and the issue stays;
    // with the filter on, in the last group, the last issue becomes current.
    void nextGroupAtLastSeries()
    {
        TDMSkarb& dm = m_session.dm();
        FindTestHost host;
        host.page = Page::Hefte;
        HefteGroupJump jump(dm, host);
        data::Table& issues = *dm.TblHefte;
        QVERIFY(issues.locate(QStringLiteral("OWNER;SERIENTITEL;HEFTNR"), QVariantList{QStringLiteral("0002"), QStringLiteral("Quick"), 1}));
        jump.JumpHefteGroup(HefteGroupJump::NextGroup, false);
        QVERIFY(!jump.found());
        QCOMPARE(text(issues, "SERIENTITEL"), QStringLiteral("Quick"));
        QVERIFY(dm.TblSerien->eof());

        issues.setFilter(QStringLiteral("OWNER = '0001'"));
        issues.setFiltered(true);
        QVERIFY(issues.locate(QStringLiteral("SERIENTITEL;HEFTNR"), QVariantList{QStringLiteral("Clever"), 1}));
        jump.JumpHefteGroup(HefteGroupJump::NextGroup, true);
        QCOMPARE(text(issues, "SERIENTITEL"), QStringLiteral("Clever"));
        QCOMPARE(issues.fieldByName(QStringLiteral("HEFTNR")).asInteger(), 2);
    }

    // With the filter on: a series whose issues the filter shows all has no group to jump to.
    void filteredGroupJump()
    {
        TDMSkarb& dm = m_session.dm();
        FindTestHost host;
        host.page = Page::Hefte;
        HefteGroupJump jump(dm, host);
        data::Table& issues = *dm.TblHefte;
        issues.setFilter(QStringLiteral("OWNER = '0001' AND SERIENTITEL = 'Akim'"));
        issues.setFiltered(true);
        QVERIFY(issues.locate(QStringLiteral("HEFTNR"), 2));
        jump.JumpHefteGroup(HefteGroupJump::NextGroup, true);
        // The last issue shown is of the same series: it becomes current.
        QCOMPARE(issues.fieldByName(QStringLiteral("HEFTNR")).asInteger(), 3);

        issues.setFilter(QStringLiteral("OWNER = '0001'"));
        QVERIFY(issues.locate(QStringLiteral("SERIENTITEL;HEFTNR"), QVariantList{QStringLiteral("Akim"), 2}));
        // Five issues shown, Akim counts three: the jump goes on to Clever.
        jump.JumpHefteGroup(HefteGroupJump::NextGroup, true);
        QVERIFY(jump.found());
        QCOMPARE(text(issues, "SERIENTITEL"), QStringLiteral("Clever"));
        // Shown as many as the series counts: no jump.
        m_session.db().exec(QStringLiteral("UPDATE SERIEN SET ANZAHLHEFTE = 5 WHERE TITEL = 'Akim'"));
        dm.TblSerien->refresh();
        QVERIFY(issues.locate(QStringLiteral("SERIENTITEL;HEFTNR"), QVariantList{QStringLiteral("Akim"), 2}));
        jump.JumpHefteGroup(HefteGroupJump::NextGroup, true);
        QVERIFY(!jump.found());
        QCOMPARE(text(issues, "SERIENTITEL"), QStringLiteral("Akim"));
        QCOMPARE(issues.fieldByName(QStringLiteral("HEFTNR")).asInteger(), 2);
    }

private:
    DataModuleSession m_session;
};

QTEST_MAIN(TestFindRecords)
#include "tst_FindRecords.moc"
