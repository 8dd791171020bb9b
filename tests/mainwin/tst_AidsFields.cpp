// The field handlers of the main window's pages: the end date of a series,
// the issue fields, the look-ups of the stories page with the continuation
// number, the pick-list and artist-role filters and the condition lists.

#include "AidsFixture.h"

#include "mainwin/aids/ConditionLists.h"
#include "mainwin/aids/ListFilters.h"

#include "core/datamodule/DMSkarb.h"
#include "platform/data/Query.h"

#include <QCalendarWidget>

namespace {

const QString kOwn = QStringLiteral("0001");
const QString kTim = QStringLiteral("Tim & Struppi");
const QDateTime kTimVon = DataModuleFixture::date(2000, 1, 1);
// A series whose texts hold quotes and the word the search grid sorts by.
const QString kQuoted = QStringLiteral("O'Brien's order");
const QString kQuotedPublisher = QStringLiteral("Pub's");
const QString kQuotedSubtitle = QStringLiteral("Sub'title");
const QDateTime kQuotedVon = DataModuleFixture::date(2001, 2, 3);
const QString kEmpty = QStringLiteral("Leer");
const QDateTime kEmptyVon = DataModuleFixture::date(2002, 1, 1);

QDateTime day(int y, int m, int d)
{
    return DataModuleFixture::date(y, m, d);
}

} // namespace

class TestAidsFields : public QObject
{
    Q_OBJECT

    AidsSession s;
    AidsForm &form() { return *s.form; }
    TDMSkarb &dm() { return s.dm(); }
    data::Field &series(const char *name) { return dm().TblSerien->fieldByName(QString::fromLatin1(name)); }
    data::Field &issue(const char *name) { return dm().TblHefte->fieldByName(QString::fromLatin1(name)); }
    data::Field &story(const char *name) { return dm().TblGeschichten->fieldByName(QString::fromLatin1(name)); }

    void fillCollection()
    {
        DataModuleFixture &db = s.db();
        // Issues 10 and 20 of Tim appear ten and twenty months after its start.
        db.insertSeries(kOwn, kTim, kTimVon);
        db.insertIssue(kOwn, kTim, kTimVon, 10);
        db.insertIssue(kOwn, kTim, kTimVon, 20);
        db.insertStory(kOwn, kTim, kTimVon, 10, 1);
        db.insertSeries(kOwn, kQuoted, kQuotedVon, kQuotedPublisher, kQuotedSubtitle);
        db.insertIssue(kOwn, kQuoted, kQuotedVon, 12, QStringLiteral("Standard"), kQuotedPublisher, kQuotedSubtitle, 4);
        db.exec(QStringLiteral("update hefte set nrbez = '12a', format = 'Album', hefttitel = 'Der Auftakt' "
                               "where serientitel = ?"),
                {kQuoted});
        db.insertStory(kOwn, kQuoted, kQuotedVon, 12, 1, QStringLiteral("Standard"), kQuotedPublisher, kQuotedSubtitle);
        db.exec(QStringLiteral("update geschichten set heftnrbez = '12a' where serientitel = ?"), {kQuoted});
        // The same series at another installation.
        db.insertSeries(QStringLiteral("0002"), kQuoted, kQuotedVon, kQuotedPublisher, kQuotedSubtitle);
        db.insertIssue(QStringLiteral("0002"), kQuoted, kQuotedVon, 30, QStringLiteral("Standard"), kQuotedPublisher,
                       kQuotedSubtitle);
        db.insertSeries(kOwn, kEmpty, kEmptyVon);
        db.exec(QStringLiteral("insert into zubehoer (owner, kategorie, bezeichnung, comicbeilage) "
                               "values ('0001', 'Poster', 'Poster', 1)"));
    }
    void gotoSeries(const QString &title, const QString &owner = kOwn)
    {
        QVERIFY(dm().TblSerien->locate(QStringLiteral("OWNER;TITEL"), QVariantList{owner, title}));
    }
    void gotoIssue(const QString &title, int number)
    {
        QVERIFY(dm().TblHefte->locate(QStringLiteral("SERIENTITEL;HEFTNR"), QVariantList{title, number}));
    }
    void gotoStory(const QString &title)
    {
        QVERIFY(dm().TblGeschichten->locate(QStringLiteral("SERIENTITEL"), QVariant(title)));
    }
    void saveIssue(const char *name, const QVariant &value)
    {
        dm().TblHefte->edit();
        issue(name).setAsVariant(value);
        dm().TblHefte->post();
    }

private slots:
    void init()
    {
        s.begin();
        fillCollection();
        s.start();
    }
    void cleanup()
    {
        for (data::DataSet *dataSet : dm().startDataSets())
            if (dataSet->isEditing())
                dataSet->cancel();
        s.end();
    }

