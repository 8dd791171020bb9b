// The DM hints and the three field menus of the main window's pages: the
// currency menu of the cover price, the date menu with its colour marks and
// the value-taking menu with the command that writes a value into every
// issue of a series.

#include "AidsFixture.h"

#include "core/currency/MultiCurrency.h"

#include <QApplication>
#include <QClipboard>

namespace {

const QString kTitle = QStringLiteral("Tim & Struppi");
const QString kOther = QStringLiteral("Asterix");
const QDateTime kVon = DataModuleFixture::date(2000, 1, 1);

QAction *item(QMenu *menu, const char *name)
{
    for (QAction *action : menu->actions())
        if (action->objectName() == QLatin1String(name))
            return action;
    qFatal("no menu item %s", name);
    return nullptr;
}

} // namespace

class TestAidsMenus : public QObject
{
    Q_OBJECT

    AidsSession s;
    AidsForm &form() { return *s.form; }
    TDMSkarb &dm() { return s.dm(); }
    data::Field &issueField(const char *name) { return dm().TblHefte->fieldByName(QString::fromLatin1(name)); }
    data::Field &seriesField(const char *name) { return dm().TblSerien->fieldByName(QString::fromLatin1(name)); }

    // Three issues of the series, one of another series.
    void fillCollection()
    {
        s.db().insertSeries(QStringLiteral("0001"), kTitle, kVon);
        s.db().insertSeries(QStringLiteral("0001"), kOther, kVon);
        for (int number : {10, 20, 30})
            s.db().insertIssue(QStringLiteral("0001"), kTitle, kVon, number);
        s.db().insertIssue(QStringLiteral("0001"), kOther, kVon, 10);
    }
    void gotoIssue(const QString &title, int number)
    {
        QVERIFY(dm().TblHefte->locate(QStringLiteral("SERIENTITEL;HEFTNR"), QVariantList{title, number}));
    }
    void gotoSeries(const QString &title)
    {
        QVERIFY(dm().TblSerien->locate(QStringLiteral("TITEL"), QVariant(title)));
    }
    // Writes and saves a field of the current issue.
    void saveIssueValue(const char *name, const QVariant &value)
    {
        dm().TblHefte->edit();
        issueField(name).setAsVariant(value);
        dm().TblHefte->post();
    }
    QVariant issueColumn(const char *column, const QString &title, int number)
    {
        return s.value(QStringLiteral("select %1 from hefte where serientitel = ? and heftnr = ?").arg(QLatin1String(column)),
                       {title, number});
    }
    void setState(data::DataSet &dataSet, const QString &state)
    {
        if (state == QLatin1String("edit"))
            dataSet.edit();
        else if (state == QLatin1String("insert"))
            dataSet.insert();
    }

private slots:
    void init()
    {
        s.begin();
        fillCollection();
        s.start();
    }
    void cleanup() { s.end(); }

    // ---------------------------------------------------------------- DM hints

