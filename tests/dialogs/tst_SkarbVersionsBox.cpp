#include "dialogs/about/SkarbVersionsBox.h"
#include "dialogs/api/SkarbDlg.h"
#include "dialogs/common/CreditsPanel.h"
#include "dialogs/common/FrameAnimator.h"
#include "dialogs/frame/LibraryRuntime.h"

#include "core/settings/ProgIni.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/StarField.h"

#include "DialogTestSupport.h"

#include <QLabel>
#include <QTest>

#include <functional>

using dlg::TSkarbVersionsBox;

class TestSkarbVersionsBox : public QObject
{
    Q_OBJECT

private:
    dlgtest::DataFolder m_data;

    // Shows the box, runs the action on it and closes it with its button.
    void withBox(int sound, std::function<void(TSkarbVersionsBox &)> action)
    {
        dlgtest::whenModal([action](QDialog &dialog) {
            auto *box = qobject_cast<TSkarbVersionsBox *>(&dialog);
            QVERIFY(box);
            QCOMPARE(dlg::SkarbVersionsBox, box);
            action(*box);
            box->fcImageBtn1->click();
        });
        ShowSkarbVersionsBox(sound);
        QCOMPARE(dlg::SkarbVersionsBox, nullptr);
    }

private slots:
    void init() { m_data.clearErrorLog(); }
    void cleanup()
    {
        dlgtest::cancelPendingModal();
        dlg::LibraryRuntime::release();
    }

