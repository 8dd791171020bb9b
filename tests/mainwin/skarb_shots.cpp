// Starts the program on the collection of the settings file skarb.INI in the
// program's data folder and saves a picture of every window it reaches, as
// the X server shows it: the splash, the main window, the background form
// and the closing question, which it then answers with yes.
//   skarb-shots <folder for the pictures>
#include "GuiDriver.h"
#include "ShotsHost.h"

#include "mainwin/Sbground.h"
#include "mainwin/SkarbMain.h"
#include "mainwin/SkarbProgram.h"
#include "mainwin/SkarbSplash.h"
#include "mainwin/find/MainFinding.h"
#include "mainwin/pages/PageIndex.h"
#include "mainwin/pages/TabSheets.h"

#include "core/settings/ProgIni.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/OutlookBar.h"
#include "platform/widgets/dbcontrols/DBDateEdit.h"
#include "platform/widgets/dbcontrols/DBEdit.h"
#include "platform/widgets/dbcontrols/IncrementalSearchEdit.h"
#include "platform/data/DataSetTableModel.h"
#include "views/search/BaseSearchFrm.h"
#include "platform/widgets/navigator/Navigator.h"
#include "core/util/DataFiles.h"

#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QProgressBar>
#include <QToolTip>

#include <cstdio>

namespace {

TMainFinding *finding()
{
    return FrmMain()->findChild<TMainFinding *>(QString(), Qt::FindDirectChildrenOnly);
}

// Types into a widget key by key, as the user would.
void typeInto(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
    }
}

TFrmBaseSearch *searchResultWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<TFrmBaseSearch *>(w); form && form->isVisible())
            return form;
    return nullptr;
}

// A step's condition: the state holds and has held for a while (the window painted it).
std::function<bool()> settled(std::function<bool()> holds, int ms)
{
    auto since = std::make_shared<QElapsedTimer>();
    return [holds = std::move(holds), since, ms] {
        if (!holds()) {
            since->invalidate();
            return false;
        }
        if (!since->isValid())
            since->start();
        return since->elapsed() > ms;
    };
}

} // namespace

