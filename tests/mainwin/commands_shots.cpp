// Starts the program on the collection of the settings file skarb.INI in the
// program's data folder and walks through the commands of the outlook bar's
// groups DruckListen, DruckDetail, Ansicht, Extras and Hilfe and the
// toolbar's statistics and filter buttons as a collector would click them:
// each group is opened and photographed, each command clicked, and every
// window it opens photographed and answered (the print options with "OK",
// everything else closed), then the program is ended.
//   skarb-commands-shots <folder for the pictures>
// It prints one line per command: the windows it opened, in order. The
// pictures are named cmd-NN-<group or command>.png.
#include "GuiDriver.h"
#include "ShotsHost.h"

#include "mainwin/SkarbMain.h"
#include "mainwin/SkarbProgram.h"
#include "mainwin/commands/MainCommands.h"
#include "mainwin/pages/PageIndex.h"

#include "core/settings/ProgIni.h"
#include "core/util/DataFiles.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/OutlookBar.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QDir>
#include <QPointer>
#include <QProgressDialog>

#include <optional>

#include <cstdio>

namespace {

// The program's modal window other than the one answered last, once it has
// been shown for a while (it has painted).
class WindowWatch
{
public:
    QWidget *settled(int ms)
    {
        QWidget *modal = GuiDriver::modalWindow();
        // The progress of a report being made is part of the work, not a window to answer.
        if (!modal || modal == m_answered || GuiDriver::closingQuestion() || qobject_cast<QProgressDialog *>(modal)) {
            m_since.invalidate();
            return nullptr;
        }
        if (!m_since.isValid())
            m_since.start();
        return m_since.elapsed() > ms ? modal : nullptr;
    }
    void answered(QWidget *window)
    {
        m_answered = window;
        m_since.invalidate();
    }
    bool idle() const
    {
        QWidget *modal = GuiDriver::modalWindow();
        return !modal || modal == m_answered || qobject_cast<QProgressDialog *>(modal);
    }

private:
    QPointer<QWidget> m_answered;
    QElapsedTimer m_since;
};

// What a window the command opened is answered with.
// Jump: the view's jump button, after the command's keys went to the view;
// Print: the window's print button.
enum class Answer { Accept, Close, Jump, Print };

struct Command
{
    QString shot;       // the pictures' stem
    QString groupName;  // the outlook-bar group's button, or empty for the toolbar
    std::function<QAbstractButton *()> button;
    QList<Answer> windows; // the windows it opens, in order
    std::optional<Page> page = {}; // the page made current before the click
    QList<Qt::Key> keys = {};      // sent to the focused control of the window answered with Jump
};

QString describe(QWidget *w)
{
    const QString title = w->windowTitle().isEmpty() ? QStringLiteral("-") : w->windowTitle();
    return QStringLiteral("%1 \"%2\"").arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                                     : w->objectName(),
                                           title);
}

// Sends the keys to the tree (else the focused control), then presses the
// first of the buttons the window has; without one it is closed.
void press(QWidget *window, const QList<Qt::Key> &keys, const QStringList &buttons)
{
    QWidget *target = window->findChild<QAbstractItemView *>(QStringLiteral("fcDBTreeViewSkarb"));
    if (!target)
        target = window->focusWidget() ? window->focusWidget() : window;
    for (Qt::Key key : keys) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QCoreApplication::sendEvent(target, &release);
    }
    for (const QString &name : buttons)
        if (auto *button = window->findChild<QAbstractButton *>(name)) {
            button->click();
            return;
        }
    window->close();
}

} // namespace

