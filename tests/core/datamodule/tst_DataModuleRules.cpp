#include "DataModuleFixture.h"

#include "core/util/AppError.h"
#include "platform/data/DatabaseError.h"

#include <QFile>
#include <QTest>

namespace {

const QDateTime kVon = DataModuleFixture::date(1990, 1, 1);

void fillIssue(data::DataSet &issues, const QString &title, int number)
{
    issues.fieldByName("SERIENTITEL").setAsString(title);
    issues.fieldByName("VERLAG").setAsString("Verlag");
    issues.fieldByName("HEFTNR").setAsInteger(number);
    issues.fieldByName("NRBEZ").setAsString(QString::number(number));
    issues.fieldByName("ERSCHEINUNGSDATUM").setAsDateTime(kVon);
    issues.fieldByName("KATALOGWERT").setAsFloat(10);
    issues.fieldByName("ZUSTAND").setAsString("100");
    issues.fieldByName("SERIENUNTERTITEL").setAsString(" ");
    issues.fieldByName("SERIENERSCHDATUM").setAsDateTime(kVon);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDataModuleRules : public QObject
{
    Q_OBJECT

private:
    DataModuleSession m_session;

    DataModuleFixture &db() { return m_session.db(); }
    TDMSkarb &dm() { return m_session.dm(); }
    ui::MessageScript &messages() { return m_session.messages(); }
    void startModule() { m_session.startModule(); }
    int count(const QString &sql, const QVariantList &params = {}) { return m_session.count(sql, params); }

    data::Table *table(const QString &name) { return dm().findChild<data::Table *>(name); }

    bool deleteTriggerActive()
    {
        return db().value("SELECT COALESCE(RDB$TRIGGER_INACTIVE, 0) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = "
                          "'VUZURE_DELETE_SERIEN'")
                   .toInt()
            == 0;
    }

private slots:
    void init()
    {
        m_session.begin();
        QFile::remove(KeyChangeWatch::logFilePath());
    }

    void cleanup()
    {
        m_session.end();
        QFile::remove(KeyChangeWatch::logFilePath());
    }

    // ---- defaults of new records

    void defaults_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("series subtitle") << "TblSerien" << "SERIENUNTERTITEL" << QVariant(" ");
        QTest::newRow("series complete") << "TblSerien" << "KOMPLETT" << QVariant(0);
        QTest::newRow("series total value") << "TblSerien" << "GESAMTSCHAETZWERT" << QVariant(0.0);
        QTest::newRow("series issues") << "TblSerien" << "ANZAHLHEFTE" << QVariant(0);
        QTest::newRow("series variant covers") << "TblSerien" << "ANZVARIANTCOVER" << QVariant(0);
        QTest::newRow("issue edition number") << "TblHefte" << "AUFLAGE" << QVariant(1);
        QTest::newRow("issue owner") << "TblHefte" << "OWNER" << QVariant("0042");
        QTest::newRow("issue edition") << "TblHefte" << "AUSGABE" << QVariant(" Standard");
        QTest::newRow("story owner untouched") << "TblGeschichten" << "OWNER" << QVariant();
        QTest::newRow("artist surname") << "TblKuenstler" << "NACHNAME" << QVariant(" ");
        QTest::newRow("artist first name") << "TblKuenstler" << "VORNAME" << QVariant(" ");
        QTest::newRow("artist pseudonym") << "TblKuenstler" << "KUENSTLERNAME" << QVariant(" ");
        QTest::newRow("artist writer") << "TblKuenstler" << "TEXTER" << QVariant(0);
        QTest::newRow("artist translator") << "TblKuenstler" << "UEBERSETZER" << QVariant(0);
        QTest::newRow("artist version") << "TblKuenstler" << "SATZVERSION" << QVariant(1);
        QTest::newRow("hero owner untouched") << "TblHelden" << "OWNER" << QVariant();
        QTest::newRow("accessory category") << "TblZubehoer" << "KATEGORIE" << QVariant("Keine Kategorie");
        QTest::newRow("accessory supplement") << "TblZubehoer" << "COMICBEILAGE" << QVariant(0);
        QTest::newRow("accessory present") << "TblZubehoer" << "VORHANDEN" << QVariant(0);
    }

    void defaults()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        CurrentOwner = QStringLiteral("0042");
        startModule();
        data::Table *t = this->table(table);
        QVERIFY(t);
        t->insert();
        const QVariant value = t->fieldByName(field).value();
        if (!expected.isValid())
            QVERIFY(!value.isValid());
        else
            QCOMPARE(value.toString(), expected.toString());
        t->cancel();
    }