    // ---------------------------------------------------------------- series dates

    void askTakeLastIssueDate_data()
    {
        QTest::addColumn<QDateTime>("bis");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<int>("answer"); // 0: no question expected
        QTest::addColumn<bool>("result");
        QTest::newRow("no end date yet") << QDateTime() << day(2001, 5, 1) << 0 << true;
        QTest::newRow("no end date, no dated issue") << QDateTime() << QDateTime() << 0 << true;
        QTest::newRow("no dated issue") << day(2001, 1, 1) << QDateTime() << 0 << false;
        QTest::newRow("same date") << day(2001, 5, 1) << day(2001, 5, 1) << 0 << false;
        QTest::newRow("other date, yes") << day(2001, 1, 1) << day(2001, 5, 1) << int(ui::MessageButton::Yes) << true;
        QTest::newRow("other date, no") << day(2001, 1, 1) << day(2001, 5, 1) << int(ui::MessageButton::No) << false;
    }
    void askTakeLastIssueDate()
    {
        QFETCH(QDateTime, bis);
        QFETCH(QDateTime, date);
        QFETCH(int, answer);
        QFETCH(bool, result);
        gotoSeries(kTim);
        dm().TblSerien->edit();
        series("BIS").setAsVariant(bis);
        if (answer)
            s.messages().answer(ui::MessageButton(answer));
        QCOMPARE(form().aids->seriesDates().AskTakeLastIssueDate(date), result);
        if (!answer) {
            QCOMPARE(s.messages().texts(), QStringList());
            return;
        }
        QCOMPARE(s.messages().texts(),
                 QStringList{QStringLiteral("Achtung!\r\nSchon ein BIS-Datum vorhanden.\r\n"
                                            "Das vorhandene Datum ist: 01.01.2001\r\n"
                                            "Das neue Datum wäre       : 01.05.2001\r\n"
                                            "Soll das Erscheinungsdatum des letzten Heftes übernommen werden?")});
        QCOMPARE(s.messages().messages().first().buttons, ui::MessageButton::Yes | ui::MessageButton::No);
    }

    void enteringBisStartsAtVon()
    {
        gotoSeries(kTim);
        form().enter(form().serBis);
        QCOMPARE(form().serBis->minimumDate(), kTimVon.date());
        QCOMPARE(form().serBis->yearListStart(), 2000);
    }

    void openingBisWithoutIssuesTakesVon()
    {
        gotoSeries(kEmpty);
        form().enter(form().serBis);
        form().serBis->showCalendar();
        QCOMPARE(s.messages().texts(), QStringList());
        QCOMPARE(dm().TblSerien->state(), data::DataSetState::Edit);
        QCOMPARE(series("BIS").asDateTime(), kEmptyVon);
        QCOMPARE(form().serBis->calendar()->selectedDate(), kEmptyVon.date());
        form().serBis->hideCalendar();
    }

