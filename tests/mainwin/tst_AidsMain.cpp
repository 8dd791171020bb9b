// The editing aids in the real main window: its pages' controls and its
// field menus carry them, and what they ask of the window (the working page,
// the register buttons) is the window's.
#include "MainWindowFixture.h"

#include "mainwin/aids/MainAids.h"
#include "mainwin/aids/MainPageAids.h"
#include "mainwin/pages/PageControl.h"
#include "mainwin/pages/TabSheets.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/dbcontrols/DBComboBox.h"
#include "platform/widgets/dbcontrols/DBDateEdit.h"
#include "platform/widgets/dbcontrols/DBEdit.h"
#include "platform/widgets/dbcontrols/DBLookupComboBox.h"
#include "platform/data/DataSetTableModel.h"
#include "views/picture/DBMImage.h"
#include "views/search/BaseSearchFrm.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QMenu>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(Page)

namespace {

const QString kOwn = QStringLiteral("0001");
const QString kTitle = QStringLiteral("Fix und Foxi");
const QDateTime kVon = DataModuleFixture::date(1995, 3, 1);
// A title that SQL text built from it would break.
const QString kQuoted = QStringLiteral("O'Brien's order by 1");

QAction *item(QMenu *menu, const char *name)
{
    for (QAction *action : menu->actions())
        if (action->objectName() == QLatin1String(name))
            return action;
    return nullptr;
}

// A right click on the control, as the window receives it.
void rightClick(QWidget *control)
{
    emit control->customContextMenuRequested(QPoint(2, 2));
    QCoreApplication::processEvents();
}

} // namespace

class TestAidsMain : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowSession> m_session;
    TFrmMain *m_main = nullptr;

    TDMSkarb &dm() { return *m_session->dm; }
    TFrmMain &main() { return *m_main; }
    TMainAids &aids() { return dynamic_cast<TMainPageAids &>(main().pageAids()).aids(); }
    QVariant value(const QString &sql, const QVariantList &params = {}) { return m_session->db.value(sql, params); }

    void saveIssue(const char *name, const QVariant &v)
    {
        dm().TblHefte->edit();
        dm().TblHefte->fieldByName(QString::fromLatin1(name)).setAsVariant(v);
        dm().TblHefte->post();
    }