int main(int argc, char *argv[])
{
    ShotsHost host;
    if (!host.start(argc, argv))
        return 2;
    auto save = [&](const QString &name, const QImage &image) { host.save(name, image); };
    auto windowArea = [](QWidget *w) { return QRect(w->pos(), w->size()); };

    GuiDriver &driver = GuiDriver::instance();
    driver.add(QStringLiteral("splash"),
               [] {
                   TSplashForm *s = CurrentSplash();
                   return s && s->isVisible() && s->height() == TSplashForm::ClientHeight
                       && s->ProgressBarOpenDB->value() >= 4;
               },
               [&] { save(QStringLiteral("01-splash.png"), GuiDriver::screenShot(windowArea(CurrentSplash()))); }, 60000);
    driver.add(QStringLiteral("main window"),
               settled([] { return FrmMain() && FrmMain()->created() && FrmMain()->isVisible(); }, 1500),
               [&] {
                   save(QStringLiteral("02-main-window.png"), GuiDriver::screenShot(windowArea(FrmMain())));
                   save(QStringLiteral("03-screen.png"), GuiDriver::screenShot());
                   if (TScrn *background = Scrn())
                       save(QStringLiteral("04-background.png"), background->grab().toImage());
               },
               120000);
    // The six pages, each reached through its register button as the user would.
    for (Page page : AllPages) {
        const QString name = QStringLiteral("%1-page-%2.png")
                                 .arg(20 + pageIndex(page))
                                 .arg(QString::fromLatin1(pageInfo(page).tabSheet).mid(8).toLower());
        driver.add(QStringLiteral("page %1").arg(pageIndex(page)),
                   // The page and its pictures have painted.
                   settled(
                       [page] {
                           if (FrmMain()->currentPage() == page)
                               return true;
                           FrmMain()->SelectPageButton(page);
                           return false;
                       },
                       1200),
                   [&save, &windowArea, name] { save(name, GuiDriver::screenShot(windowArea(FrmMain()))); });
    }
    // The outlook bar with its Transfer group open: the nine transfer commands.
    driver.add(QStringLiteral("transfer group"),
               settled(
                   [] {
                       TfcOutlookBar &bar = *FrmMain()->fcOutlookBarMenu;
                       for (int group = 0; group < bar.groupCount(); ++group)
                           if (bar.groupButton(group) == FrmMain()->fcOutlookBarMenufcImageBtnTransfer
                               && bar.currentGroup() != group) {
                               bar.setCurrentGroup(group);
                               return false;
                           }
                       return true;
                   },
                   800),
               [&save, &windowArea] { save(QStringLiteral("28-transfer-group.png"), GuiDriver::screenShot(windowArea(FrmMain()))); });
    // A collector edits the current issue's title and saves it: the page
    // while it is edited, then saved, with the record version before and after.
    QString versionBefore;
    driver.add(QStringLiteral("edit issue"),
               [] {
                   if (FrmMain()->currentPage() != Page::Hefte) {
                       FrmMain()->SelectPageButton(Page::Hefte);
                       return false;
                   }
                   return true;
               },
               [&versionBefore] {
                   data::DataSet &issue = *FrmMain()->DBExtender->dataSet();
                   versionBefore = issue.fieldByName(QStringLiteral("SATZVERSION")).asString();
                   ui::DBEdit *title = FrmMain()->TabSheetHefte->DBEditHefteTitel;
                   FrmMain()->activateWindow();
                   title->setFocus(Qt::OtherFocusReason);
                   title->end(false);
                   typeInto(title, QStringLiteral(" (gelesen)"));
               });
    driver.add(QStringLiteral("issue edited"),
               settled([] { return FrmMain()->DBExtender->dataSet()->state() == data::DataSetState::Edit; }, 800),
               [&save, &windowArea] {
                   save(QStringLiteral("26-issue-editing.png"), GuiDriver::screenShot(windowArea(FrmMain())));
                   FrmMain()->fcImageBtn10->click();
               });
    driver.add(QStringLiteral("issue saved"),
               settled([] { return FrmMain()->DBExtender->dataSet()->state() == data::DataSetState::Browse; }, 800),
               [&save, &windowArea, &versionBefore] {
                   save(QStringLiteral("27-issue-saved.png"), GuiDriver::screenShot(windowArea(FrmMain())));
                   data::DataSet &issue = *FrmMain()->DBExtender->dataSet();
                   std::printf("issue %s %s \"%s\": version %s -> %s, export %s\n",
                               qPrintable(issue.fieldByName(QStringLiteral("SERIENTITEL")).asString()),
                               qPrintable(issue.fieldByName(QStringLiteral("NRBEZ")).asString()),
                               qPrintable(issue.fieldByName(QStringLiteral("HEFTTITEL")).asString()), qPrintable(versionBefore),
                               qPrintable(issue.fieldByName(QStringLiteral("SATZVERSION")).asString()),
                               qPrintable(issue.fieldByName(QStringLiteral("EXPORT")).asString()));
                   std::fflush(stdout);
               });
    // Finding on the series page: the first letters of a title typed into the
    // search edit, which completes them; then the extended search with its
    // result window, a row taken over and the page on it.
    driver.add(QStringLiteral("incremental search"),
               [] {
                   if (FrmMain()->currentPage() != Page::Serien) {
                       FrmMain()->SelectPageButton(Page::Serien);
                       return false;
                   }
                   return finding() != nullptr;
               },
               [] {
                   ui::IncrementalSearchEdit *edit = finding()->wwIncrementalSearchForAktTabSheet;
                   FrmMain()->activateWindow();
                   edit->setFocus(Qt::OtherFocusReason);
                   typeInto(edit, QStringLiteral("Tib"));
               });
    driver.add(QStringLiteral("incremental search done"),
               settled([] {
                   const ui::IncrementalSearchEdit *edit = finding()->wwIncrementalSearchForAktTabSheet;
                   return !edit->isSearchPending() && edit->text().size() > 3;
               }, 1200),
               [&save, &windowArea] {
                   save(QStringLiteral("40-find-incremental.png"), GuiDriver::screenShot(windowArea(FrmMain())));
                   TMainFinding *find = finding();
                   find->wwIncrementalSearchForAktTabSheet->clear();
                   find->CheckboxbtnSearch->click();
                   typeInto(find->wwIncrementalSearchForAktTabSheet, QStringLiteral("sonder"));
               });
    driver.add(QStringLiteral("search result"), settled([] { return searchResultWindow() != nullptr; }, 1200),
               [&save] {
                   TFrmBaseSearch *form = searchResultWindow();
                   save(QStringLiteral("41-find-result.png"),
                        GuiDriver::screenShot(QRect(form->pos(), form->size()).adjusted(-20, -20, 20, 20)));
                   form->GridModel->setCurrentRow(std::min(3, form->GridModel->rowCount() - 1));
                   form->fcImageBtnSaveClick();
               });
    driver.add(QStringLiteral("after the extended search"),
               settled([] { return searchResultWindow() == nullptr && !GuiDriver::modalWindow(); }, 1200),
               [&save, &windowArea] {
                   save(QStringLiteral("42-find-taken-over.png"), GuiDriver::screenShot(windowArea(FrmMain())));
                   finding()->CheckboxbtnSearch->click();
               });
    // The editing aids on the issues page: the DM hint of the purchase price
    // as its hint shows it, then the currency menu of the cover price and the
    // date menu of the publication date, each opened with a right click.
    driver.add(QStringLiteral("aid: DM hint"),
               [] {
                   if (FrmMain()->currentPage() != Page::Hefte) {
                       FrmMain()->SelectPageButton(Page::Hefte);
                       return false;
                   }
                   return true;
               },
               [] {
                   ui::DBEdit *price = FrmMain()->TabSheetHefte->EditEINKAUFSPREIS;
                   std::printf("purchase price %s, hint \"%s\"\n", qPrintable(price->text()), qPrintable(price->toolTip()));
                   std::fflush(stdout);
                   QToolTip::showText(price->mapToGlobal(QPoint(8, price->height())), price->toolTip(), price);
               });
    driver.add(QStringLiteral("aid: DM hint shown"), settled([] { return QToolTip::isVisible(); }, 800),
               [&save, &windowArea] {
                   save(QStringLiteral("50-aid-dm-hint.png"), GuiDriver::screenShot(windowArea(FrmMain())));
                   QToolTip::hideText();
                   emit FrmMain()->TabSheetHefte->DBEditCOVERPREIS->customContextMenuRequested(QPoint(10, 10));
               });
    driver.add(QStringLiteral("aid: currency menu"), settled([] { return FrmMain()->PopUpMCurrency->isVisible(); }, 800),
               [&save, &windowArea] {
                   save(QStringLiteral("51-aid-currency-menu.png"), GuiDriver::screenShot(windowArea(FrmMain())));
                   FrmMain()->PopUpMCurrency->hide();
                   emit FrmMain()->TabSheetHefte->DBDateEditErschHefte->customContextMenuRequested(QPoint(10, 10));
               });
    driver.add(QStringLiteral("aid: date menu"), settled([] { return FrmMain()->PopUpMenuDateColor->isVisible(); }, 800),
               [&save, &windowArea] {
                   save(QStringLiteral("52-aid-date-menu.png"), GuiDriver::screenShot(windowArea(FrmMain())));
                   FrmMain()->PopUpMenuDateColor->hide();
               });
    driver.add(QStringLiteral("close"), [] { return true; }, [] { FrmMain()->fcImageBtnClose->click(); });
    driver.add(QStringLiteral("closing question"),
               settled([] { return GuiDriver::closingQuestionOk(); }, 1000),
               [&] {
                   QWidget *question = GuiDriver::closingQuestion();
                   save(QStringLiteral("05-closing-question.png"), GuiDriver::screenShot(windowArea(question)));
                   if (!GuiDriver::answerYes())
                       GuiDriver::instance().failures.append(QStringLiteral("closing question: no OK button"));
               });
    driver.arm();

    return host.run(argc, argv);
}
