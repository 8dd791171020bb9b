#include "mainwin/MediaLibrary.h"
#include "mainwin/SkarbSplash.h"

#include "core/settings/ProgIni.h"
#include "platform/sound/MidiFiles.h"
#include "platform/sound/Musik.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/ImageForm.h"
#include "platform/widgets/MessageService.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Virtual time: a pause only moves the clock on, and is noted.
class FakeClock : public SplashClock
{
public:
    qint64 now = 1000000;
    QList<int> delays;
    int rounds = 0;
    qint64 nowMs() override { return now; }
    void delay(int ms) override
    {
        delays.append(ms);
        now += ms;
    }
    void processMessages() override { ++rounds; }
};

// Hands out names of files in the test's cache folder.
class FakeMedia : public MediaLibrary
{
public:
    QString next;
    QString last;
    int asked = 0;
    QString GetRandomMidiFileName() override
    {
        ++asked;
        last = next;
        return next;
    }
    QString GetNextMidFileName() override { return GetRandomMidiFileName(); }
    QString GetLastLastMidiFileName() override { return last; }
};

} // namespace

class TestSplash : public QObject
{
    Q_OBJECT

    FakeClock m_clock;
    FakeMedia m_media;
    QTemporaryDir m_home;

    QString cachedTune(const QString &name)
    {
        const QString path = snd::MidiCacheFolder() + u'/' + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("MThd");
        return path;
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CACHE_HOME", m_home.path().toLocal8Bit());
        qputenv("SDL_AUDIODRIVER", "no-such-driver"); // silent
        QDir().mkpath(snd::MidiCacheFolder());
        SetSplashClock(&m_clock);
        SetMediaLibrary(&m_media);
    }

    void cleanup()
    {
        FreeSplash();
        m_clock = FakeClock();
        m_media.asked = 0;
        m_media.last.clear();
        SoundOn = true;
    }

    void withoutSplashStepAndFreeDoNothing()
    {
        QVERIFY(!CurrentSplash());
        StepSplash();
        FreeSplash();
        QVERIFY(!CurrentSplash());
        QVERIFY(m_clock.delays.isEmpty());
        QCOMPARE(m_clock.rounds, 0);
    }