    void widgetsAndHints()
    {
        TSkarbVersionsBox box(0);
        QCOMPARE(box.windowTitle(), QStringLiteral("Heftarchiv (VersionsInfo)"));
        QCOMPARE(box.ProgramIcon->toolTip(), QStringLiteral("??"));
        QCOMPARE(box.ProgramIcon->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(box.fcImageBtn1->toolTip(), QStringLiteral("Dialog beenden"));
        QCOMPARE(box.TimerSecretPanel->interval(), 15000);
        QCOMPARE(box.TimerWavefile->interval(), 2000);
        QVERIFY(!box.TimerSecretPanel->isActive());
        QVERIFY(!box.TimerWavefile->isActive());
        QVERIFY(box.SecretPanel1->isHidden());
        QVERIFY(box.ImageBlendOnSecret->isHidden());
        QVERIFY(!box.SecretPanel1->entries().isEmpty());
        QCOMPARE(box.RxGIFAnimator1->parentWidget(), box.MJWStar1);
        QCOMPARE(box.MJWStar1->starCount(), 400);
        QCOMPARE(box.MJWStar1->zoomFactor(), 105);
        QCOMPARE(box.MJWStar1->speed(), 40);
        QVERIFY(!box.MJWStar1->warp());
        QVERIFY(!box.MJWStar1->isRunning());
    }

    void showingAndActivation()
    {
        dlgtest::RecordingSound sound;
        dlg::ScopedDialogSound inPlace(sound);
        withBox(1, [&](TSkarbVersionsBox &box) {
            QCOMPARE(box.VerInfofcLabel->text(), ProgramVersion());
            QVERIFY(box.TimerSecretPanel->isActive());
            QVERIFY(box.TimerWavefile->isActive());
            QVERIFY(box.RxGIFAnimator1->animate());
            QVERIFY(box.MJWStar1->isRunning());
            QCOMPARE(sound.calls, QStringList({"wave MOTOR"}));
        });
        QCOMPARE(m_data.reportCount(), 0);
    }

    void creditsInterval_data()
    {
        QTest::addColumn<int>("clock");
        QTest::addColumn<int>("interval");
        QTest::newRow("100 MHz") << 100 << 30;
        QTest::newRow("200 MHz") << 200 << 30;
        QTest::newRow("201 MHz") << 201 << 50;
        QTest::newRow("3000 MHz") << 3000 << 50;
    }

    void creditsInterval()
    {
        QFETCH(int, clock);
        QFETCH(int, interval);
        dlgtest::RecordingSound sound;
        sound.clock = clock;
        dlg::ScopedDialogSound inPlace(sound);
        withBox(1, [&](TSkarbVersionsBox &box) {
            sound.calls.clear();
            box.ProgramIcon->click();
            QVERIFY(box.CreditsRunning());
            QCOMPARE(box.SecretPanel1->interval(), interval);
            QVERIFY(box.SecretPanel1->isVisible());
            QVERIFY(box.ImageBlendOnSecret->isVisible());
            // Running credits are not started again.
            box.ProgramIcon->click();
            QCOMPARE(sound.calls, QStringList({"wave SCREAM"}));
        });
    }

    void creditsAfterTheirPauseAndUntilTheirEnd()
    {
        dlgtest::RecordingSound sound;
        dlg::ScopedDialogSound inPlace(sound);
        withBox(1, [&](TSkarbVersionsBox &box) {
            QVERIFY(!box.CreditsRunning());
            box.TimerSecretPanel->start(20);
            dlgtest::spin(150);
            QVERIFY(box.CreditsRunning());
            // The timer starts them once.
            QVERIFY(!box.TimerSecretPanel->isActive());
            const int before = box.SecretPanel1->offset();
            dlgtest::spin(200);
            QVERIFY(box.SecretPanel1->offset() < before);
            // Scrolled out at the top: the panel and its picture go.
            while (box.SecretPanel1->isActive())
                box.SecretPanel1->step();
            QVERIFY(box.SecretPanel1->isHidden());
            QVERIFY(box.ImageBlendOnSecret->isHidden());
            // A click on the panel ends them too.
            box.ProgramIcon->click();
            QTest::mouseClick(box.SecretPanel1, Qt::LeftButton);
            QVERIFY(box.SecretPanel1->isHidden());
        });
    }

    void animationsWaitForTheCredits()
    {
        dlgtest::RecordingSound sound;
        dlg::ScopedDialogSound inPlace(sound);
        withBox(1, [&](TSkarbVersionsBox &box) {
            box.ProgramIcon->click();
            box.StopAnimations();
            box.StartAnimations();
            QVERIFY(!box.RxGIFAnimator1->animate());
            QVERIFY(!box.MJWStar1->isRunning());
            sound.calls.clear();
            // Neither activation nor the picture's round make a sound meanwhile.
            box.FormActivate();
            for (int i = 0; i < box.RxGIFAnimator1->frameCount(); ++i)
                box.RxGIFAnimator1->advance();
            QVERIFY(sound.calls.isEmpty());
        });
    }

    void motorAtTheFirstFrame()
    {
        dlgtest::RecordingSound sound;
        dlg::ScopedDialogSound inPlace(sound);
        withBox(1, [&](TSkarbVersionsBox &box) {
            box.RxGIFAnimator1->setAnimate(false);
            sound.calls.clear();
            const int frames = box.RxGIFAnimator1->frameCount();
            for (int i = 0; i < 2 * frames; ++i)
                box.RxGIFAnimator1->advance();
            QCOMPARE(sound.calls, QStringList({"wave MOTOR", "wave MOTOR"}));
        });
    }

    void musicAfterItsPause_data()
    {
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("played");
        QTest::newRow("next tune") << "/cache/tune-3.mid" << "/cache/tune-3.mid";
        QTest::newRow("no tune: its own") << "" << "SKARBINFO.MID";
    }

    void musicAfterItsPause()
    {
        QFETCH(QString, next);
        QFETCH(QString, played);
        dlgtest::RecordingSound sound;
        sound.nextName = next;
        dlg::ScopedDialogSound inPlace(sound);
        withBox(1, [&](TSkarbVersionsBox &box) {
            box.TimerWavefile->start(20);
            dlgtest::spin(150);
            QVERIFY(!box.TimerWavefile->isActive());
            QCOMPARE(sound.calls.filter("midi"), QStringList({"midi " + played}));
        });
    }

    void lastTuneDeletedUnlessItsOwn_data() { dlgtest::lastTuneRows("SKARBINFO.MID", "SKARBENDE.MID"); }

    void lastTuneDeletedUnlessItsOwn()
    {
        QFETCH(QString, place);
        QFETCH(QString, name);
        QFETCH(bool, deleted);
        dlgtest::RecordingSound sound;
        sound.lastName = m_data.tune(place, name);
        dlg::ScopedDialogSound inPlace(sound);
        withBox(1, [](TSkarbVersionsBox &box) { box.TimerWavefileTimer(); });
        QVERIFY(sound.calls.contains("stop"));
        QCOMPARE(sound.calls.filter("delete"), QStringList({"delete " + sound.lastName + " unless SKARBINFO.MID"}));
        if (place != "bare")
            QCOMPARE(QFile::exists(sound.lastName), !deleted);
    }

    void soundOffPlaysNothingAndDeletesNothing()
    {
        dlgtest::RecordingSound sound;
        sound.lastName = m_data.tune("cache", "tune-9.mid");
        dlg::ScopedDialogSound inPlace(sound);
        withBox(0, [](TSkarbVersionsBox &box) {
            box.TimerWavefileTimer();
            box.ProgramIcon->click();
            box.RxGIFAnimator1->setAnimate(false);
            for (int i = 0; i < box.RxGIFAnimator1->frameCount(); ++i)
                box.RxGIFAnimator1->advance();
        });
        // Nothing played, stopped or deleted.
        QVERIFY(sound.calls.isEmpty());
        QVERIFY(QFile::exists(sound.lastName));
    }

    void errorsStayInTheBox()
    {
        ui::MessageScript messages;
        dlgtest::RecordingSound sound;
        sound.failing = QStringLiteral("wave SCREAM");
        dlg::ScopedDialogSound inPlace(sound);
        bool open = false;
        withBox(1, [&](TSkarbVersionsBox &box) {
            box.ProgramIcon->click();
            open = box.isVisible();
        });
        QVERIFY(open);
        QCOMPARE(m_data.reportCount(), 1);
        QCOMPARE(messages.messages().size(), 1);
    }
};

QTEST_MAIN(TestSkarbVersionsBox)
#include "tst_SkarbVersionsBox.moc"