    void dmHint_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("hint");
        QTest::newRow("10,00 €") << "EINKAUFSPREIS" << QVariant(10.0) << "  Betrag in DM: 19,56 ";
        QTest::newRow("0,50 €") << "EINKAUFSPREIS" << QVariant(0.5) << "  Betrag in DM: 0,98 ";
        QTest::newRow("thousands") << "KATALOGWERT" << QVariant(1234.56) << "  Betrag in DM: 2.414,59 ";
        QTest::newRow("zero") << "KATALOGWERT" << QVariant(0.0) << "  Betrag in DM: 0,00 ";
        QTest::newRow("negative") << "EINKAUFSPREIS" << QVariant(-10.0) << "  Betrag in DM: -19,56 ";
        QTest::newRow("empty") << "EINKAUFSPREIS" << QVariant() << "";
        QTest::newRow("cover price in DM") << "COVERPREIS" << QVariant(5.00011) << "";
        QTest::newRow("cover price in dollar") << "COVERPREIS" << QVariant(5.00031) << "";
        QTest::newRow("not a price") << "HEFTNR" << QVariant(10) << "";
    }
    void dmHint()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QString, hint);
        gotoIssue(kTitle, 10);
        dm().TblHefte->edit();
        dm().TblHefte->fieldByName(field).setAsVariant(value);
        QCOMPARE(GetEuroAsDMText(dm().TblHefte->fieldByName(field)), hint);
        dm().TblHefte->cancel();
    }

    void priceHintsFollowTheIssuesPage()
    {
        gotoIssue(kTitle, 20);
        saveIssueValue("EINKAUFSPREIS", 10.0);
        saveIssueValue("KATALOGWERT", 5.0);
        s.host.issuesPage = false;
        form().aids->UpdatePriceHints();
        QCOMPARE(form().hefEinkauf->toolTip(), QString());

        s.host.issuesPage = true;
        form().aids->UpdatePriceHints();
        QCOMPARE(form().hefEinkauf->toolTip(), QStringLiteral("  Betrag in DM: 19,56 "));
        QCOMPARE(form().hefKatalog->toolTip(), QStringLiteral("  Betrag in DM: 9,78 "));
        // The estimated value is the database's: 0 or more, as a price it has a hint.
        QCOMPARE(form().hefSchaetz->toolTip(), GetEuroAsDMText(issueField("SCHAETZWERT")));

        // Another record: its own hints.
        gotoIssue(kTitle, 30);
        saveIssueValue("EINKAUFSPREIS", QVariant());
        form().aids->UpdatePriceHints();
        QCOMPARE(form().hefEinkauf->toolTip(), QString());
    }

    // ---------------------------------------------------------------- currency menu

    void currencyCheckMark_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("checked");
        QTest::newRow("DM") << 12.34011 << "CurrenyDM";
        QTest::newRow("euro") << 12.34021 << "CurrencyEuro";
        QTest::newRow("dollar") << 12.34031 << "CurrencyDollar";
        QTest::newRow("lira") << 12.34041 << "CurrencyLira";
        QTest::newRow("franc") << 12.34051 << "CurrencyFranc";
        QTest::newRow("swiss franc") << 12.34061 << "CurrencySFranken";
        // Without a code the price is in the program's currency, the euro.
        QTest::newRow("not coded") << 12.34 << "CurrencyEuro";
    }
    void currencyCheckMark()
    {
        QFETCH(double, price);
        QFETCH(QString, checked);
        gotoIssue(kTitle, 10);
        saveIssueValue("COVERPREIS", price);
        form().aids->currencyMenu().fieldMenu().prepareFor(form().hefCover);
        QStringList marked;
        for (QAction *currency : form().aids->currencyMenu().currencyItems())
            if (currency->isChecked())
                marked.append(currency->objectName());
        QCOMPARE(marked, QStringList{checked});
    }

    void currencyItemRecodesAndSaves()
    {
        gotoIssue(kTitle, 10);
        saveIssueValue("COVERPREIS", 12.34011);
        form().aids->currencyMenu().fieldMenu().prepareFor(form().hefCover);
        item(form().currencyMenu, "CurrencyDollar")->trigger();
        QCOMPARE(dm().TblHefte->state(), data::DataSetState::Browse);
        QCOMPARE(issueColumn("COVERPREIS", kTitle, 10).toDouble(), 12.34031);
        QCOMPARE(form().hefCover->text(), QStringLiteral("12,34 $"));
        form().aids->currencyMenu().fieldMenu().prepareFor(form().hefCover);
        QVERIFY(item(form().currencyMenu, "CurrencyDollar")->isChecked());
        QVERIFY(!item(form().currencyMenu, "CurrenyDM")->isChecked());
        QVERIFY(s.errors.messages.isEmpty());
    }

    void currencyItemOnRefusedEditChangesNothing()
    {
        gotoIssue(kTitle, 10);
        saveIssueValue("COVERPREIS", 12.34011);
        RefuseEdits(dm().DSHefte);
        form().aids->currencyMenu().fieldMenu().prepareFor(form().hefCover);
        item(form().currencyMenu, "CurrencyEuro")->trigger();
        RefuseEdits(dm().DSHefte, false);
        QCOMPARE(dm().TblHefte->state(), data::DataSetState::Browse);
        QCOMPARE(issueColumn("COVERPREIS", kTitle, 10).toDouble(), 12.34011);
        QCOMPARE(s.errors.messages, QStringList());
    }

    // ---------------------------------------------------------------- value-taking menu

    void valueTakingItems_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("takeOver");
        QTest::addColumn<bool>("editItems");
        for (const char *control : {"edit", "list", "check box"}) {
            const bool box = QLatin1String(control) == QLatin1String("check box");
            QTest::addRow("%s, browse", control) << control << "browse" << true << !box;
            QTest::addRow("%s, edit", control) << control << "edit" << false << true;
            QTest::addRow("%s, insert", control) << control << "insert" << false << true;
        }
    }
    void valueTakingItems()
    {
        QFETCH(QString, control);
        QFETCH(QString, state);
        QFETCH(bool, takeOver);
        QFETCH(bool, editItems);
        QWidget *widget = control == QLatin1String("edit")   ? static_cast<QWidget *>(form().hefAuflage)
                          : control == QLatin1String("list") ? static_cast<QWidget *>(form().hefZustand)
                                                             : static_cast<QWidget *>(form().hefVorhanden);
        gotoIssue(kTitle, 10);
        setState(*dm().TblHefte, state);
        TValueTakingMenu &menu = form().aids->valueTakingMenu();
        menu.fieldMenu().prepareFor(widget);
        QCOMPARE(menu.setAllItem()->isEnabled(), takeOver);
        QCOMPARE(menu.setAllFromPositionItem()->isEnabled(), takeOver);
        for (QAction *edit : menu.editItems())
            QCOMPARE(edit->isEnabled(), editItems);
        dm().TblHefte->cancel();
    }

    void currencyMenuTakesOverOnlyWhileBrowsing()
    {
        gotoIssue(kTitle, 10);
        TCurrencyMenu &menu = form().aids->currencyMenu();
        menu.fieldMenu().prepareFor(form().hefCover);
        QVERIFY(menu.setAllItem()->isEnabled());
        QVERIFY(menu.setAllFromPositionItem()->isEnabled());
        dm().TblHefte->edit();
        menu.fieldMenu().prepareFor(form().hefCover);
        QVERIFY(!menu.setAllItem()->isEnabled());
        QVERIFY(!menu.setAllFromPositionItem()->isEnabled());
        dm().TblHefte->cancel();
    }

    void setAllValues_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("fromPosition");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QList<int>>("changed");
        const QString title = QStringLiteral("O'Neil's order by 1");
        QTest::newRow("title with quotes") << "HEFTTITEL" << QVariant(title) << false << true
                                           << "Den Feldwert [O'Neil's order by 1] für das Feld HEFTTITEL für alle "
                                              "Hefte zu dieser Serie ändern?"
                                           << QList<int>{10, 20, 30};
        QTest::newRow("title from position") << "HEFTTITEL" << QVariant(title) << true << true
                                             << "Den Feldwert [O'Neil's order by 1] für das Feld HEFTTITEL für alle "
                                                "Hefte ab lfd. Nr. [20] zu dieser Serie ändern?"
                                             << QList<int>{20, 30};
        QTest::newRow("check box") << "HEFTVORHANDEN" << QVariant(1) << false << true
                                   << "Den Feldwert [1] für das Feld HEFTVORHANDEN für alle Hefte zu dieser Serie ändern?"
                                   << QList<int>{10, 20, 30};
        QTest::newRow("condition") << "ZUSTAND" << QVariant(QStringLiteral("90")) << true << true
                                   << "Den Feldwert [90] für das Feld ZUSTAND für alle Hefte ab lfd. Nr. [20] zu "
                                      "dieser Serie ändern?"
                                   << QList<int>{20, 30};
        QTest::newRow("purchase price") << "EINKAUFSPREIS" << QVariant(2.5) << false << true
                                        << "Den Feldwert [2,50] für das Feld EINKAUFSPREIS für alle Hefte zu dieser "
                                           "Serie ändern?"
                                        << QList<int>{10, 20, 30};
        QTest::newRow("cover price keeps its currency")
            << "COVERPREIS" << QVariant(3.50031) << false << true
            << "Den Feldwert [3,50031] für das Feld COVERPREIS für alle Hefte zu dieser Serie ändern?"
            << QList<int>{10, 20, 30};
        QTest::newRow("abort") << "HEFTTITEL" << QVariant(title) << false << false
                               << "Den Feldwert [O'Neil's order by 1] für das Feld HEFTTITEL für alle Hefte zu dieser "
                                  "Serie ändern?"
                               << QList<int>{20};
    }
    void setAllValues()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(bool, fromPosition);
        QFETCH(bool, yes);
        QFETCH(QString, question);
        QFETCH(QList<int>, changed);
        gotoIssue(kTitle, 20);
        saveIssueValue(field.toLatin1().constData(), value);
        const QVariant otherBefore = issueColumn(field.toLatin1().constData(), kOther, 10);

        QWidget *control = nullptr;
        QMenu *menu = form().valueMenu;
        for (ui::DataControl *candidate : std::initializer_list<ui::DataControl *>{
                 form().hefTitel, form().hefVorhanden, form().hefZustand, form().hefEinkauf, form().hefCover})
            if (candidate->dataField() == field)
                control = candidate->widget();
        QVERIFY(control);
        FieldMenu *fieldMenu = &form().aids->valueTakingMenu().fieldMenu();
        if (field == QLatin1String("COVERPREIS")) {
            menu = form().currencyMenu;
            fieldMenu = &form().aids->currencyMenu().fieldMenu();
        }
        fieldMenu->prepareFor(control);
        s.messages().answer(yes ? ui::MessageButton::Yes : ui::MessageButton::Abort);
        const char *name = field == QLatin1String("COVERPREIS")
            ? (fromPosition ? "CurrencySetAllHefteValuesPosition" : "CurrencySetAllHefteValues")
            : (fromPosition ? "EditMenuItemSetAllHefteValuesPosition" : "EditMenuItemSetAllHefteValues");
        item(menu, name)->trigger();

        QCOMPARE(s.messages().texts(), QStringList{question});
        QCOMPARE(s.messages().messages().first().buttons, ui::MessageButton::Yes | ui::MessageButton::Abort);
        QCOMPARE(s.errors.messages, QStringList());
        const QByteArray columnName = field.toLatin1();
        const bool isFloat = issueField(columnName.constData()).dataType() == data::FieldType::Float;
        const auto holds = [&](const QVariant &stored) {
            return isFloat ? stored.isValid() && qFuzzyCompare(stored.toDouble(), value.toDouble())
                           : stored.toString() == value.toString();
        };
        for (int number : {10, 20, 30}) {
            QCOMPARE(holds(issueColumn(columnName.constData(), kTitle, number)), changed.contains(number));
            // Every issue the command wrote is marked for the change export.
            QCOMPARE(issueColumn("EXPORT", kTitle, number).toInt(), yes && changed.contains(number) ? 1 : 0);
        }
        QCOMPARE(issueColumn(columnName.constData(), kOther, 10), otherBefore);
        // The table shows the new values.
        gotoIssue(kTitle, 30);
        const data::Field &shown = issueField(columnName.constData());
        QCOMPARE(holds(isFloat ? QVariant(shown.asFloat()) : QVariant(shown.asString())), changed.contains(30));
    }

    void editItemsWorkOnTheControl()
    {
        gotoIssue(kTitle, 10);
        TValueTakingMenu &menu = form().aids->valueTakingMenu();
        QApplication::clipboard()->setText(QStringLiteral("Neuer Titel"));
        form().enter(form().hefTitel);
        menu.fieldMenu().prepareFor(form().hefTitel);
        item(form().valueMenu, "SelectAllWertUebernahme")->trigger();
        item(form().valueMenu, "PasteWertUebernahme")->trigger();
        QCOMPARE(dm().TblHefte->state(), data::DataSetState::Edit);
        form().leave();
        QCOMPARE(issueField("HEFTTITEL").asString(), QStringLiteral("Neuer Titel"));
        dm().TblHefte->cancel();

        // The condition list copies the text it shows.
        menu.fieldMenu().prepareFor(form().hefZustand);
        item(form().valueMenu, "CopyWertUebernahme")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("100% - 1"));
    }

    // ---------------------------------------------------------------- date colours

    void redOnEmptyPickerDoesNothing()
    {
        gotoSeries(kTitle);
        QVERIFY(form().serBis->text().isEmpty());
        const QString sql = QStringLiteral("select biscolor from serien where titel = ?");
        const QVariant before = s.value(sql, {kTitle});
        form().aids->dateColors().fieldMenu().prepareFor(form().serBis);
        item(form().dateMenu, "FarbeRot")->trigger();
        QCOMPARE(dm().TblSerien->state(), data::DataSetState::Browse);
        QCOMPARE(s.value(sql, {kTitle}), before);
        QVERIFY(!form().serBis->isDateBold());
    }

    void markAndUnmarkADate_data()
    {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QColor>("normal");
        QTest::newRow("VON") << "VON" << "select voncolor from serien where titel = ?" << TMainAids::seriesDateColour();
        QTest::newRow("ERSCHEINUNGSDATUM") << "ERSCHEINUNGSDATUM"
                                           << "select erschdatumcolor from hefte where serientitel = ? and heftnr = 10"
                                           << TMainAids::issueDateColour();
    }
    void markAndUnmarkADate()
    {
        QFETCH(QString, picker);
        QFETCH(QString, sql);
        QFETCH(QColor, normal);
        gotoSeries(kTitle);
        gotoIssue(kTitle, 10);
        ui::DBDateEdit *edit = picker == QLatin1String("VON") ? form().serVon : form().hefErsch;
        data::DataSet *dataSet = edit->dataSet();
        form().aids->RefreshDateColors();
        QCOMPARE(edit->dateColour(), normal);

        form().aids->dateColors().fieldMenu().prepareFor(edit);
        item(form().dateMenu, "FarbeRot")->trigger();
        QCOMPARE(dataSet->state(), data::DataSetState::Browse);
        QCOMPARE(s.value(sql, {kTitle}).toInt(), 1);
        QVERIFY(edit->isDateBold());
        QCOMPARE(edit->dateColour(), TDateColors::markedColour());

        item(form().dateMenu, "FarbeNormal")->trigger();
        QCOMPARE(s.value(sql, {kTitle}).toInt(), 0);
        QVERIFY(!edit->isDateBold());
        QCOMPARE(edit->dateColour(), normal);
        QVERIFY(s.errors.messages.isEmpty());
    }

    void markOnRefusedEditWritesNothing()
    {
        gotoSeries(kTitle);
        const QString sql = QStringLiteral("select voncolor from serien where titel = ?");
        const QVariant before = s.value(sql, {kTitle});
        QVERIFY(before.toInt() != 1);
        RefuseEdits(dm().DSSerien);
        form().aids->dateColors().fieldMenu().prepareFor(form().serVon);
        item(form().dateMenu, "FarbeRot")->trigger();
        RefuseEdits(dm().DSSerien, false);
        QCOMPARE(dm().TblSerien->state(), data::DataSetState::Browse);
        QCOMPARE(s.value(sql, {kTitle}), before);
        QCOMPARE(s.errors.messages, QStringList());
        QVERIFY(!form().serVon->isDateBold());
    }

    void markWhileInsertingWaitsForTheSave()
    {
        dm().TblSerien->insert();
        seriesField("VON").setAsDateTime(kVon);
        QVERIFY(!form().serVon->text().isEmpty());
        form().aids->dateColors().fieldMenu().prepareFor(form().serVon);
        item(form().dateMenu, "FarbeRot")->trigger();
        QCOMPARE(dm().TblSerien->state(), data::DataSetState::Insert);
        QCOMPARE(seriesField("VONCOLOR").asInteger(), 1);
        QVERIFY(form().serVon->isDateBold());
        QCOMPARE(s.errors.messages, QStringList());
        dm().TblSerien->cancel();
        form().aids->RefreshDateColors();
        QVERIFY(!form().serVon->isDateBold());
    }
};

QTEST_MAIN(TestAidsMenus)
#include "tst_AidsMenus.moc"