int main(int argc, char *argv[])
{
    ShotsHost host;
    if (!host.start(argc, argv))
        return 2;
    auto save = [&](const QString &name, QWidget *window) {
        host.save(name, GuiDriver::screenShot(window ? QRect(window->pos(), window->frameGeometry().size()) : QRect()));
    };
    auto commands = [] { return FrmMain()->findChild<TMainCommands *>(); };
    auto bar = [] { return FrmMain()->fcOutlookBarMenu; };

    // Every command in its group's order; a print answers its options with
    // OK and closes the preview; every other window is closed.
    using A = Answer;
    const QList<A> print{A::Accept, A::Close};
    const QList<A> one{A::Close};
    auto cmd = [&](const char *shot, const char *group, TfcImageBtn *TMainCommands::*member, QList<A> windows) {
        return Command{QString::fromLatin1(shot), QString::fromLatin1(group),
                       [commands, member] { return static_cast<QAbstractButton *>(commands()->*member); },
                       std::move(windows)};
    };
    auto toolbar = [](const char *shot, TfcImageBtn *TFrmMain::*member, QList<A> windows) {
        return Command{QString::fromLatin1(shot), QString(),
                       [member] { return static_cast<QAbstractButton *>(FrmMain()->*member); }, std::move(windows)};
    };
    auto onPage = [](Command command, Page page) {
        command.page = page;
        return command;
    };
    auto withKeys = [](Command command, QList<Qt::Key> keys) {
        command.keys = std::move(keys);
        return command;
    };
    const char *lists = "fcOutlookBarfcImageBtnDruckListen";
    const char *details = "fcOutlookBarMenufcImageBtnDruckDetail";
    const char *views = "fcOutlookBarMenufcImageBtnAnsicht";
    const char *extras = "fcOutlookBarMenufcImageBtnExtras";
    const char *help = "fcOutlookBarMenufcImageBtnHilfe";
    const QList<Command> walk{
        cmd("liste-serien", lists, &TMainCommands::fcImageBtnOLBarDruckListenSerien, print),
        cmd("liste-hefte", lists, &TMainCommands::fcImageBtnOLBarDruckListenHefte, print),
        cmd("liste-geschichten", lists, &TMainCommands::fcImageBtnOLBarDruckListenGeschichten, print),
        cmd("liste-kuenstler", lists, &TMainCommands::fcImageBtnOLBarDruckListenKuenstler, print),
        cmd("liste-helden", lists, &TMainCommands::fcImageBtnOLBarDruckListenHelden, print),
        cmd("liste-zubehoer", lists, &TMainCommands::fcImageBtnOLBarDruckListenZubehoer, print),
        cmd("detail-serien", details, &TMainCommands::fcImageBtnOLBarDruckTwoSerien, print),
        cmd("detail-hefte", details, &TMainCommands::fcImageBtnOLBarDruckDetailHefte, print),
        cmd("detail-geschichten", details, &TMainCommands::fcImageBtnOLBarDruckDetailGeschichten, print),
        cmd("detail-kuenstler", details, &TMainCommands::fcImageBtnOLBarDetailKuenstler, print),
        cmd("detail-helden", details, &TMainCommands::fcImageBtnOLBarDruckTwoHelden, print),
        cmd("detail-covergalerie", details, &TMainCommands::fcImageBtnOLBarDruckDetailCovergalerie, print),
        cmd("detail-zubehoer", details, &TMainCommands::fcImageBtnOLBarDruckDetailZubehoer, print),
        // Both views from the issues page: on the current issue.
        onPage(cmd("ansicht-baum", views, &TMainCommands::fcImageBtnOLBarAnsichtTreeView, one), Page::Hefte),
        onPage(cmd("ansicht-tabelle", views, &TMainCommands::fcImageBtnOLBarAnsichtSerien, one), Page::Hefte),
        // The tree from the issues page up to the series and a jump
        // there: the main window goes to the series page.
        withKeys(onPage(cmd("ansicht-baum-sprung", views, &TMainCommands::fcImageBtnOLBarAnsichtTreeView, {A::Jump}),
                        Page::Hefte),
                 {Qt::Key_Left}),
        // The table view from the artists page and a jump on its current row.
        onPage(cmd("ansicht-tabelle-sprung", views, &TMainCommands::fcImageBtnOLBarAnsichtSerien, {A::Jump}),
               Page::Kuenstler),
        cmd("extras-optionen", extras, &TMainCommands::fcImageBtnOLBarExtrasOptionen, one),
        cmd("extras-referenztabellen", extras, &TMainCommands::fcImageBtnOLBarExtrasreferenzTabellen, one),
        cmd("extras-indexwahl", extras, &TMainCommands::fcImageBtnOLBarExtrasIndexWahl, one),
        cmd("extras-rechner", extras, &TMainCommands::fcImageBtnOLBarExtrasCalculator, one),
        cmd("extras-mediaplayer", extras, &TMainCommands::fcImageBtnOLBarExtrasMediaPlayer, one),
        cmd("hilfe-inhalt", help, &TMainCommands::fcImageBtnOLBarHilfeInhalt, one),
        cmd("hilfe-benutzen", help, &TMainCommands::fcImageBtnOLBarHilfeBenutzen, one),
        cmd("hilfe-datenbank", help, &TMainCommands::fcImageBtnOLBarHilfeBDE, one),
        cmd("hilfe-version", help, &TMainCommands::fcImageBtnOLBarHilfeVersion, one),
        toolbar("statistik", &TFrmMain::fcImageBtnStatistik, one),
        // "Drucken" in the statistics: the statistics sheet follows.
        toolbar("statistik-drucken", &TFrmMain::fcImageBtnStatistik, {A::Print, A::Close}),
        toolbar("filter-bearbeiten", &TFrmMain::fcImageBtnFilterEdit, one),
        // No filter defined: nothing opens and the button stays up.
        toolbar("filter-anaus", &TFrmMain::fcImageBtnFilterOnOff, {}),
    };

    GuiDriver &driver = GuiDriver::instance();
    driver.add(QStringLiteral("main window"),
               [] {
                   static QElapsedTimer since;
                   if (!(FrmMain() && FrmMain()->created() && FrmMain()->isVisible() && !GuiDriver::modalWindow())) {
                       since.invalidate();
                       return false;
                   }
                   if (!since.isValid())
                       since.start();
                   return since.elapsed() > 1500;
               },
               [] {}, 120000);

    auto watch = std::make_shared<WindowWatch>();
    auto opened = std::make_shared<QStringList>();
    int number = 10;
    QString lastGroup;
    for (const Command &command : walk) {
        // A group is opened once, before its first command, and photographed.
        if (command.groupName != lastGroup && !command.groupName.isEmpty()) {
            const QString group = command.groupName;
            const QString shot = QStringLiteral("cmd-%1-gruppe-%2.png").arg(number++).arg(command.shot.section(u'-', 0, 0));
            driver.add(QStringLiteral("open %1").arg(group), [watch] { return watch->idle(); }, [bar, group] {
                for (int i = 0; i < bar()->groupCount(); ++i)
                    if (bar()->groupButton(i)->objectName() == group)
                        bar()->groupButton(i)->click();
            });
            driver.add(QStringLiteral("%1 open").arg(group), [bar, group, since = std::make_shared<QElapsedTimer>()] {
                const int current = bar()->currentGroup();
                if (current < 0 || bar()->groupButton(current)->objectName() != group) {
                    since->invalidate();
                    return false;
                }
                if (!since->isValid())
                    since->start();
                return since->elapsed() > 800;
            }, [save, shot] { save(shot, FrmMain()); });
        }
        lastGroup = command.groupName;

        driver.add(QStringLiteral("click %1").arg(command.shot), [watch] { return watch->idle(); },
                   [command, opened] {
                       opened->clear();
                       if (command.page)
                           FrmMain()->SelectPageButton(*command.page);
                       QAbstractButton *button = command.button();
                       if (!button->isEnabled())
                           opened->append(QStringLiteral("(Schaltfläche gesperrt)"));
                       button->click();
                   });
        for (int i = 0; i < command.windows.size(); ++i) {
            const Answer answer = command.windows[i];
            const QString shot = QStringLiteral("cmd-%1-%2%3.png")
                                     .arg(number)
                                     .arg(command.shot)
                                     .arg(command.windows.size() > 1 ? QStringLiteral("-%1").arg(i + 1) : QString());
            driver.add(QStringLiteral("%1 window %2").arg(command.shot).arg(i + 1),
                       [watch] { return watch->settled(1200) != nullptr; },
                       [watch, save, shot, answer, opened, keys = command.keys] {
                           QWidget *window = watch->settled(0);
                           if (!window)
                               window = GuiDriver::modalWindow();
                           opened->append(describe(window));
                           save(shot, window);
                           watch->answered(window);
                           auto *dialog = qobject_cast<QDialog *>(window);
                           if (answer == Answer::Jump) {
                               // The table view's jump first: its fcImageBtnMaxSearch is the export.
                               press(window, keys, {QStringLiteral("ImgBtnJump"), QStringLiteral("fcImageBtnMaxSearch")});
                               return;
                           }
                           if (answer == Answer::Print) {
                               press(window, {}, {QStringLiteral("fcImageBtnPrint")});
                               return;
                           }
                           if (dialog && answer == Answer::Accept)
                               dialog->accept();
                           else if (dialog)
                               dialog->reject();
                           else
                               window->close();
                       },
                       60000);
        }
        // The command has ended: the main window is free again.
        const QString after = QStringLiteral("cmd-%1-%2-danach.png").arg(number).arg(command.shot);
        const bool photographAfter = command.windows.isEmpty() || command.windows.contains(Answer::Jump);
        const QString message = QStringLiteral("cmd-%1-%2-meldung.png").arg(number).arg(command.shot);
        driver.add(QStringLiteral("%1 done").arg(command.shot),
                   [watch, opened, save, message, since = std::make_shared<QElapsedTimer>()] {
                       // A window the walk did not expect (a message): photographed, told and closed.
                       if (QWidget *extra = watch->settled(800)) {
                           auto *box = qobject_cast<QMessageBox *>(extra);
                           opened->append(describe(extra) + (box ? QStringLiteral(" (%1)").arg(box->text()) : QString()));
                           save(message, extra);
                           watch->answered(extra);
                           if (auto *dialog = qobject_cast<QDialog *>(extra))
                               dialog->reject();
                           else
                               extra->close();
                           return false;
                       }
                       if (!watch->idle() || QApplication::activeModalWidget()) {
                           since->invalidate();
                           return false;
                       }
                       if (!since->isValid())
                           since->start();
                       return since->elapsed() > 1500; // a report's wait ends after a second
                   },
                   [command, opened, save, after, photographAfter] {
                       std::printf("%s: %s\n", qPrintable(command.shot),
                                   opened->isEmpty() ? "kein Fenster" : qPrintable(opened->join(QStringLiteral(", "))));
                       if (photographAfter) {
                           if (command.button()->isCheckable())
                               std::printf("  %s is %s\n", qPrintable(command.button()->objectName()),
                                           command.button()->isChecked() ? "down" : "up");
                           else
                               std::printf("  the main window is on page %d\n", pageIndex(FrmMain()->currentPage()));
                           save(after, FrmMain());
                       }
                       std::fflush(stdout);
                   },
                   60000);
        ++number;
    }

    driver.add(QStringLiteral("close"), [watch] { return watch->idle(); }, [] { FrmMain()->fcImageBtnClose->click(); });
    driver.add(QStringLiteral("closing question"), [] { return GuiDriver::closingQuestionOk() != nullptr; }, [] {
        if (!GuiDriver::answerYes())
            GuiDriver::instance().failures.append(QStringLiteral("closing question: no OK button"));
    });
    driver.arm();

    return host.run(argc, argv);
}
