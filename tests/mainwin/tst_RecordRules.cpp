// The record rules of the main window on an embedded collection: the stamps
// of the change exchange, the presets of a new issue, the delete warnings
// with the database's cascade, and the record copy with its fix-ups.
#include "MainWindowFixture.h"

#include "mainwin/pages/TabSheets.h"
#include "mainwin/rules/RecordRules.h"
#include "platform/widgets/dbcontrols/DBEdit.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/navigator/DataSetAction.h"
#include "platform/widgets/navigator/Navigator.h"

#include <QTest>

Q_DECLARE_METATYPE(Page)

namespace {

const QDateTime kVon = DataModuleFixture::date(1990, 1, 1);
using ui::MessageButton;

data::DataSet &master(TFrmMain &main)
{
    return *main.DBExtender->dataSet();
}

data::Field &field(TFrmMain &main, const char *name)
{
    return master(main).fieldByName(QString::fromLatin1(name));
}

// A series of the owner with its issues (numbers) and two stories each.
void seriesWithIssues(DataModuleFixture &db, const QString &owner, const QString &title, const QList<int> &numbers)
{
    db.insertSeries(owner, title, kVon);
    for (int number : numbers) {
        db.insertIssue(owner, title, kVon, number);
        db.insertStory(owner, title, kVon, number, 1);
        db.insertStory(owner, title, kVon, number, 2);
    }
}

} // namespace

class TestRecordRules : public QObject
{
    Q_OBJECT

private slots:
    // ---- stamps

    void stamps_data()
    {
        QTest::addColumn<QString>("recordOwner");
        QTest::addColumn<QVariant>("version");
        QTest::addColumn<QString>("steps"); // e = edit and save, c = edit and cancel
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QVariant>("expectedVersion");
        QTest::addColumn<int>("expectedExport");
        QTest::addColumn<int>("questions");
        QTest::newRow("own edit") << "0001" << QVariant(1) << "e" << 0 << "0001" << QVariant(2) << 1 << 0;
        QTest::newRow("own edit twice") << "0001" << QVariant(4) << "ee" << 0 << "0001" << QVariant(6) << 1 << 0;
        QTest::newRow("edit then cancel") << "0001" << QVariant(1) << "c" << 0 << "0001" << QVariant(1) << 0 << 0;
        QTest::newRow("empty version") << "0001" << QVariant() << "e" << 0 << "0001" << QVariant(1) << 1 << 0;
        QTest::newRow("foreign, yes") << "0002" << QVariant(7) << "e" << int(MessageButton::Yes) << "0001" << QVariant(1)
                                      << 1 << 1;
        QTest::newRow("foreign, abort") << "0002" << QVariant(7) << "e" << int(MessageButton::Abort) << "0002"
                                        << QVariant(7) << 0 << 1;
    }

    void stamps()
    {
        QFETCH(QString, recordOwner);
        QFETCH(QVariant, version);
        QFETCH(QString, steps);
        QFETCH(int, answer);
        QFETCH(QString, owner);
        QFETCH(QVariant, expectedVersion);
        QFETCH(int, expectedExport);
        QFETCH(int, questions);
        MainWindowSession session;
        session.db.insertSeries(recordOwner, QStringLiteral("Fix und Foxi"), kVon);
        session.db.exec(QStringLiteral("UPDATE SERIEN SET SATZVERSION = ?"), {version});
        TFrmMain &main = session.start();
        if (answer)
            session.messages().answer(MessageButton(answer));
        for (const QChar step : steps) {
            main.DataSetEdit1->trigger();
            if (master(main).state() != data::DataSetState::Edit)
                break; // the take-over was refused
            field(main, "GENRE").setAsString(QStringLiteral("Funny"));
            if (step == u'c')
                main.DataSetCancel1->trigger();
            else
                main.DataSetPost1->trigger();
            QCOMPARE(master(main).state(), data::DataSetState::Browse);
        }
        QCOMPARE(master(main).state(), data::DataSetState::Browse);
        QCOMPARE(session.messages().messages().size(), questions);
        if (questions) {
            QCOMPARE(session.messages().texts().first(),
                     QStringLiteral("--> Fremden Datensatz bearbeiten! <--\rDatensatz von Owner 0002 auf Owner 0001 verschieben?"
                                    "\r\rTIP: Soll der Datensatz kopiert werden, verwenden Sie die Kopierfunktion\rim Navigator."));
            QCOMPARE(session.messages().messages().first().buttons, MessageButton::Yes | MessageButton::Abort);
        }
        QCOMPARE(session.count(QStringLiteral("SELECT COUNT(*) FROM SERIEN")), 1);
        QCOMPARE(session.db.value(QStringLiteral("SELECT OWNER FROM SERIEN")).toString(), owner);
        QCOMPARE(session.db.value(QStringLiteral("SELECT SATZVERSION FROM SERIEN")), expectedVersion);
        QCOMPARE(session.count(QStringLiteral("SELECT EXPORT FROM SERIEN")), expectedExport);
    }

