#include "mainwin/DialogLibrary.h"
#include "mainwin/MainSkin.h"
#include "mainwin/Sbground.h"
#include "mainwin/SkarbMain.h"
#include "mainwin/SkarbSplash.h"
#include "tests/core/datamodule/DataModuleFixture.h"

#include "core/settings/ProgIni.h"
#include "core/util/DataFiles.h"
#include "platform/system/IniFile.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Eyes.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/ImageForm.h"
#include "platform/widgets/OutlookBar.h"
#include "platform/widgets/TrayIcon.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace {

// The closing question, answered by the test.
class ScriptedDialogs : public DialogLibrary
{
public:
    bool answer = true;
    int asked = 0;
    bool ProgEndeDlg(bool) override
    {
        ++asked;
        return answer;
    }
    // The version box: whether the tray icon stood still while it was shown.
    int boxes = 0;
    bool boxSound = false;
    bool trayStillDuringBox = false;
    void ShowSkarbVersionsBox(bool sound) override
    {
        ++boxes;
        boxSound = sound;
        trayStillDuringBox = FrmMain() && !FrmMain()->TrayIcon->animate() && FrmMain()->TrayIcon->currentPicture() == 0;
    }
};

// A collection, its settings file and a started data module.
struct Session
{
    DataModuleFixture db;
    std::unique_ptr<TDMSkarb> dm;