    void issueKeepsAnEditionSetBeforeItsDefaults()
    {
        startModule();
        dm().TblHefte->onNewRecord = [](data::DataSet &issues) { issues.fieldByName("AUSGABE").setAsString("Sonder"); };
        dm().TblHefte->insert();
        QCOMPARE(dm().TblHefte->fieldByName("AUSGABE").asString(), QStringLiteral("Sonder"));
        dm().TblHefte->cancel();
    }

    // ---- checks before saving

    void seriesTitleAndArtistNamesAreTrimmed()
    {
        startModule();
        dm().TblSerien->insert();
        dm().TblSerien->fieldByName("TITEL").setAsString("  Der Titel  ");
        dm().TblSerien->fieldByName("GENRE").setAsString("Abenteuer");
        dm().TblSerien->fieldByName("VERLAG").setAsString("Verlag");
        dm().TblSerien->fieldByName("OWNER").setAsString("0001");
        dm().TblSerien->fieldByName("VON").setAsDateTime(kVon);
        dm().TblSerien->post();
        QCOMPARE(db().value("SELECT TITEL FROM SERIEN").toString(), QStringLiteral("Der Titel"));
        // The subtitle keeps its blank: it is part of the key.
        QCOMPARE(db().value("SELECT SERIENUNTERTITEL FROM SERIEN").toString(), QStringLiteral(" "));

        dm().TblKuenstler->insert();
        dm().TblKuenstler->fieldByName("OWNER").setAsString("0001");
        dm().TblKuenstler->fieldByName("NACHNAME").setAsString("  Huber ");
        dm().TblKuenstler->fieldByName("VORNAME").setAsString(" Hans");
        dm().TblKuenstler->fieldByName("KUENSTLERNAME").setAsString("HH  ");
        dm().TblKuenstler->post();
        QCOMPARE(db().value("SELECT NACHNAME || '|' || VORNAME || '|' || KUENSTLERNAME FROM KUENSTLER").toString(),
                 QStringLiteral("Huber|Hans|HH"));

        // The default blank goes as well, so the name must be given.
        dm().TblKuenstler->insert();
        dm().TblKuenstler->fieldByName("OWNER").setAsString("0001");
        dm().TblKuenstler->fieldByName("NACHNAME").setAsString("Meier");
        dm().TblKuenstler->fieldByName("VORNAME").setAsString("Eva");
        QCOMPARE(errorOf([&] { dm().TblKuenstler->post(); }), QStringLiteral("Feld 'KUENSTLERNAME' muß einen Wert haben"));
        QCOMPARE(dm().TblKuenstler->state(), data::DataSetState::Insert);
        dm().TblKuenstler->cancel();
    }

    void editionNumber_data()
    {
        QTest::addColumn<QVariant>("given");
        QTest::addColumn<QVariant>("saved");
        QTest::newRow("null stays null") << QVariant() << QVariant();
        QTest::newRow("-3 becomes 1") << QVariant(-3) << QVariant(1);
        QTest::newRow("0 becomes 1") << QVariant(0) << QVariant(1);
        QTest::newRow("2 stays") << QVariant(2) << QVariant(2);
    }

    void editionNumber()
    {
        QFETCH(QVariant, given);
        QFETCH(QVariant, saved);
        startModule();
        dm().TblHefte->insert();
        fillIssue(*dm().TblHefte, "Serie", 1);
        dm().TblHefte->fieldByName("AUFLAGE").setValue(given);
        dm().TblHefte->post();
        const QVariant stored = db().value("SELECT AUFLAGE FROM HEFTE");
        QCOMPARE(stored.isValid(), saved.isValid());
        if (saved.isValid())
            QCOMPARE(stored.toInt(), saved.toInt());
    }