    // A new record of any page: own owner code, EXPORT 1, SATZVERSION 1.
    void insertStamps_data()
    {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("values"); // FIELD=value
        QTest::newRow("series") << Page::Serien << "SERIEN"
                                << QStringList{"TITEL=Lucky Luke", "GENRE=Western", "VERLAG=Ehapa", "VON=01.01.1970"};
        QTest::newRow("artist") << Page::Kuenstler << "KUENSTLER"
                                << QStringList{"NACHNAME=De Bevere", "VORNAME=Maurice", "KUENSTLERNAME=Morris"};
        QTest::newRow("hero") << Page::Helden << "HELDEN" << QStringList{"NAME=Rantanplan"};
        QTest::newRow("accessory") << Page::Zubehoer << "ZUBEHOER" << QStringList{"BEZEICHNUNG=Poster"};
    }

    void insertStamps()
    {
        QFETCH(Page, page);
        QFETCH(QString, table);
        QFETCH(QStringList, values);
        MainWindowSession session({}, QStringLiteral("0003"));
        TFrmMain &main = session.start();
        QVERIFY(main.GotoPage(page));
        main.DataSetInsert1->trigger();
        QCOMPARE(master(main).state(), data::DataSetState::Insert);
        for (const QString &value : values)
            master(main).fieldByName(value.section(u'=', 0, 0)).setText(value.section(u'=', 1));
        main.DataSetPost1->trigger();
        QVERIFY2(session.messages().texts().isEmpty(), qPrintable(session.messages().texts().join(u'\n')));
        QCOMPARE(master(main).state(), data::DataSetState::Browse);
        // The first value names the new row.
        const QString where = QStringLiteral(" FROM %1 WHERE %2 = '%3'")
                                  .arg(table, values.first().section(u'=', 0, 0), values.first().section(u'=', 1));
        QCOMPARE(session.count(QStringLiteral("SELECT COUNT(*)") + where), 1);
        QCOMPARE(session.db.value(QStringLiteral("SELECT OWNER") + where).toString().trimmed(), QStringLiteral("0003"));
        QCOMPARE(session.count(QStringLiteral("SELECT EXPORT") + where), 1);
        QCOMPARE(session.count(QStringLiteral("SELECT SATZVERSION") + where), 1);
    }

    // ---- presets of a new issue, from the toolbar and the navigator's Ins key

    void issuePresets_data()
    {
        QTest::addColumn<bool>("key");
        QTest::newRow("toolbar") << false;
        QTest::newRow("Ins") << true;
    }