    // The picture comes from the dialog library, opened by its file name;
    // without the library the splash shows, grows and counts all the same.
    void showsAndGrows_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<bool>("withPicture");
        QTest::newRow("library beside the program") << QStringLiteral(HEFT_SKARBDLG_FILE) << true;
        QTest::newRow("no library") << m_home.filePath(QStringLiteral("libskarbdlg.so")) << false;
    }

    void showsAndGrows()
    {
        QFETCH(QString, library);
        QFETCH(bool, withPicture);
        ui::MessageScript messages;
        SetDialogLibraryFile(library);
        SoundOn = false;
        ShowSplash();
        SetDialogLibraryFile(QString());
        TSplashForm *splash = CurrentSplash();
        QVERIFY(splash);
        QVERIFY(splash->isVisible());
        QCOMPARE(splash->size(), QSize(521, 550));
        // From 50 pixels in steps of 20 with 40 ms between them.
        QCOMPARE(m_clock.delays, QList<int>(24, 40));
        QCOMPARE(splash->ProgressBarOpenDB->maximum(), 11);
        QCOMPARE(splash->ProgressBarOpenDB->geometry(), QRect(56, 489, 404, 20));
        QVERIFY(!splash->isEnabled());
        QCOMPARE(m_media.asked, 0); // sounds off: no tune asked for
        QCOMPARE(splash->fcImageFormSplash->picture().isNull(), !withPicture);
        if (withPicture) {
            QCOMPARE(splash->fcImageFormSplash->picture().size(), QSize(521, 550));
            // Shaped by the picture's lime surroundings.
            QVERIFY(!splash->mask().isEmpty());
            QVERIFY(!splash->mask().contains(QPoint(0, 0)));
            QVERIFY(splash->mask().contains(QPoint(260, 275)));
        } else {
            QVERIFY(splash->mask().isEmpty());
        }
        QVERIFY(messages.texts().isEmpty());
        StepSplash();
        QCOMPARE(splash->ProgressBarOpenDB->value(), 1);
    }

    void pacing_data()
    {
        QTest::addColumn<QList<int>>("gaps");   // ms of work before each step
        QTest::addColumn<QList<int>>("waits");  // the pauses the steps take
        QTest::newRow("fast steps are paced") << QList<int>{10, 10, 10} << QList<int>{150, 150, 150};
        QTest::newRow("slow steps are not") << QList<int>{3000, 2600} << QList<int>{};
        // After one slow step the time of the last paced step stays old: no more pauses.
        QTest::newRow("one slow step ends the pacing") << QList<int>{10, 3000, 10, 10} << QList<int>{150};
        QTest::newRow("just below the limit") << QList<int>{10, 2499} << QList<int>{150, 150};
        QTest::newRow("at the limit") << QList<int>{10, 2500} << QList<int>{150};
    }

    void pacing()
    {
        QFETCH(QList<int>, gaps);
        QFETCH(QList<int>, waits);
        SoundOn = false;
        ShowSplash();
        m_clock.delays.clear();
        for (int gap : gaps) {
            m_clock.now += gap;
            StepSplash();
        }
        QCOMPARE(m_clock.delays, waits);
        QCOMPARE(CurrentSplash()->ProgressBarOpenDB->value(), int(gaps.size()));
    }

    void twelfthStepKeepsTheMaximum()
    {
        SoundOn = false;
        ShowSplash();
        for (int i = 0; i < 14; ++i)
            StepSplash();
        QCOMPARE(CurrentSplash()->ProgressBarOpenDB->value(), 11);
    }

    void midiDeletion_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::addColumn<QString>("handedOut"); // "" = a fresh copy in the cache
        QTest::addColumn<bool>("deleted");
        QTest::newRow("a copy is deleted") << true << "" << true;
        QTest::newRow("START.MID is kept") << true << "START.MID" << false;
        QTest::newRow("sounds off deletes nothing") << false << "" << false;
    }

    void midiDeletion()
    {
        QFETCH(bool, sound);
        QFETCH(QString, handedOut);
        QFETCH(bool, deleted);
        const QString copy = cachedTune(QStringLiteral("START-1-1.MID"));
        const QString start = cachedTune(QStringLiteral("START.MID"));
        m_media.next = handedOut.isEmpty() ? copy : handedOut;
        // With sounds off the library still knows an earlier name: it must stay.
        m_media.last = copy;
        SoundOn = sound;
        QDir::setCurrent(snd::MidiCacheFolder()); // where "START.MID" would be found
        ShowSplash();
        QCOMPARE(m_media.asked, sound ? 1 : 0);
        FreeSplash();
        QVERIFY(!MediaForm());
        QCOMPARE(!QFile::exists(copy), deleted);
        QVERIFY(QFile::exists(start));
        QFile::remove(copy);
    }

    void freedSplashIsGone()
    {
        SoundOn = false;
        ShowSplash();
        QPointer<TSplashForm> splash = CurrentSplash();
        FreeSplash();
        QVERIFY(!splash);
        QVERIFY(!CurrentSplash());
        StepSplash();
    }

    void repaintThreadAsksForRepaints()
    {
        SoundOn = false;
        ShowSplash();
        TSplashForm *splash = CurrentSplash();
        // The thread's requests arrive as events of the splash and are handled here.
        int requests = 0;
        struct Counter : QObject
        {
            int *count;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() > QEvent::User)
                    ++*count;
                return false;
            }
        } counter;
        counter.count = &requests;
        splash->installEventFilter(&counter);
        QTRY_VERIFY_WITH_TIMEOUT(requests >= 2, 3000);
        splash->removeEventFilter(&counter);
    }
};

int main(int argc, char *argv[])
{
    ui::Application application(argc, argv, QStringLiteral("Heftarchiv"));
    TestSplash test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_Splash.moc"