private slots:
    void init()
    {
        m_session = std::make_unique<MainWindowSession>();
        DataModuleFixture &db = m_session->db;
        db.insertSeries(kOwn, kTitle, kVon);
        db.insertIssue(kOwn, kTitle, kVon, 1);
        db.insertStory(kOwn, kTitle, kVon, 1, 1);
        // The quoted series with its issue 12a and, at another installation, 30.
        db.insertSeries(kOwn, kQuoted, kVon);
        db.insertIssue(kOwn, kQuoted, kVon, 12);
        db.exec(QStringLiteral("update hefte set nrbez = '12a' where serientitel = ?"), {kQuoted});
        db.insertStory(kOwn, kQuoted, kVon, 12, 1);
        db.insertSeries(QStringLiteral("0002"), kQuoted, kVon);
        db.insertIssue(QStringLiteral("0002"), kQuoted, kVon, 30);
        db.exec(QStringLiteral("insert into zubehoer (owner, kategorie, bezeichnung, comicbeilage) "
                               "values ('0001', 'Poster', 'Poster', 1)"));
        db.exec(QStringLiteral("insert into zubehoer (owner, kategorie, bezeichnung, comicbeilage) "
                               "values ('0001', 'Sticker', 'Aufkleber', 1)"));
        m_main = &m_session->start();
        main().show();
        main().activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
    }
    void cleanup()
    {
        m_main = nullptr;
        m_session.reset();
    }

    void theWindowInstallsTheAids()
    {
        QVERIFY(dynamic_cast<TMainPageAids *>(&main().pageAids()));
        // The field menus are the window's, filled by the aids.
        QCOMPARE(item(main().PopUpMCurrency, "CurrencyEuro")->text(), QStringLiteral("Euro"));
        QCOMPARE(item(main().PopUpMenuDateColor, "FarbeRot")->text(), QStringLiteral("Farbe rot"));
        QCOMPARE(item(main().PopUpJumpBeilage, "JumpBeilage")->text(), QStringLiteral("Sprung Beilage"));
        QCOMPARE(item(main().PopUpMenuWertUeberNahme, "EditMenuItemSetAllHefteValues")->text(),
                 QStringLiteral("Wertübernahme für alle Hefte?"));
        QCOMPARE(main().TabSheetHefte->DBEditCOVERPREIS->toolTip(), QStringLiteral("Rechter Mausklick Wechsel der Währung"));
    }

    void priceHintsOnTheIssuesPage()
    {
        QVERIFY(dm().TblHefte->locate(QStringLiteral("SERIENTITEL;HEFTNR"), QVariantList{kTitle, 1}));
        saveIssue("EINKAUFSPREIS", 10.0);
        ui::DBEdit *bought = main().TabSheetHefte->EditEINKAUFSPREIS;
        // The series page is the working page: the issues' hints wait.
        main().RefreshRecordDisplays();
        QCOMPARE(bought->toolTip(), QString());
        QVERIFY(main().GotoPage(Page::Hefte));
        QCOMPARE(bought->toolTip(), QStringLiteral("  Betrag in DM: 19,56 "));
    }

    // The cover price's menu opened with a right click on the page checks
    // the stored currency and re-codes the price into the one chosen.
    void currencyMenuOfTheCoverPrice()
    {
        QVERIFY(main().GotoPage(Page::Hefte));
        QVERIFY(dm().TblHefte->locate(QStringLiteral("SERIENTITEL;HEFTNR"), QVariantList{kTitle, 1}));
        saveIssue("COVERPREIS", 5.00021);
        rightClick(main().TabSheetHefte->DBEditCOVERPREIS);
        QVERIFY(item(main().PopUpMCurrency, "CurrencyEuro")->isChecked());
        QVERIFY(!item(main().PopUpMCurrency, "CurrenyDM")->isChecked());
        QVERIFY(item(main().PopUpMCurrency, "CurrencySetAllHefteValues")->isEnabled());
        // The mark is seen: the checked row looks unlike the same row unchecked.
        QMenu *menu = main().PopUpMCurrency;
        QAction *euro = item(menu, "CurrencyEuro");
        const QImage checked = menu->grab(menu->actionGeometry(euro)).toImage();
        euro->setChecked(false);
        QVERIFY(menu->grab(menu->actionGeometry(euro)).toImage() != checked);
        menu->hide();
        item(main().PopUpMCurrency, "CurrencyDollar")->trigger();
        QCOMPARE(value(QStringLiteral("select coverpreis from hefte where serientitel = ?"), {kTitle}).toDouble(), 5.00031);
        QCOMPARE(dm().TblHefte->state(), data::DataSetState::Browse);
        QVERIFY(m_session->messages().texts().isEmpty());
    }

    void dateMenuMarksTheSeriesStart()
    {
        ui::DBDateEdit *von = main().TabSheetSerien->DBSERIENDateSerienVON;
        QCOMPARE(von->dateColour(), TMainAids::seriesDateColour());
        rightClick(von);
        main().PopUpMenuDateColor->hide();
        item(main().PopUpMenuDateColor, "FarbeRot")->trigger();
        QCOMPARE(value(QStringLiteral("select voncolor from serien where titel = ?"), {kTitle}).toInt(), 1);
        QVERIFY(von->isDateBold());
        QCOMPARE(von->dateColour(), TDateColors::markedColour());
        // The issue's date keeps its own mark.
        QCOMPARE(main().TabSheetHefte->DBDateEditErschHefte->dateColour(), TMainAids::issueDateColour());
    }

    // The yellow, white and red dates stand on a ground dark enough to read them.
    void datesStayReadable()
    {
        const auto contrast = [](ui::DBDateEdit *edit) {
            const auto luma = [](const QColor &c) { return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue(); };
            return std::abs(luma(edit->dateColour()) - luma(edit->lineEdit()->palette().color(QPalette::Base)));
        };
        const QList<ui::DBDateEdit *> dates = {main().TabSheetSerien->DBSERIENDateSerienVON,
                                               main().TabSheetSerien->DBSERIENDateSerienBIS,
                                               main().TabSheetHefte->DBDateEditErschHefte,
                                               main().TabSheetZubehoer->DBDateEditZubehoerErschDatum};
        for (ui::DBDateEdit *edit : dates)
            QVERIFY2(contrast(edit) > 120, qPrintable(edit->objectName()));
        ui::DBDateEdit *von = dates.first();
        von->setDateFont(true, TDateColors::markedColour());
        QVERIFY(contrast(von) > 40);
    }

    // The supplement jump presses the window's register button of the accessories.
    void supplementJumpOpensTheAccessoriesPage()
    {
        QVERIFY(main().GotoPage(Page::Hefte));
        saveIssue("BEILAGE", QStringLiteral("Poster"));
        QVERIFY(dm().TblZubehoer->locate(QStringLiteral("BEZEICHNUNG"), QVariant(QStringLiteral("Aufkleber"))));
        rightClick(main().TabSheetHefte->DBLookupComboBoxHefteBeilage);
        main().PopUpJumpBeilage->hide();
        item(main().PopUpJumpBeilage, "JumpBeilage")->trigger();
        QCOMPARE(main().currentPage(), Page::Zubehoer);
        QCOMPARE(main().PageControlMain->currentWidget(), main().TabSheetZubehoer);
        QCOMPARE(main().registerGroup->checkedId(), 4);
        QCOMPARE(dm().TblZubehoer->fieldByName(QStringLiteral("BEZEICHNUNG")).asString(), QStringLiteral("Poster"));
    }

    // An artist combo of the stories page lists the artists of its role
    // while it has the focus; switching pages lifts the filter.
    void artistRoleFilterOnTheStoriesPage()
    {
        QVERIFY(main().GotoPage(Page::Geschichten));
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        main().TabSheetGeschichten->RxDBCmbBoxZeichnereins->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(dm().TblKuenstler->filter(), QStringLiteral("zeichner=1"));
        QVERIFY(dm().TblKuenstler->isFiltered());
        QVERIFY(main().GotoPage(Page::Kuenstler));
        QVERIFY(!dm().TblKuenstler->isFiltered());
        QCOMPARE(dm().TblKuenstler->filter(), QString());
    }

    // A continuation number that the series lacks: after the question the
    // window's search grid lists the series' issues of every owner, and the
    // number of the row taken over is the story's.
    void continuationNumberFromTheSearchGrid()
    {
        QVERIFY(main().GotoPage(Page::Geschichten));
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        QVERIFY(dm().TblGeschichten->locate(QStringLiteral("SERIENTITEL"), QVariant(kQuoted)));
        dm().TblGeschichten->edit();
        m_session->messages().answer(ui::MessageButton::Yes);
        QStringList listed;
        QTimer chooser;
        chooser.setInterval(20);
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            auto *grid = qobject_cast<TFrmBaseSearch *>(QApplication::activeModalWidget());
            if (!grid)
                return;
            chooser.stop();
            for (int row = 0; row < grid->GridModel->rowCount(); ++row)
                listed.append(grid->GridModel->data(grid->GridModel->index(row, 0)).toString());
            grid->GridModel->setCurrentRow(int(listed.indexOf(QStringLiteral("30"))));
            grid->fcImageBtnSaveClick();
        });
        chooser.start();
        ui::DBEdit *continuation = main().TabSheetGeschichten->DBEditNRFortsetzung;
        continuation->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(continuation, QStringLiteral("99"));
        main().TabSheetGeschichten->DBEditGeschichtenTitel->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(m_session->messages().texts(), QStringList{QStringLiteral("Heftnr [99] nicht gefunden. Suchen?")});
        QCOMPARE(listed, (QStringList{QStringLiteral("12a"), QStringLiteral("30")}));
        QCOMPARE(dm().TblGeschichten->fieldByName(QStringLiteral("NRFORTSETZUNG")).asString(), QStringLiteral("30"));
        dm().TblGeschichten->cancel();
    }

    void conditionLists()
    {
        ui::DBComboBox *issue = main().TabSheetHefte->DBComboBoxHefteZustand;
        QCOMPARE(issue->items().size(), 14);
        QCOMPARE(issue->items().first(), QStringLiteral("130% - 0"));
        QCOMPARE(issue->values().last(), QStringLiteral("10"));
        ui::DBComboBox *accessory = main().TabSheetZubehoer->DBComboBoxZubehoerZustand;
        QCOMPARE(accessory->items(), (QStringList{QStringLiteral("100%"), QStringLiteral("90%"), QStringLiteral("60%"),
                                                  QStringLiteral("30%"), QStringLiteral("10%")}));
        QCOMPARE(accessory->values(), (QStringList{QStringLiteral("100"), QStringLiteral("90"), QStringLiteral("60"),
                                                   QStringLiteral("30"), QStringLiteral("10")}));
        QCOMPARE(accessory->toolTip(), QStringLiteral("Zustand in Prozent"));
    }

    void zoomButtonWaitsForThePreview_data()
    {
        QTest::addColumn<Page>("page");
        QTest::newRow("issue cover") << Page::Hefte;
        QTest::newRow("accessory") << Page::Zubehoer;
    }
    void zoomButtonWaitsForThePreview()
    {
        QFETCH(Page, page);
        QVERIFY(main().GotoPage(page));
        TDBMImage *picture = page == Page::Hefte ? main().TabSheetHefte->DBMImageHefte : main().TabSheetZubehoer->DBMImageZubehoer;
        TfcImageBtn *zoom = page == Page::Hefte ? main().TabSheetHefte->LCoolButtonHefteZoom
                                                : main().TabSheetZubehoer->LCoolButtonZubehoerZoom;
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        picture->setShownPicture(picture::Picture::fromBitmap(image));
        bool disabledWhileOpen = false;
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget *preview = QApplication::activeModalWidget()) {
                disabledWhileOpen = !zoom->isEnabled();
                closer.stop();
                preview->close();
            }
        });
        closer.start();
        zoom->click();
        QVERIFY(disabledWhileOpen);
        QVERIFY(zoom->isEnabled());
    }
};

int main(int argc, char *argv[])
{
    ui::Application application(argc, argv, QStringLiteral("Heftarchiv"));
    TestAidsMain test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_AidsMain.moc"