    void issuePresets()
    {
        QFETCH(bool, key);
        MainWindowSession session;
        seriesWithIssues(session.db, QStringLiteral("0001"), QStringLiteral("Zack"), {1});
        TFrmMain &main = session.start();
        main.show();
        QVERIFY(main.GotoPage(Page::Hefte));
        if (key)
            QTest::keyClick(main.TabSheetHefte->DBEditHefteTitel, Qt::Key_Insert);
        else
            main.fcImageBtn7->click();
        QCOMPARE(master(main).state(), data::DataSetState::Insert);
        const std::pair<const char *, QVariant> presets[] = {
            {"HEFTVORHANDEN", 0}, {"BEILAGEVORHANDEN", 0}, {"HEFTGELESEN", 0}, {"BEILAGE", QStringLiteral("Keine Beilage")},
            {"ANZAHLGESCHICHTEN", 1}, {"COLOR", 1}, {"EINKAUFSPREIS", 0.0}, {"ZUSTAND", QStringLiteral("130")},
            {"OWNER", QStringLiteral("0001")}, {"EXPORT", 1}, {"SATZVERSION", 1}, {"AUFLAGE", 1},
            {"AUSGABE", QStringLiteral(" Standard")},
        };
        for (const auto &[name, value] : presets)
            QCOMPARE(field(main, name).value(), value);
        QVERIFY(session.messages().texts().isEmpty());
    }

    // ---- delete warnings, through the toolbar and the navigator's Ctrl+Del

    void deleteWarnings_data()
    {
        QTest::addColumn<Page>("page");
        QTest::addColumn<bool>("key");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QList<int>>("left"); // series, issues, stories, artists afterwards
        const QString series = QStringLiteral("Achtung alle zugehörigen Hefte/Geschichten werden mitgelöscht?");
        const QString issues = QStringLiteral("Achtung alle zugehörigen Geschichten werden mitgelöscht?");
        const int yes = int(MessageButton::Yes);
        const int abort = int(MessageButton::Abort);
        QTest::newRow("series, yes") << Page::Serien << false << yes << series << QList<int>{1, 1, 2, 2};
        QTest::newRow("series, abort") << Page::Serien << false << abort << series << QList<int>{2, 3, 6, 2};
        QTest::newRow("series, Ctrl+Del, abort") << Page::Serien << true << abort << series << QList<int>{2, 3, 6, 2};
        QTest::newRow("series, Ctrl+Del, yes") << Page::Serien << true << yes << series << QList<int>{1, 1, 2, 2};
        QTest::newRow("issue, yes") << Page::Hefte << false << yes << issues << QList<int>{2, 2, 4, 2};
        QTest::newRow("issue, abort") << Page::Hefte << false << abort << issues << QList<int>{2, 3, 6, 2};
        QTest::newRow("artist, no question") << Page::Kuenstler << false << 0 << QString() << QList<int>{2, 3, 6, 1};
        QTest::newRow("artist, Ctrl+Del") << Page::Kuenstler << true << 0 << QString() << QList<int>{2, 3, 6, 1};
    }