    void openingBisAsksForAnotherLatestDate()
    {
        gotoSeries(kTim);
        dm().TblSerien->edit();
        series("BIS").setAsDateTime(day(2000, 5, 1));
        dm().TblSerien->post();
        s.messages().answer(ui::MessageButton::Yes);
        form().enter(form().serBis);
        form().serBis->showCalendar();
        // Issue 20 appeared twenty months after the start.
        QCOMPARE(s.messages().texts().size(), 1);
        QVERIFY(s.messages().texts().first().contains(QStringLiteral("Das neue Datum wäre       : 01.09.2001")));
        QCOMPARE(series("BIS").asDateTime(), day(2001, 9, 1));
        QCOMPARE(form().serBis->calendar()->selectedDate(), QDate(2001, 9, 1));
        form().serBis->hideCalendar();
    }

    void openingBisOnRefusedEditWritesNothing()
    {
        gotoSeries(kEmpty);
        RefuseEdits(dm().DSSerien);
        form().aids->seriesDates().DBSERIENDateSerienBISDropDown();
        RefuseEdits(dm().DSSerien, false);
        QCOMPARE(dm().TblSerien->state(), data::DataSetState::Browse);
        QVERIFY(series("BIS").isNull());
        QCOMPARE(s.errors.messages, QStringList());
    }

    void tickingKomplett_data()
    {
        QTest::addColumn<bool>("inserting");
        QTest::addColumn<QDateTime>("bis");
        QTest::newRow("edited series takes the latest issue date") << false << day(2001, 9, 1);
        QTest::newRow("new series") << true << QDateTime();
    }
    void tickingKomplett()
    {
        QFETCH(bool, inserting);
        QFETCH(QDateTime, bis);
        gotoSeries(kTim);
        if (inserting) {
            dm().TblSerien->insert();
            series("VON").setAsDateTime(kTimVon);
            series("TITEL").setAsString(kTim);
        } else {
            dm().TblSerien->edit();
        }
        form().serKomplett->click();
        QVERIFY(form().serKomplett->isChecked());
        QCOMPARE(series("BIS").asDateTime(), bis);
        QCOMPARE(s.messages().texts(), QStringList());
        // Unticking takes nothing.
        series("BIS").clear();
        form().serKomplett->click();
        QVERIFY(series("BIS").isNull());
    }

    // ---------------------------------------------------------------- issue fields