    void limitedEditions_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("error");
        QTest::newRow("both empty") << "" << "" << "";
        QTest::newRow("0 of 5") << "0" << "5" << "LIMITNR 0 und LIMITGESAMT 5 ist sinnlos.";
        QTest::newRow("empty of 5") << "" << "5" << "LIMITNR  und LIMITGESAMT 5 ist sinnlos.";
        QTest::newRow("5 of empty") << "5" << "" << "LIMITGESAMT darf nicht kleiner als LIMITNR sein.";
        QTest::newRow("6 of 5") << "6" << "5" << "LIMITGESAMT darf nicht kleiner als LIMITNR sein.";
        QTest::newRow("5 of 5") << "5" << "5" << "";
        QTest::newRow("3 of 100") << "3" << "100" << "";
    }

    void limitedEditions()
    {
        QFETCH(QString, number);
        QFETCH(QString, total);
        QFETCH(QString, error);
        startModule();
        dm().TblZubehoer->insert();
        dm().TblZubehoer->fieldByName("OWNER").setAsString("0001");
        dm().TblZubehoer->fieldByName("BEZEICHNUNG").setAsString("Figur");
        dm().TblZubehoer->fieldByName("LIMITNR").setText(number);
        dm().TblZubehoer->fieldByName("LIMITGESAMT").setText(total);
        QCOMPARE(errorOf([&] { dm().TblZubehoer->post(); }), error);
        QCOMPARE(dm().TblZubehoer->state(), error.isEmpty() ? data::DataSetState::Browse : data::DataSetState::Insert);
        QCOMPARE(count("SELECT COUNT(*) FROM ZUBEHOER WHERE BEZEICHNUNG = 'Figur'"), error.isEmpty() ? 1 : 0);
    }

    void storyNumberWithinTheIssuesStories_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("error");
        QTest::newRow("0 of 3") << "0" << "3"
                                << "0 ist kein gültiger Wert für das Feld 'GESCHICHTENNR'. Der zulässige Bereich ist 1 bis 3";
        QTest::newRow("3 of 3") << "3" << "3" << "";
        QTest::newRow("4 of 3") << "4" << "3"
                                << "4 ist kein gültiger Wert für das Feld 'GESCHICHTENNR'. Der zulässige Bereich ist 1 bis 3";
        QTest::newRow("count unknown") << "7" << "" << "";
    }

    void storyNumberWithinTheIssuesStories()
    {
        QFETCH(QString, number);
        QFETCH(QString, count);
        QFETCH(QString, error);
        startModule();
        dm().TblGeschichten->insert();
        dm().TblGeschichten->fieldByName("ANZAHLGESCHICHTEN").setText(count);
        QCOMPARE(errorOf([&] { dm().TblGeschichten->fieldByName("GESCHICHTENNR").setText(number); }), error);
        dm().TblGeschichten->cancel();
    }

    void storyOfNoIssueStaysInEditWithAMessage()
    {
        db().insertSeries("0001", "Serie", kVon);
        db().insertIssue("0001", "Serie", kVon, 1);
        db().insertStory("0001", "Serie", kVon, 1, 1);
        startModule();
        dm().TblGeschichten->edit();
        dm().TblGeschichten->fieldByName("HEFTNRBEZ").setAsString("99");
        dm().TblGeschichten->fieldByName("GESCHICHTENTITEL").setAsString("Neuer Titel");
        const QString error = errorOf([&] { dm().TblGeschichten->post(); });
        QVERIFY2(error.contains(QStringLiteral("[99]")), qPrintable(error));
        QCOMPARE(dm().TblGeschichten->state(), data::DataSetState::Edit);
        QCOMPARE(dm().TblGeschichten->fieldByName("GESCHICHTENTITEL").asString(), QStringLiteral("Neuer Titel"));
        QCOMPARE(db().value("SELECT GESCHICHTENTITEL FROM GESCHICHTEN").toString(), QStringLiteral("Geschichte 1"));

        // With the issue's number it saves.
        dm().TblGeschichten->fieldByName("HEFTNRBEZ").setAsString("1");
        dm().TblGeschichten->post();
        QCOMPARE(db().value("SELECT GESCHICHTENTITEL FROM GESCHICHTEN").toString(), QStringLiteral("Neuer Titel"));
    }

    void baseSupplementCannotBeEdited()
    {
        db().exec("INSERT INTO ZUBEHOER (OWNER, KATEGORIE, BEZEICHNUNG) VALUES ('0001', 'Keine Kategorie', 'Poster')");
        startModule();
        QVERIFY(dm().TblZubehoer->locate("BEZEICHNUNG", QVariant("Keine Beilage")));
        QCOMPARE(errorOf([&] { dm().TblZubehoer->edit(); }),
                 QStringLiteral("Basiswert \"Keine Beilage\" darf nicht bearbeitet werden."));
        QCOMPARE(dm().TblZubehoer->state(), data::DataSetState::Browse);

        QVERIFY(dm().TblZubehoer->locate("BEZEICHNUNG", QVariant("Poster")));
        dm().TblZubehoer->edit();
        QCOMPARE(dm().TblZubehoer->state(), data::DataSetState::Edit);
        dm().TblZubehoer->cancel();
    }

    // ---- key watch

    void keyWatchOffLogsNothing()
    {
        db().insertSeries("0001", "Alt", kVon);
        startModule();
        dm().TblSerien->edit();
        dm().TblSerien->fieldByName("TITEL").setAsString("Neu");
        dm().TblSerien->post();
        QVERIFY(!QFile::exists(KeyChangeWatch::logFilePath()));
        QVERIFY(messages().texts().isEmpty());
    }

    void keyWatchLogsAChangedKey()
    {
        db().insertSeries("0001", "Alt", kVon);
        startModule();
        dm().setKeyWatch(true);
        dm().TblSerien->edit();
        dm().TblSerien->fieldByName("TITEL").setAsString("Neu");
        dm().TblSerien->post();

        const QString values = QStringLiteral("\r\n----- Alte Werte -----\r\n"
                                              "OWNER= [0001] \r\n"
                                              "TITEL= [Alt] \r\n"
                                              "VON= [01.01.1990] \r\n"
                                              "VERLAG= [Verlag] \r\n"
                                              "SERIENUNTERTITEL= [ ] \r\n"
                                              "\r\n----- Neue Werte -----\r\n"
                                              "OWNER= [0001] \r\n"
                                              "TITEL= [Neu] \r\n"
                                              "VON= [01.01.1990] \r\n"
                                              "VERLAG= [Verlag] \r\n"
                                              "SERIENUNTERTITEL= [ ] \r\n");
        const QByteArray log = readFile(KeyChangeWatch::logFilePath());
        const qsizetype firstBreak = log.indexOf('\n');
        QVERIFY(firstBreak > 0);
        QVERIFY(QDateTime::fromString(QString::fromUtf8(log.left(firstBreak)), "dd.MM.yyyy hh:mm:ss").isValid());
        QCOMPARE(QString::fromUtf8(log.mid(firstBreak + 1)),
                 QStringLiteral("- ACHTUNG Hauptschlüssel Änderung -") + values + QStringLiteral("\n\n"));

        QCOMPARE(messages().texts().size(), 1);
        QCOMPARE(messages().messages().first().type, ui::MessageType::Warning);
        QCOMPARE(messages().texts().first(),
                 QStringLiteral("- ACHTUNG Hauptschlüssel Änderung -\r\n\r\n"
                                "Sollten Sie keinen Datenaustauschpartner haben\r\n"
                                "hat diese Änderung keine Auswirkung.\r\n"
                                "\r\n"
                                "Wenn Sie Ihre Daten mit einem Partner austauschen,\r\n"
                                "müssen die Feldänderungen \"vor\" einem Import der Daten\r\n"
                                "auch dort durchgeführt werden.\r\n"
                                "\r\n"
                                "----- Hinweis -----\r\n"
                                "In einer der nächsten Versionen wird diese Prüfung automatisiert.\r\n"
                                "Zur Zeit müssen Sie die Werte aus der Datei [skarbprimidx.Log] Ihrem Partner übermtteln.\r\n")
                     + values);
    }

    void keyWatchIgnoresOtherFields()
    {
        db().insertSeries("0001", "Alt", kVon);
        startModule();
        dm().setKeyWatch(true);
        dm().TblSerien->edit();
        dm().TblSerien->fieldByName("GENRE").setAsString("Krimi");
        dm().TblSerien->post();
        QVERIFY(!QFile::exists(KeyChangeWatch::logFilePath()));
        QVERIFY(messages().texts().isEmpty());
        // A new record has no key to compare.
        dm().TblHelden->insert();
        dm().TblHelden->fieldByName("NAME").setAsString("Held");
        dm().TblHelden->fieldByName("OWNER").setAsString("0001");
        dm().TblHelden->post();
        QVERIFY(!QFile::exists(KeyChangeWatch::logFilePath()));
    }

    // ---- duplicate keys

    void duplicateIssueShowsItsKeyFields()
    {
        db().insertSeries("0001", "Serie", kVon);
        db().insertIssue("0001", "Serie", kVon, 1, " Standard");
        startModule();
        dm().TblHefte->insert();
        fillIssue(*dm().TblHefte, "Serie", 1);
        QCOMPARE(errorOf([&] { dm().TblHefte->post(); }), QStringLiteral("<abort>"));
        QCOMPARE(dm().TblHefte->state(), data::DataSetState::Insert);
        QCOMPARE(messages().texts(),
                 QStringList{QStringLiteral("Speichern nicht möglich: Doppelter Index.\r\n\r\n"
                                            "Der Inhalt der folgenden Felder dürfen in der Tabelle [ HEFTE ]\r\n"
                                            "nicht doppelt vorhanden sein:\r\n"
                                            "SERIENTITEL;SERIENERSCHDATUM;VERLAG;SERIENUNTERTITEL;HEFTNR;AUSGABE")});
        QCOMPARE(count("SELECT COUNT(*) FROM HEFTE"), 1);
    }

    void otherErrorsOfASaveTakeTheirCourse()
    {
        startModule();
        dm().TblHelden->insert();
        dm().TblHelden->fieldByName("NAME").setAsString(QString(31, u'x')); // cut to the column
        dm().TblHelden->post();
        dm().TblHelden->insert();
        QCOMPARE(errorOf([&] { dm().TblHelden->post(); }), QStringLiteral("Feld 'NAME' muß einen Wert haben"));
        QVERIFY(messages().texts().isEmpty());
        dm().TblHelden->cancel();
    }

    void copiedSeriesShowsTheDetailedMessageOnce()
    {
        db().insertSeries("0001", "Serie", kVon);
        startModule();
        auto insertCopy = [&] {
            dm().TblSerien->insert();
            dm().TblSerien->fieldByName("OWNER").setAsString("0001");
            dm().TblSerien->fieldByName("TITEL").setAsString("Serie");
            dm().TblSerien->fieldByName("GENRE").setAsString("Abenteuer");
            dm().TblSerien->fieldByName("VERLAG").setAsString("Verlag");
            dm().TblSerien->fieldByName("VON").setAsDateTime(kVon);
        };
        dm().setCopyFlag(true);
        insertCopy();
        QCOMPARE(errorOf([&] { dm().TblSerien->post(); }), QStringLiteral("<abort>"));
        QCOMPARE(messages().texts().size(), 1);
        QVERIFY(messages().texts().first().contains(QStringLiteral("[ SERIEN ]")));
        QVERIFY(messages().texts().first().endsWith(QStringLiteral("\r\nTITEL;VON;VERLAG;SERIENUNTERTITEL")));
        QVERIFY(!dm().copyFlag());
        dm().TblSerien->cancel();

        // Without a new copy the next duplicate asks to overwrite.
        messages().clear();
        messages().answer(ui::MessageButton::Ok).answer(ui::MessageButton::No);
        insertCopy();
        QCOMPARE(errorOf([&] { dm().TblSerien->post(); }), QStringLiteral("<abort>"));
        QCOMPARE(messages().texts().size(), 2);
        QCOMPARE(messages().texts()[0], QStringLiteral("Speichern nicht möglich: Doppelter Index."));
        QVERIFY(messages().texts()[1].startsWith(QStringLiteral("Datensatz schon vorhanden. mit aktuellem überschreiben?")));
        QCOMPARE(messages().messages()[1].buttons, ui::MessageButton::Yes | ui::MessageButton::No);
        dm().TblSerien->cancel();
    }

    // ---- the series overwrite

    void overwriteNoLeavesTheRecordInEditAndTheDatabaseUnchanged()
    {
        db().insertSeries("0001", "Serie", kVon);
        db().insertIssue("0001", "Serie", kVon, 1);
        db().insertSeries("0002", "Serie", kVon);
        db().insertIssue("0002", "Serie", kVon, 2);
        startModule();
        QVERIFY(dm().TblSerien->locate("OWNER", QVariant("0002")));
        dm().TblSerien->edit();
        dm().TblSerien->fieldByName("OWNER").setAsString("0001");
        messages().answer(ui::MessageButton::Ok).answer(ui::MessageButton::No);
        QCOMPARE(errorOf([&] { dm().TblSerien->post(); }), QStringLiteral("<abort>"));
        QCOMPARE(dm().TblSerien->state(), data::DataSetState::Edit);
        QCOMPARE(count("SELECT COUNT(*) FROM SERIEN"), 2);
        QCOMPARE(count("SELECT COUNT(*) FROM HEFTE WHERE OWNER = '0002'"), 1);
        QCOMPARE(count("SELECT COUNT(*) FROM HEFTE WHERE OWNER = '0001'"), 1);
        QVERIFY(deleteTriggerActive());
        dm().TblSerien->cancel();
    }

    void overwriteYesKeepsTheIssuesOfThatSeriesOnly()
    {
        // The own series with issues 1 and 2, the partner's copy with 2 and 3.
        db().insertSeries("0001", "Serie", kVon);
        db().insertIssue("0001", "Serie", kVon, 1);
        db().insertIssue("0001", "Serie", kVon, 2);
        db().insertSeries("0002", "Serie", kVon);
        db().insertIssue("0002", "Serie", kVon, 2);
        db().insertIssue("0002", "Serie", kVon, 3);
        // An unrelated series that both owners hold.
        db().insertSeries("0001", "Andere", kVon);
        db().insertIssue("0001", "Andere", kVon, 7);
        db().insertSeries("0003", "Andere", kVon);
        db().insertIssue("0003", "Andere", kVon, 7);
        startModule();
        dm().TblSerien->setIndexName("SERIEN_TITEL_ED_VERLAG_UT");
        QVERIFY(dm().TblSerien->locate("OWNER;TITEL", QVariantList{"0002", "Serie"}));
        dm().TblSerien->edit();
        dm().TblSerien->fieldByName("OWNER").setAsString("0001");
        dm().TblSerien->fieldByName("SATZVERSION").setAsInteger(1);
        messages().answer(ui::MessageButton::Ok).answer(ui::MessageButton::Yes);
        dm().TblSerien->post();

        QCOMPARE(dm().TblSerien->state(), data::DataSetState::Browse);
        QCOMPARE(messages().texts().size(), 2);
        QCOMPARE(count("SELECT COUNT(*) FROM SERIEN WHERE TITEL = 'Serie'"), 1);
        QCOMPARE(db().value("SELECT OWNER FROM SERIEN WHERE TITEL = 'Serie'").toString(), QStringLiteral("0001"));
        QCOMPARE(db().value("SELECT LIST(HEFTNR || '/' || OWNER) FROM (SELECT HEFTNR, OWNER FROM HEFTE "
                            "WHERE SERIENTITEL = 'Serie' ORDER BY HEFTNR)")
                     .toString(),
                 QStringLiteral("1/0001,2/0001,3/0001"));
        // The other series are left as they were.
        QCOMPARE(count("SELECT COUNT(*) FROM HEFTE WHERE SERIENTITEL = 'Andere' AND OWNER = '0001'"), 1);
        QCOMPARE(count("SELECT COUNT(*) FROM HEFTE WHERE SERIENTITEL = 'Andere' AND OWNER = '0003'"), 1);
        QVERIFY(deleteTriggerActive());
    }

    // ---- deletes

    void deletingTheLastIssueStartsNoNewOne()
    {
        db().insertSeries("0001", "Serie", kVon);
        db().insertIssue("0001", "Serie", kVon, 1);
        db().insertIssue("0001", "Serie", kVon, 2);
        startModule();
        dm().TblHefte->deleteRecord();
        QCOMPARE(dm().TblHefte->state(), data::DataSetState::Browse);
        QCOMPARE(count("SELECT COUNT(*) FROM HEFTE"), 1);
        dm().TblHefte->deleteRecord();
        QCOMPARE(dm().TblHefte->state(), data::DataSetState::Browse);
        QVERIFY(dm().TblHefte->isEmpty());
        QCOMPARE(count("SELECT COUNT(*) FROM HEFTE"), 0);
        QVERIFY(messages().texts().isEmpty());
    }

    void insertAndDeleteForgetTheRowCount()
    {
        db().insertSeries("0001", "Serie", kVon);
        startModule();
        QCOMPARE(dm().GetTableRecordCount("serien", false), 1);
        db().insertSeries("0001", "Zweite", kVon);
        QCOMPARE(dm().GetTableRecordCount("SERIEN", false), 1); // cached
        dm().TblHelden->insert();
        dm().TblHelden->cancel();
        QCOMPARE(dm().GetTableRecordCount("SERIEN", false), 2);
        db().insertSeries("0001", "Dritte", kVon);
        QCOMPARE(dm().GetTableRecordCount("SERIEN", false), 2);
        QCOMPARE(dm().GetTableRecordCount("SERIEN", true), 3);
        dm().TblSerien->deleteRecord();
        QCOMPARE(dm().GetTableRecordCount("SERIEN", false), 2);
    }
};

QTEST_MAIN(TestDataModuleRules)
#include "tst_DataModuleRules.moc"