    void deleteWarnings()
    {
        QFETCH(Page, page);
        QFETCH(bool, key);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QList<int>, left);
        MainWindowSession session;
        seriesWithIssues(session.db, QStringLiteral("0001"), QStringLiteral("Asterix"), {1, 2});
        seriesWithIssues(session.db, QStringLiteral("0001"), QStringLiteral("Yps"), {7});
        for (const char *name : {"Uderzo", "Goscinny"})
            session.db.exec(QStringLiteral("INSERT INTO KUENSTLER (OWNER, VORNAME, NACHNAME, KUENSTLERNAME, EXPORT, SATZVERSION) "
                                           "VALUES ('0001', 'A', ?, 'K', 0, 1)"),
                            {QString::fromLatin1(name)});
        TFrmMain &main = session.start();
        main.show();
        QVERIFY(main.GotoPage(page));
        if (answer)
            session.messages().answer(MessageButton(answer));
        if (key)
            QTest::keyClick(&main, Qt::Key_Delete, Qt::ControlModifier);
        else
            main.fcImageBtn8->click();
        if (question.isEmpty()) {
            QVERIFY(session.messages().texts().isEmpty());
        } else {
            QCOMPARE(session.messages().texts(), QStringList{question});
            QCOMPARE(session.messages().messages().first().buttons, MessageButton::Yes | MessageButton::Abort);
        }
        QCOMPARE(session.count(QStringLiteral("SELECT COUNT(*) FROM SERIEN")), left[0]);
        QCOMPARE(session.count(QStringLiteral("SELECT COUNT(*) FROM HEFTE")), left[1]);
        QCOMPARE(session.count(QStringLiteral("SELECT COUNT(*) FROM GESCHICHTEN")), left[2]);
        QCOMPARE(session.count(QStringLiteral("SELECT COUNT(*) FROM KUENSTLER")), left[3]);
        // The issue the data module saves after a delete is no edit: nothing asks, nothing is stamped.
        QCOMPARE(session.count(QStringLiteral("SELECT COUNT(*) FROM HEFTE WHERE EXPORT = 1")), 0);
    }

    // ---- record copy

    void copyNumbers_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("copied");
        QTest::addColumn<int>("expected");
        QTest::newRow("10 alone") << QList<int>{10} << 10 << 20;
        QTest::newRow("10 and 20") << QList<int>{10, 20} << 10 << 30;
        QTest::newRow("15 of 10, 20, 25") << QList<int>{10, 15, 20, 25} << 15 << 35;
    }

    void copyNumbers()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(int, copied);
        QFETCH(int, expected);
        MainWindowSession session;
        seriesWithIssues(session.db, QStringLiteral("0001"), QStringLiteral("Fix und Foxi"), numbers);
        session.db.exec(QStringLiteral("UPDATE HEFTE SET HEFTVORHANDEN = 1, HEFTGELESEN = 1, BEILAGE = 'Poster', "
                                       "BEILAGEVORHANDEN = 1, FORMAT = 'Album', AUSGABE = 'Gold', SATZVERSION = 5, EXPORT = 0"));
        TFrmMain &main = session.start();
        main.show();
        QVERIFY(main.GotoPage(Page::Hefte));
        QVERIFY(master(main).locate(QStringLiteral("HEFTNR"), QVariant(copied)));
        QVERIFY(main.fcImageBtnRecCopy->isEnabled());
        main.fcImageBtnRecCopy->click();
        QCOMPARE(master(main).state(), data::DataSetState::Insert);
        QCOMPARE(field(main, "HEFTNR").asInteger(), expected);
        QCOMPARE(field(main, "NRBEZ").asString(), QString::number(copied));
        QCOMPARE(field(main, "FORMAT").asString(), QStringLiteral("Album"));
        QCOMPARE(field(main, "BEILAGE").asString(), QStringLiteral("Keine Beilage"));
        QCOMPARE(field(main, "BEILAGEVORHANDEN").asInteger(), 0);
        QCOMPARE(field(main, "HEFTVORHANDEN").asInteger(), 1);
        QCOMPARE(field(main, "HEFTGELESEN").asInteger(), 1);
        QCOMPARE(field(main, "ERSCHDATUMCOLOR").asInteger(), 0);
        // The insert rule and the table's defaults, not the issue it was made from.
        QCOMPARE(field(main, "OWNER").asString(), QStringLiteral("0001"));
        QCOMPARE(field(main, "SATZVERSION").asInteger(), 1);
        QCOMPARE(field(main, "EXPORT").asInteger(), 1);
        QCOMPARE(field(main, "AUSGABE").asString(), QStringLiteral(" Standard"));
        QVERIFY(session.dm->copyFlag());
        QVERIFY(session.messages().texts().isEmpty());
    }

    void copyDateStep_data()
    {
        QTest::addColumn<int>("weeks");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("3 weeks") << 3 << QDate(2001, 3, 10) << QDate(2001, 3, 31);
        QTest::newRow("4 weeks: a month") << 4 << QDate(2001, 3, 10) << QDate(2001, 4, 10);
        QTest::newRow("6 weeks") << 6 << QDate(2001, 3, 10) << QDate(2001, 4, 21);
        QTest::newRow("8 weeks: two months") << 8 << QDate(2001, 3, 10) << QDate(2001, 5, 10);
        QTest::newRow("31 January + 1 month") << 4 << QDate(2001, 1, 31) << QDate(2001, 2, 28);
        QTest::newRow("31 January + 1 month, leap year") << 4 << QDate(2004, 1, 31) << QDate(2004, 2, 29);
    }

    void copyDateStep()
    {
        QFETCH(int, weeks);
        QFETCH(QDate, from);
        QFETCH(QDate, expected);
        MainWindowSession session({QStringLiteral("COPYDATEINTERVALL=1"), QStringLiteral("COPYDATEINTERVALLWEEK=%1").arg(weeks)});
        seriesWithIssues(session.db, QStringLiteral("0001"), QStringLiteral("Zack"), {1});
        session.db.exec(QStringLiteral("UPDATE HEFTE SET ERSCHEINUNGSDATUM = ?"), {QDateTime(from, QTime(0, 0))});
        TFrmMain &main = session.start();
        QVERIFY(main.GotoPage(Page::Hefte));
        main.fcImageBtnRecCopyClick();
        QCOMPARE(master(main).state(), data::DataSetState::Insert);
        QCOMPARE(field(main, "ERSCHEINUNGSDATUM").asDateTime().date(), expected);
        QCOMPARE(rules::StepCopyDate(QDateTime(from, QTime(0, 0)), weeks).date(), expected);
    }

    // Without the switch the date stays; an empty date stays empty.
    void copyDateStays()
    {
        QVERIFY(!rules::StepCopyDate(QDateTime(), 4).isValid());
        MainWindowSession session({QStringLiteral("COPYDATEINTERVALL=1"), QStringLiteral("COPYDATEINTERVALLWEEK=4")});
        seriesWithIssues(session.db, QStringLiteral("0001"), QStringLiteral("Zack"), {1});
        TFrmMain &main = session.start();
        QVERIFY(main.GotoPage(Page::Hefte));
        main.DataSetInsert1->trigger();
        QVERIFY(field(main, "ERSCHEINUNGSDATUM").isNull());
        rules::FixUpCopy(Page::Hefte, master(main), *session.dm, {}, {true, 4});
        QVERIFY(field(main, "ERSCHEINUNGSDATUM").isNull());
        main.DataSetCancel1->trigger();

        session.setOption(QStringLiteral("COPYDATEINTERVALL=0"));
        main.ApplyDisplaySettings();
        const QDateTime date = field(main, "ERSCHEINUNGSDATUM").asDateTime();
        main.fcImageBtnRecCopyClick();
        QCOMPARE(field(main, "ERSCHEINUNGSDATUM").asDateTime(), date);
    }

    void copyPictures_data()
    {
        QTest::addColumn<bool>("copyImage");
        QTest::addColumn<bool>("key");
        QTest::newRow("COPYIMAGE on") << true << false;
        QTest::newRow("COPYIMAGE off") << false << false;
        QTest::newRow("COPYIMAGE off, Ctrl+Shift+D") << false << true;
    }

    void copyPictures()
    {
        QFETCH(bool, copyImage);
        QFETCH(bool, key);
        MainWindowSession session({QStringLiteral("COPYIMAGE=%1").arg(copyImage ? 1 : 0)});
        seriesWithIssues(session.db, QStringLiteral("0001"), QStringLiteral("Zack"), {1});
        const QByteArray picture("BM-not-really-a-picture");
        session.db.exec(QStringLiteral("UPDATE HEFTE SET BILD = ?, BESONDERHEITEN = ?"),
                        {picture, QByteArray("{\\rtf1 Erstausgabe}")});
        TFrmMain &main = session.start();
        main.show();
        QVERIFY(main.GotoPage(Page::Hefte));
        if (key)
            QTest::keyClick(&main, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        else
            main.fcImageBtnRecCopy->click();
        QCOMPARE(master(main).state(), data::DataSetState::Insert);
        QCOMPARE(field(main, "HEFTNR").asInteger(), 11);
        QCOMPARE(field(main, "BILD").isNull(), !copyImage);
        QCOMPARE(field(main, "BESONDERHEITEN").isNull(), !copyImage);
        if (copyImage)
            QCOMPARE(field(main, "BILD").asBytes(), picture);
        main.DataSetPost1->trigger();
        QCOMPARE(master(main).state(), data::DataSetState::Browse);
        QCOMPARE(session.count(QStringLiteral("SELECT COUNT(*) FROM HEFTE")), 2);
        QCOMPARE(session.count(QStringLiteral("SELECT COUNT(*) FROM HEFTE WHERE BILD IS NULL")), copyImage ? 0 : 1);
        session.messages().clear();
    }

    // A duplication that leaves no new record (here a rule cancels it at once)
    // ends the copy: the issue it was made from keeps its number and flags.
    void copyStopsWithoutNewRecord()
    {
        MainWindowSession session;
        seriesWithIssues(session.db, QStringLiteral("0001"), QStringLiteral("Zack"), {10});
        session.db.exec(QStringLiteral("UPDATE HEFTE SET BEILAGE = 'Poster', BEILAGEVORHANDEN = 1, SATZVERSION = 3, EXPORT = 0"));
        TFrmMain &main = session.start();
        QVERIFY(main.GotoPage(Page::Hefte));
        data::DataSet &issues = *session.dm->TblHefte;
        const data::DataSet::Event defaults = issues.afterInsert;
        issues.afterInsert = [defaults](data::DataSet &dataSet) {
            if (defaults)
                defaults(dataSet);
            dataSet.cancel();
        };
        main.fcImageBtnRecCopy->click();
        issues.afterInsert = defaults;
        QCOMPARE(issues.state(), data::DataSetState::Browse);
        QCOMPARE(field(main, "HEFTNR").asInteger(), 10);
        QCOMPARE(field(main, "BEILAGE").asString(), QStringLiteral("Poster"));
        QVERIFY(!session.dm->copyFlag());
        QVERIFY2(session.messages().texts().isEmpty(), qPrintable(session.messages().texts().join(u'\n')));
        QCOMPARE(session.count(QStringLiteral("SELECT COUNT(*) FROM HEFTE")), 1);
        QCOMPARE(session.count(QStringLiteral("SELECT SATZVERSION FROM HEFTE")), 3);
        QCOMPARE(session.db.value(QStringLiteral("SELECT BEILAGE FROM HEFTE")).toString(), QStringLiteral("Poster"));
    }

    void copyOtherPages()
    {
        MainWindowSession session;
        seriesWithIssues(session.db, QStringLiteral("0001"), QStringLiteral("Zack"), {1});
        session.db.exec(QStringLiteral("UPDATE SERIEN SET VONCOLOR = NULL, BISCOLOR = 1"));
        TFrmMain &main = session.start();
        main.fcImageBtnRecCopyClick();
        QCOMPARE(master(main).state(), data::DataSetState::Insert);
        QCOMPARE(field(main, "VONCOLOR").asInteger(), 0);
        QCOMPARE(field(main, "BISCOLOR").asInteger(), 1);
        QCOMPARE(field(main, "TITEL").asString(), QStringLiteral("Zack"));
        main.DataSetCancel1->trigger();

        QVERIFY(main.GotoPage(Page::Geschichten));
        main.fcImageBtnRecCopyClick();
        QCOMPARE(master(main).state(), data::DataSetState::Insert);
        QVERIFY(field(main, "GESCHICHTENTITEL").isNull());
        QCOMPARE(field(main, "SERIENTITEL").asString(), QStringLiteral("Zack"));
        main.DataSetCancel1->trigger();
        QVERIFY(session.messages().texts().isEmpty());
    }
};

int main(int argc, char *argv[])
{
    ui::Application application(argc, argv, QStringLiteral("Heftarchiv"));
    TestRecordRules test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_RecordRules.moc"