    void choosingTheSeriesOfAnIssue_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("proposed");
        QTest::newRow("same series again") << kTim << 10 << 10;
        QTest::newRow("another series, number free") << kQuoted << 10 << 20;
        QTest::newRow("another series, number taken") << kQuoted << 2 << 22;
    }
    void choosingTheSeriesOfAnIssue()
    {
        QFETCH(QString, series);
        QFETCH(int, number);
        QFETCH(int, proposed);
        gotoIssue(kTim, 10);
        dm().TblHefte->edit();
        issue("HEFTNR").setAsInteger(number);
        issue("NRBEZ").setAsString(QString::number(number));
        if (series == kTim) {
            // Nothing changes: the same number, date and format.
            issue("HEFTNR").setAsInteger(10);
            issue("NRBEZ").setAsString(QStringLiteral("10"));
            const QDateTime published = issue("ERSCHEINUNGSDATUM").asDateTime();
            form().choose(form().hefSerientitel, kTim);
            QCOMPARE(issue("HEFTNR").asInteger(), 10);
            QCOMPARE(issue("ERSCHEINUNGSDATUM").asDateTime(), published);
            QCOMPARE(issue("FORMAT").asString(), QStringLiteral("Heft"));
            return;
        }
        form().choose(form().hefSerientitel, series);
        QCOMPARE(s.errors.messages, QStringList());
        QCOMPARE(issue("SERIENTITEL").asString(), kQuoted);
        QCOMPARE(issue("VERLAG").asString(), kQuotedPublisher);
        QCOMPARE(issue("SERIENUNTERTITEL").asString(), kQuotedSubtitle);
        QCOMPARE(issue("SERIENERSCHDATUM").asDateTime(), kQuotedVon);
        QCOMPARE(issue("HEFTNR").asInteger(), proposed);
        QCOMPARE(issue("NRBEZ").asString(), QString::number(proposed));
        QCOMPARE(issue("FORMAT").asString(), QStringLiteral("Album"));
        QCOMPARE(issue("ERSCHEINUNGSDATUM").asDateTime(), kQuotedVon);
        QCOMPARE(form().hefErsch->minimumDate(), kQuotedVon.date());
    }

    void publicationDateGivesTheYear()
    {
        gotoIssue(kTim, 10);
        form().enter(form().hefErsch);
        QCOMPARE(form().hefErsch->minimumDate(), kTimVon.date());
        QCOMPARE(form().hefErsch->yearListStart(), 2000);
        form().hefErsch->setDate(QDate(2005, 3, 4));
        QCOMPARE(issue("ERSCHEINUNGSJAHR").asInteger(), 2005);
    }

    void purchasePriceMarksTheIssue_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("vorhanden");
        QTest::newRow("0,00") << "0,00" << 0;
        QTest::newRow("0,50 €") << "0,50 €" << 1;
        QTest::newRow("12") << "12" << 1;
        QTest::newRow("rounds to 0,00") << "0,004" << 0;
        QTest::newRow("rounds to 0,01") << "0,005" << 1;
        QTest::newRow("empty") << "" << 0;
    }
    void purchasePriceMarksTheIssue()
    {
        QFETCH(QString, typed);
        QFETCH(int, vorhanden);
        gotoIssue(kTim, 10);
        saveIssue("HEFTVORHANDEN", 0);
        form().type(form().hefEinkauf, typed);
        form().leave();
        QCOMPARE(s.errors.messages, QStringList());
        QCOMPARE(issue("HEFTVORHANDEN").asInteger(), vorhanden);
    }

    void storyCountIsAtLeastOne_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("0") << "0" << 1;
        QTest::newRow("3") << "3" << 3;
    }
    void storyCountIsAtLeastOne()
    {
        QFETCH(QString, typed);
        QFETCH(int, count);
        gotoIssue(kTim, 10);
        form().type(form().hefGeschichten, typed);
        form().leave();
        QCOMPARE(issue("ANZAHLGESCHICHTEN").asInteger(), count);
    }

    void coverPriceGivesTheCatalogueValue()
    {
        gotoIssue(kTim, 10);
        saveIssue("COVERPREIS", 1.00021);
        dm().TblHefte->edit();
        issue("KATALOGWERT").clear();
        // The typed amount keeps the euro code; the catalogue value gets the amount alone.
        form().type(form().hefCover, QStringLiteral("3,5"));
        form().leave();
        QCOMPARE(issue("COVERPREIS").asFloat(), 3.50021);
        QCOMPARE(issue("KATALOGWERT").asFloat(), 3.5);
        // A catalogue value that is there stays.
        form().type(form().hefCover, QStringLiteral("4,25"));
        form().leave();
        QCOMPARE(issue("KATALOGWERT").asFloat(), 3.5);
    }

    void changedCatalogueValueIsNoLongerImported()
    {
        gotoIssue(kTim, 10);
        saveIssue("KPIMPORT", 1);
        form().type(form().hefKatalog, QStringLiteral("10,00"));
        form().leave();
        QCOMPARE(issue("KPIMPORT").asInteger(), 1);
        form().type(form().hefKatalog, QStringLiteral("12,50"));
        form().leave();
        QCOMPARE(issue("KPIMPORT").asInteger(), 0);
    }

    void supplementMarkNeedsASupplement_data()
    {
        QTest::addColumn<QString>("supplement");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("no supplement") << "Keine Beilage" << false;
        QTest::newRow("poster") << "Poster" << true;
    }
    void supplementMarkNeedsASupplement()
    {
        QFETCH(QString, supplement);
        QFETCH(bool, ticked);
        gotoIssue(kTim, 10);
        saveIssue("BEILAGE", supplement);
        saveIssue("BEILAGEVORHANDEN", 0);
        form().hefBeilageVorhanden->click();
        QCOMPARE(dm().TblHefte->state(), data::DataSetState::Edit);
        QCOMPARE(form().hefBeilageVorhanden->isChecked(), ticked);
        dm().TblHefte->post();
        QCOMPARE(issue("BEILAGEVORHANDEN").asInteger(), ticked ? 1 : 0);
    }

    void jumpToTheSupplement()
    {
        gotoIssue(kTim, 10);
        saveIssue("BEILAGE", QStringLiteral("Poster"));
        QVERIFY(dm().TblZubehoer->locate(QStringLiteral("BEZEICHNUNG"), QVariant(QStringLiteral("Keine Beilage"))));
        QAction *jump = form().aids->issueFields().jumpMenu().item(QStringLiteral("JumpBeilage"));
        QCOMPARE(jump->text(), QStringLiteral("Sprung Beilage"));

        // Not while the issue is being edited.
        dm().TblHefte->edit();
        jump->trigger();
        QCOMPARE(s.host.pressedButtons, QList<int>());
        QCOMPARE(dm().TblZubehoer->fieldByName(QStringLiteral("BEZEICHNUNG")).asString(), QStringLiteral("Keine Beilage"));
        dm().TblHefte->cancel();

        jump->trigger();
        QCOMPARE(dm().TblZubehoer->fieldByName(QStringLiteral("BEZEICHNUNG")).asString(), QStringLiteral("Poster"));
        QCOMPARE(s.host.pressedButtons, QList<int>{4});
    }

    // ---------------------------------------------------------------- stories

    void seriesChoiceOfAStory()
    {
        gotoStory(kTim);
        dm().TblGeschichten->edit();
        form().enter(form().gesSerientitel);
        emit form().gesSerientitel->dropDown();
        form().gesSerientitel->reloadList();
        // Only the own series, with narrower columns.
        QCOMPARE(dm().TblSerien->filter(), QStringLiteral("OWNER='0001'"));
        QVERIFY(dm().TblSerien->isFiltered());
        QCOMPARE(series("TITEL").displayWidth(), 40);
        QCOMPARE(series("VERLAG").displayWidth(), 30);
        QCOMPARE(form().gesSerientitel->count(), 3);
        form().choose(form().gesSerientitel, kQuoted);

        QCOMPARE(s.errors.messages, QStringList());
        QCOMPARE(story("SERIENTITEL").asString(), kQuoted);
        QCOMPARE(story("VERLAG").asString(), kQuotedPublisher);
        QCOMPARE(story("SERIENUNTERTITEL").asString(), kQuotedSubtitle);
        QCOMPARE(story("SERIENERSCHDATUM").asDateTime(), kQuotedVon);
        QVERIFY(!dm().TblSerien->isFiltered());
        QCOMPARE(dm().TblSerien->filter(), QString());
        QCOMPARE(series("TITEL").displayWidth(), 60);
        QCOMPARE(series("VERLAG").displayWidth(), 60);
    }

    void issueChoiceOfAStory()
    {
        gotoStory(kQuoted);
        dm().TblGeschichten->edit();
        story("GESCHICHTENTITEL").clear();
        form().enter(form().gesHeftNr);
        QCOMPARE(dm().TblHefte->filter(),
                 QStringLiteral("OWNER='0001' and SERIENTITEL='O''Brien''s order'  and SERIENERSCHDATUM='03.02.2001' "
                                "and VERLAG='Pub''s'  and SERIENUNTERTITEL='Sub''title'"));
        QVERIFY(dm().TblHefte->isFiltered());
        // The other installation's issue 30 of the same series is not offered.
        QCOMPARE(dm().TblHefte->recordCount(), 1);
        form().choose(form().gesHeftNr, QStringLiteral("12a"));
        QCOMPARE(s.errors.messages, QStringList());
        QCOMPARE(story("HEFTNRBEZ").asString(), QStringLiteral("12a"));
        QCOMPARE(story("HEFTNUMMER").asInteger(), 12);
        QCOMPARE(story("ANZAHLGESCHICHTEN").asInteger(), 4);
        QCOMPARE(story("AUSGABE").asString(), QStringLiteral("Standard"));
        QCOMPARE(story("GESCHICHTENTITEL").asString(), QStringLiteral("Der Auftakt"));
        QVERIFY(dm().QRYSuchBildInHefte->isActive());
        form().leave();
        QVERIFY(!dm().TblHefte->isFiltered());
        QCOMPARE(dm().TblHefte->filter(), QString());
    }

    void issueChoiceOfAStoryWithoutSeries()
    {
        dm().TblGeschichten->insert();
        form().enter(form().gesHeftNr);
        QCOMPARE(s.errors.messages, QStringList());
        QCOMPARE(dm().TblHefte->recordCount(), 0);
        QVERIFY(dm().TblHefte->filter().contains(QStringLiteral("SERIENERSCHDATUM=NULL")));
        form().leave();
        QVERIFY(!dm().TblHefte->isFiltered());
    }

    void continuationNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer"); // 0: no question expected
        QTest::addColumn<QString>("chosen"); // empty: the grid closed without a choice
        QTest::addColumn<QString>("stored");
        QTest::newRow("begins an existing number") << "12" << 0 << "" << "12";
        QTest::newRow("not found, no search") << "99" << int(ui::MessageButton::No) << "" << "99";
        QTest::newRow("not found, chosen") << "99" << int(ui::MessageButton::Yes) << "12a" << "12a";
        QTest::newRow("not found, nothing chosen") << "99" << int(ui::MessageButton::Yes) << "" << "99";
        QTest::newRow("no pattern") << "1%" << int(ui::MessageButton::No) << "" << "1%";
    }
    void continuationNumber()
    {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        gotoStory(kQuoted);
        if (answer)
            s.messages().answer(ui::MessageButton(answer));
        if (!chosen.isEmpty())
            s.host.answerSearch = [chosen](const ScriptedAidsHost::Search &) { return std::optional<QString>(chosen); };
        form().type(form().gesFortsetzung, typed);
        form().leave();
        QCOMPARE(s.errors.messages, QStringList());
        QCOMPARE(story("NRFORTSETZUNG").asString(), stored);
        if (!answer) {
            QCOMPARE(s.messages().texts(), QStringList());
            return;
        }
        QCOMPARE(s.messages().texts(), QStringList{QStringLiteral("Heftnr [%1] nicht gefunden. Suchen?").arg(typed)});
        const bool searched = answer == int(ui::MessageButton::Yes);
        QCOMPARE(s.host.searches.size(), searched ? 1 : 0);
        if (searched) {
            QCOMPARE(s.host.searches.first().sql, TStoryLookups::ContinuationSearchSql());
            QCOMPARE(s.host.searches.first().params, (QVariantMap{{QStringLiteral("SERIENTITEL"), kQuoted}}));
            QCOMPARE(s.host.searches.first().resultColumn, 0);
        }
    }

    void continuationSearchListsTheSeriesOfEveryOwner()
    {
        data::Query query;
        query.setConnection(dm().SkarbSQLConnection);
        query.setSql(TStoryLookups::ContinuationSearchSql());
        query.setParam(QStringLiteral("SERIENTITEL"), kQuoted);
        query.open();
        QStringList numbers;
        for (; !query.eof(); query.next())
            numbers.append(query.fieldByName(QStringLiteral("NR")).asString());
        QCOMPARE(numbers, (QStringList{QStringLiteral("12a"), QStringLiteral("30")}));
        QCOMPARE(query.fieldNames(), (QStringList{QStringLiteral("NR"), QStringLiteral("HEFTTITEL"),
                                                  QStringLiteral("VERLAG"), QStringLiteral("DATUM")}));
    }

    // ---------------------------------------------------------------- list filters

    void pickListFilter_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("code");
        QTest::newRow("genre") << "serGenre" << "1";
        QTest::newRow("publisher") << "serVerlag" << "9";
        QTest::newRow("format") << "hefFormat" << "3";
        QTest::newRow("edition") << "hefAusgabe" << "8";
        QTest::newRow("language") << "gesSprache" << "5";
        QTest::newRow("nationality") << "kueNationalitaet" << "7";
        QTest::newRow("category") << "zubKategorie" << "4";
    }
    void pickListFilter()
    {
        QFETCH(QString, combo);
        QFETCH(QString, code);
        const QMap<QString, ui::DBLookupComboBox *> combos = {
            {QStringLiteral("serGenre"), form().serGenre},     {QStringLiteral("serVerlag"), form().serVerlag},
            {QStringLiteral("hefFormat"), form().hefFormat},   {QStringLiteral("hefAusgabe"), form().hefAusgabe},
            {QStringLiteral("gesSprache"), form().gesSprache}, {QStringLiteral("kueNationalitaet"), form().kueNationalitaet},
            {QStringLiteral("zubKategorie"), form().zubKategorie},
        };
        form().enter(combos.value(combo));
        QCOMPARE(dm().TblLookup->filter(), QStringLiteral("LOOKUPID='%1'").arg(code));
        QVERIFY(dm().TblLookup->isFiltered());
        for (dm().TblLookup->first(); !dm().TblLookup->eof(); dm().TblLookup->next())
            QCOMPARE(dm().TblLookup->fieldByName(QStringLiteral("LOOKUPID")).asString(), code);
        form().leave();
        QVERIFY(!dm().TblLookup->isFiltered());
        QCOMPARE(dm().TblLookup->filter(), QString());
    }

    void artistRoleFilter_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("filter");
        QTest::newRow("TEXTER") << 0 << "Texter=1";
        QTest::newRow("ZEICHNER") << 1 << "zeichner=1";
        QTest::newRow("TUSCHER") << 2 << "tuscher=1";
        QTest::newRow("COLORIST") << 3 << "colorist=1";
        QTest::newRow("UEBERSETZER") << 4 << "uebersetzer=1";
    }
    void artistRoleFilter()
    {
        QFETCH(int, role);
        QFETCH(QString, filter);
        s.db();
        form().enter(form().gesArtists[role]);
        QCOMPARE(dm().TblKuenstler->filter(), filter);
        QVERIFY(dm().TblKuenstler->isFiltered());
        form().leave();
        QCOMPARE(dm().TblKuenstler->filter(), QString());
        QVERIFY(!dm().TblKuenstler->isFiltered());
        // Switching pages removes it the same way.
        form().aids->SetArtistRoleFilter(role);
        QVERIFY(dm().TblKuenstler->isFiltered());
        form().aids->SetArtistRoleFilter(-1);
        QVERIFY(!dm().TblKuenstler->isFiltered());
    }

    // ---------------------------------------------------------------- condition lists

    void issueConditionList_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        const QStringList texts = IssueConditionTexts();
        const QStringList values = IssueConditionValues();
        QCOMPARE(texts.size(), 14);
        for (int i = 0; i < texts.size(); ++i)
            QTest::newRow(qPrintable(texts[i])) << texts[i] << values[i];
    }
    void issueConditionList()
    {
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        gotoIssue(kTim, 10);
        ui::DBComboBox *list = form().hefZustand;
        QCOMPARE(list->items(), IssueConditionTexts());
        form().enter(list);
        const int index = list->items().indexOf(shown);
        list->setCurrentIndex(index);
        emit list->activated(index);
        form().leave();
        QCOMPARE(issue("ZUSTAND").asString(), stored);
        dm().TblHefte->post();
        QCOMPARE(list->currentText(), shown);
    }
};

QTEST_MAIN(TestAidsFields)
#include "tst_AidsFields.moc"