    explicit Session(const QString &owner = QStringLiteral("0001"), const QStringList &options = {})
    {
        db.createDatabase();
        db.writeSettings(db.databasePath());
        sys::IniFile ini(db.iniPath());
        ini.writeString(QStringLiteral("BESITZER"), QStringLiteral("OWNER"), owner);
        ini.writeString(QStringLiteral("PROGOPTIONEN"), QStringLiteral("NOBACKGROUND"), QStringLiteral("1"));
        for (const QString &option : options)
            ini.writeString(QStringLiteral("PROGOPTIONEN"), option.section(u'=', 0, 0), option.section(u'=', 1));
    }
    void start() { dm = db.start(); }
    ~Session()
    {
        CloseIni();
        DataModuleFixture::finish(dm);
    }
    QString errorLog() const
    {
        QFile file(GetDataFileName(QStringLiteral(".ERR")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

} // namespace

class TestMainFrame : public QObject
{
    Q_OBJECT

    ScriptedDialogs m_dialogs;

private slots:
    void initTestCase() { SetDialogLibrary(&m_dialogs); }
    void init() { m_dialogs = ScriptedDialogs(); }

    void frame()
    {
        Session session;
        session.start();
        TFrmMain main;
        main.FormCreate();
        QVERIFY(main.created());
        QCOMPARE(main.size(), QSize(970, 720));
        QCOMPARE(main.windowTitle(), QStringLiteral("Heftarchiv"));
        QCOMPARE(main.fcImageBtnMinimize->toolTip(), QStringLiteral("Minimieren"));
        QCOMPARE(main.fcImageBtnClose->toolTip(), QStringLiteral("Programmende"));
        QCOMPARE(main.FunEyes->toolTip(), QStringLiteral("Ich sehe alles"));
        QCOMPARE(main.FunEyes->pos(), QPoint(796, 37));
        QCOMPARE(main.fcBtnWWW->toolTip(), QStringLiteral("Suche im Internet"));
        QCOMPARE(main.fcOutlookBarMenu->groupCount(), 6);
        QCOMPARE(main.alphaButtons.size(), 26);
        QVERIFY(!main.fcButtonGroupBottomFiller->isEnabled());
        QCOMPARE(main.TrayIcon->hint(), QStringLiteral("Heftarchiv"));
        QCOMPARE(main.TrayIcon->balloonHint(), QStringLiteral("Skarb wartet auf Ihre Eingaben"));
        QCOMPARE(main.TrayIcon->balloonTimeout(), 1000);
        QCOMPARE(main.TrayIcon->animateInterval(), 500);
        QVERIFY(main.TrayIcon->animate());
        QCOMPARE(main.AppPopupMenu->defaultAction()->text(), QStringLiteral("Heftarchiv"));
        QCOMPARE(main.LabelAnzRecs->text(), QStringLiteral("0"));
        // Offscreen there is no tray: no icon and not a word about it.
        QVERIFY(!main.TrayIcon->iconVisible());
        QVERIFY(session.db.messages.texts().isEmpty());
        // The skin, drawn at build time, cuts its red corners out of the window.
        QCOMPARE(main.fcImageFormMain->picture().size(), QSize(970, 720));
        // The shape drawn with it is the one the picture gives.
        QVERIFY(!skin::mainSkinShape().isEmpty());
        QCOMPARE(skin::mainSkinShape(), TfcImageForm::opaqueRegion(skin::mainSkin(), skin::CutOut));
        for (const TfcImageBtn *button : main.alphaButtons)
            QVERIFY(!button->picture().isNull());
        main.show();
        QVERIFY(!main.mask().isEmpty());
        QVERIFY(!main.mask().contains(QPoint(0, 0)));
        QVERIFY(main.mask().contains(QPoint(485, 360)));
        QVERIFY(main.FunEyes->active());
    }

    void titleCloseAsks_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes") << true;
        QTest::newRow("no keeps the window") << false;
    }

    void titleCloseAsks()
    {
        QFETCH(bool, answer);
        Session session;
        session.start();
        TFrmMain main;
        main.FormCreate();
        main.show();
        m_dialogs.answer = answer;
        QCOMPARE(main.FormCloseQuery(), answer);
        QCOMPARE(m_dialogs.asked, 1);
        if (!answer) {
            main.fcImageBtnClose->click();
            QCOMPARE(m_dialogs.asked, 2);
            QVERIFY(main.isVisible());
            QVERIFY(!ui::Application::instance()->isTerminating());
        }
    }

    // The tray's "Info...": the version box of the dialog library, with the
    // icon standing still meanwhile and animating again afterwards.
    void trayInfoShowsTheVersionBox()
    {
        Session session(QStringLiteral("0001"), {QStringLiteral("SOUNDON=0")});
        session.start();
        TFrmMain main;
        main.FormCreate();
        QVERIFY(main.TrayIcon->animate());
        main.InfoItem->trigger();
        QCOMPARE(m_dialogs.boxes, 1);
        QVERIFY(!m_dialogs.boxSound);
        QVERIFY(m_dialogs.trayStillDuringBox);
        QVERIFY(main.TrayIcon->animate());
        SoundOn = true;
    }

    void historyRoundTrip()
    {
        Session session(QStringLiteral("0001"), {QStringLiteral("SAVEHISTORYDATASET=1")});
        for (const char *title : {"Alpha", "Beta", "Gamma", "Delta"})
            session.db.insertSeries(QStringLiteral("0001"), QString::fromLatin1(title), DataModuleFixture::date(1990, 1, 1));
        session.start();
        QString chosen;
        {
            TFrmMain main;
            main.FormCreate();
            main.show();
            session.dm->TblSerien->first();
            session.dm->TblSerien->next();
            session.dm->TblSerien->next();
            chosen = session.dm->TblSerien->fieldByName(QStringLiteral("TITEL")).asString();
        }
        QVERIFY(!chosen.isEmpty());
        session.dm->TblSerien->first();
        QVERIFY(session.dm->TblSerien->fieldByName(QStringLiteral("TITEL")).asString() != chosen);
        CloseIni();
        TFrmMain again;
        again.FormCreate();
        again.show();
        QCOMPARE(session.dm->TblSerien->fieldByName(QStringLiteral("TITEL")).asString(), chosen);
    }

    void backgroundFollowsTheSettings()
    {
        Session session(QStringLiteral("0001"), {QStringLiteral("NOBACKGROUND=0"), QStringLiteral("STARFIELD=1")});
        session.start();
        TFrmMain main;
        main.FormCreate();
        QVERIFY(Scrn());
        QVERIFY(Scrn()->starfield());
        QVERIFY(Scrn()->starfield()->isRunning());
        // Switched off after the options: the form goes at once; on again: a new one.
        sys::IniFile(session.db.iniPath()).writeString(QStringLiteral("PROGOPTIONEN"), QStringLiteral("NOBACKGROUND"), QStringLiteral("1"));
        main.ApplyDisplaySettings();
        QVERIFY(!Scrn());
        sys::IniFile(session.db.iniPath()).writeString(QStringLiteral("PROGOPTIONEN"), QStringLiteral("NOBACKGROUND"), QStringLiteral("0"));
        sys::IniFile(session.db.iniPath()).writeString(QStringLiteral("PROGOPTIONEN"), QStringLiteral("BLACKBACKGROUND"), QStringLiteral("1"));
        main.ApplyDisplaySettings();
        QVERIFY(Scrn());
        QVERIFY(!Scrn()->starfield());
        QVERIFY(Scrn()->picture());
        QVERIFY(session.db.messages.texts().isEmpty());
    }

    void displaySettings()
    {
        Session session(QStringLiteral("0001"), {QStringLiteral("SOUNDON=0"), QStringLiteral("SLIDESHOWINTERVALL=2500"),
                                                 QStringLiteral("COPYIMAGE=0"), QStringLiteral("LastConvertCharSet=ansi"),
                                                 QStringLiteral("COPYDATEINTERVALLWEEK=6"), QStringLiteral("PRIMIDXLOG=1"),
                                                 QStringLiteral("HEFTEIMAGE=1")});
        session.start();
        TFrmMain main;
        main.FormCreate();
        const DisplaySettings &s = main.displaySettings();
        QVERIFY(!SoundOn);
        QCOMPARE(s.slideShowIntervall, 2500);
        QVERIFY(!s.copyImage);
        QVERIFY(s.hefteImage);
        QCOMPARE(s.copyDateIntervallWeek, 6);
        QCOMPARE(LastConvertCharSet, QStringLiteral("ansi"));
        QVERIFY(session.dm->keyWatch());
        SoundOn = true;
    }

    // From here on the application is terminating.
    void ownerNotANumber()
    {
        Session session(QStringLiteral("abc"));
        session.start();
        TFrmMain main;
        main.FormCreate();
        QVERIFY(!main.created());
        QVERIFY(!ui::Application::instance()->showMainForm());
        QVERIFY(ui::Application::instance()->isTerminating());
        QVERIFY(!CurrentSplash());
        QCOMPARE(session.db.messages.texts().size(), 1);
        QVERIFY(session.db.messages.texts().first().contains(QLatin1String("BESITZER")));
        const QString log = session.errorLog();
        QCOMPARE(log.count(QLatin1String("Application:")), 1);
        QVERIFY(log.contains(QLatin1String("abc")));
    }

    void terminatingSkipsTheQuestion()
    {
        QVERIFY(ui::Application::instance()->isTerminating());
        Session session;
        session.start();
        TFrmMain main;
        main.FormCreate(); // does nothing at all now
        QVERIFY(!main.created());
        QVERIFY(main.FormCloseQuery());
        QCOMPARE(m_dialogs.asked, 0);
    }

    void trayExitSkipsTheQuestion()
    {
        Session session;
        session.start();
        TFrmMain main;
        main.show();
        main.Exit1Click();
        QVERIFY(main.trayExit());
        QVERIFY(!main.isVisible());
        QCOMPARE(m_dialogs.asked, 0);
    }
};

int main(int argc, char *argv[])
{
    ui::Application application(argc, argv, QStringLiteral("Heftarchiv"));
    TestMainFrame test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_MainFrame.moc"
