// Starts the program on the collection of the settings file skarb.INI in the
// program's data folder and saves a picture of every window it reaches, as
// the X server shows it: the splash, the main window, the background form
// and the closing question, which it then answers with yes.
//   skarb-shots <folder for the pictures>
#include "GuiDriver.h"

#include "mainwin/Sbground.h"
#include "mainwin/SkarbMain.h"
#include "mainwin/SkarbProgram.h"
#include "mainwin/SkarbSplash.h"

#include "core/settings/ProgIni.h"
#include "platform/widgets/ImageButton.h"
#include "core/util/DataFiles.h"

#include <QDir>
#include <QProgressBar>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    // The real program's settings file, not one named after this tool.
    SetIniFileName(GetCommonAppDataDir() + QStringLiteral("skarb.INI"));

    QStringList saved;
    auto save = [&](const QString &name, const QImage &image) {
        const QString path = folder + u'/' + name;
        if (!image.isNull() && image.save(path))
            saved.append(path);
        else
            std::fprintf(stderr, "no picture of %s\n", qPrintable(name));
    };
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
               [] {
                   static QElapsedTimer since;
                   if (!(FrmMain() && FrmMain()->created() && FrmMain()->isVisible())) {
                       since.invalidate();
                       return false;
                   }
                   if (!since.isValid())
                       since.start();
                   return since.elapsed() > 1500; // the window has settled and painted
               },
               [&] {
                   save(QStringLiteral("02-main-window.png"), GuiDriver::screenShot(windowArea(FrmMain())));
                   save(QStringLiteral("03-screen.png"), GuiDriver::screenShot());
                   if (TScrn *background = Scrn())
                       save(QStringLiteral("04-background.png"), background->grab().toImage());
                   FrmMain()->fcImageBtnClose->click();
               },
               120000);
    driver.add(QStringLiteral("closing question"),
               [] {
                   static QElapsedTimer since;
                   if (!GuiDriver::closingQuestionOk()) {
                       since.invalidate();
                       return false;
                   }
                   if (!since.isValid())
                       since.start();
                   return since.elapsed() > 1000;
               },
               [&] {
                   QWidget *question = GuiDriver::closingQuestion();
                   save(QStringLiteral("05-closing-question.png"), GuiDriver::screenShot(windowArea(question)));
                   if (!GuiDriver::answerYes())
                       GuiDriver::instance().failures.append(QStringLiteral("closing question: no OK button"));
               });
    driver.arm();

    const int status = SkarbMain(argc > 0 ? 1 : 0, argv);
    for (const QString &path : saved)
        std::printf("%s\n", qPrintable(path));
    for (const QString &failure : driver.failures)
        std::fprintf(stderr, "%s\n", qPrintable(failure));
    return driver.failures.isEmpty() ? status : 1;
}
