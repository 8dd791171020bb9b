// The whole program on a real X server: it starts on a fresh collection,
// shows the splash and the main window, and ends through the closing
// question with exit code 0 and nothing in the error log.
#include "GuiDriver.h"

#include "mainwin/SkarbMain.h"
#include "mainwin/SkarbProgram.h"
#include "mainwin/SkarbSplash.h"
#include "core/schema/CollectionDatabase.h"

#include "core/settings/ProgIni.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/ImageForm.h"
#include "core/util/DataFiles.h"
#include "platform/system/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestGuiSmoke : public QObject
{
    Q_OBJECT

private slots:
    void startsAndEndsThroughTheClosingQuestion()
    {
        // A fresh collection and its settings file, as the set-up makes them.
        QTemporaryDir folder;
        qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", folder.filePath(QStringLiteral("cache")).toLocal8Bit());
        const QString database = folder.filePath(QStringLiteral("skarb.fdb"));
        fb::ConnectParams params;
        params.database = database;
        params.password = DefaultSysdbaPassword();
        CreateCollectionDatabase(params).detach();
        SetIniFileName(folder.filePath(QStringLiteral("skarb.INI")));
        sys::IniFile ini(IniFileName());
        ini.writeString(QStringLiteral("DATABASEPATH"), QStringLiteral("IBVUZURE"), database);
        ini.writeString(QStringLiteral("BESITZER"), QStringLiteral("OWNER"), QStringLiteral("0001"));
        ini.writeString(QStringLiteral("PROGOPTIONEN"), QStringLiteral("STARFIELD"), QStringLiteral("1"));

        // The dialog library as it lies beside the program.
        SetDialogLibraryFile(QStringLiteral(HEFT_SKARBDLG_FILE));
        bool sawSplash = false;
        bool sawMainWindow = false;
        bool sawQuestion = false;
        GuiDriver &driver = GuiDriver::instance();
        driver.add(QStringLiteral("splash"),
                   [&] {
                       TSplashForm *splash = CurrentSplash();
                       if (!splash || !splash->isVisible())
                           return false;
                       sawSplash = !splash->fcImageFormSplash->picture().isNull();
                       return true;
                   },
                   [] {});
        driver.add(QStringLiteral("main window"),
                   [] { return FrmMain() && FrmMain()->created() && FrmMain()->isVisible(); },
                   [&] { sawMainWindow = true; });
        driver.add(QStringLiteral("close button"), [] { return true; },
                   [] { FrmMain()->fcImageBtnClose->click(); });
        driver.add(QStringLiteral("closing question"), [] { return GuiDriver::closingQuestionOk() != nullptr; },
                   [&] { sawQuestion = GuiDriver::answerYes(); });
        driver.arm();

        char name[] = "skarb";
        char *argv[] = {name, nullptr};
        int argc = 1;
        const int status = SkarbMain(argc, argv);

        QVERIFY2(driver.failures.isEmpty(), qPrintable(driver.failures.join(u'\n')));
        QVERIFY(sawSplash);
        QVERIFY(sawMainWindow);
        QVERIFY(sawQuestion);
        QCOMPARE(status, 0);
        QFile log(GetDataFileName(QStringLiteral(".ERR")));
        QVERIFY2(!log.exists() || log.size() == 0, qPrintable(log.fileName()));
    }
};

// The program makes its own application object; the test needs none of its own.
int main(int argc, char *argv[])
{
    TestGuiSmoke test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_GuiSmoke.moc"
