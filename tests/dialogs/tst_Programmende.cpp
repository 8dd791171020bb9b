#include "dialogs/api/SkarbDlg.h"
#include "dialogs/closing/Programmende.h"
#include "dialogs/common/FrameAnimator.h"
#include "dialogs/frame/LibraryRuntime.h"

#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageService.h"

#include "DialogTestSupport.h"

#include <QTest>

#include <functional>

using dlg::TProgrammende;

namespace {

TProgrammende &question(QDialog &dialog)
{
    auto *shown = qobject_cast<TProgrammende *>(&dialog);
    if (!shown)
        qFatal("the closing question is not shown");
    return *shown;
}

} // namespace

class TestProgrammende : public QObject
{
    Q_OBJECT

private:
    dlgtest::DataFolder m_data;

    // Asks the question and answers it with the action; the export's result.
    int ask(int sound, std::function<void(TProgrammende &)> answer)
    {
        dlgtest::whenModal([answer](QDialog &dialog) { answer(question(dialog)); });
        return ProgEndeDlg(sound);
    }

private slots:
    void init() { m_data.clearErrorLog(); }
    void cleanup()
    {
        dlgtest::cancelPendingModal();
        dlg::LibraryRuntime::release();
    }

    void answers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "ok" << 1;
        QTest::newRow("cancel button") << "cancel" << 0;
        QTest::newRow("Esc") << "escape" << 0;
    }

    void answers()
    {
        QFETCH(QString, answer);
        QFETCH(int, result);
        dlgtest::RecordingSound sound;
        dlg::ScopedDialogSound inPlace(sound);
        const int given = ask(1, [answer](TProgrammende &dialog) {
            if (answer == "ok")
                dialog.Roundflat->click();
            else if (answer == "cancel")
                dialog.fcImageBtn1->click();
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QCOMPARE(given, result);
        QCOMPARE(dlg::Programmende, nullptr);
        QCOMPARE(m_data.reportCount(), 0);
    }

    void terminatingEndsWithoutAQuestion()
    {
        dlgtest::RecordingSound sound;
        dlg::ScopedDialogSound inPlace(sound);
        dlg::LibraryRuntime::instance().terminate();
        bool shown = false;
        dlgtest::whenModal([&shown](QDialog &dialog) {
            shown = true;
            dialog.reject();
        });
        QCOMPARE(ProgEndeDlg(1), 1);
        dlgtest::spin(50);
        QVERIFY(!shown);
        QVERIFY(sound.calls.isEmpty());
    }

    void terminatingWhileAskedLetsTheProgramEnd()
    {
        QCOMPARE(ask(0, [](TProgrammende &) { dlg::LibraryRuntime::instance().terminate(); }), 1);
    }

    void widgetsAndHints()
    {
        TProgrammende dialog(0);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Programmende"));
        QCOMPARE(dialog.Roundflat->toolTip(), QStringLiteral("Programm wirklich beenden?"));
        QCOMPARE(dialog.fcImageBtn1->toolTip(), QStringLiteral("Programm nicht beenden"));
        QCOMPARE(dialog.MusikTimer->interval(), 10000);
        QVERIFY(!dialog.MusikTimer->isActive());
        QVERIFY(!dialog.Animation->animate());
    }

    void soundsAndMusicOfAnAnswer()
    {
        dlgtest::RecordingSound sound;
        sound.lastName = m_data.tune("cache", "tune-1.mid");
        dlg::ScopedDialogSound inPlace(sound);
        bool animating = false;
        bool timerOn = false;
        QCOMPARE(ask(1, [&](TProgrammende &dialog) {
                     animating = dialog.Animation->animate();
                     timerOn = dialog.MusikTimer->isActive();
                     QEvent enter(QEvent::Enter);
                     QCoreApplication::sendEvent(dialog.fcImageBtn1, &enter);
                     dialog.Roundflat->click();
                 }),
                 1);
        QVERIFY(animating);
        QVERIFY(timerOn);
        // The next tune on activation, its own sound on hovering cancel and on
        // OK, the music stopped and the tune handed out deleted at the end.
        QCOMPARE(sound.calls, QStringList({"midi /cache/tune-1.mid", "wave SCREAM", "wave MOTOR", "stop",
                                           "delete " + sound.lastName + " unless SKARBENDE.MID"}));
        QVERIFY(!QFile::exists(sound.lastName));
    }

    void soundOffIsSilentAndDeletesNothing()
    {
        dlgtest::RecordingSound sound;
        sound.lastName = m_data.tune("cache", "tune-4.mid");
        dlg::ScopedDialogSound inPlace(sound);
        QCOMPARE(ask(0, [](TProgrammende &dialog) {
                     QEvent enter(QEvent::Enter);
                     QCoreApplication::sendEvent(dialog.fcImageBtn1, &enter);
                     dialog.MusikTimerTimer();
                     dialog.Roundflat->click();
                 }),
                 1);
        QVERIFY(sound.calls.isEmpty());
        QVERIFY(QFile::exists(sound.lastName));
        // Only 1 means sounds on.
        QCOMPARE(ask(2, [](TProgrammende &dialog) { dialog.Roundflat->click(); }), 1);
        QVERIFY(sound.calls.isEmpty());
    }

    void lastTuneDeletedUnlessItsOwn_data() { dlgtest::lastTuneRows("SKARBENDE.MID", "SKARBINFO.MID"); }

    void lastTuneDeletedUnlessItsOwn()
    {
        QFETCH(QString, place);
        QFETCH(QString, name);
        QFETCH(bool, deleted);
        dlgtest::RecordingSound sound;
        sound.lastName = m_data.tune(place, name);
        dlg::ScopedDialogSound inPlace(sound);
        QCOMPARE(ask(1, [](TProgrammende &dialog) { dialog.fcImageBtn1->click(); }), 0);
        QCOMPARE(sound.calls.filter("delete"), QStringList({"delete " + sound.lastName + " unless SKARBENDE.MID"}));
        if (place != "bare")
            QCOMPARE(QFile::exists(sound.lastName), !deleted);
    }

    void emptyNextNameIsPlayedAsItIs()
    {
        dlgtest::RecordingSound sound;
        sound.nextName.clear();
        dlg::ScopedDialogSound inPlace(sound);
        ask(1, [](TProgrammende &dialog) { dialog.fcImageBtn1->click(); });
        QCOMPARE(sound.calls.first(), QStringLiteral("midi "));
    }

    void musicTimerBringsItBackAndReplays()
    {
        dlgtest::RecordingSound sound;
        dlg::ScopedDialogSound inPlace(sound);
        QStringList afterTimer;
        bool stoppedWhenTerminating = false;
        ask(1, [&](TProgrammende &dialog) {
            sound.calls.clear();
            dialog.MusikTimerTimer();
            sound.mediaForm = false;
            dialog.MusikTimerTimer();
            afterTimer = sound.calls;
            // A terminating library stops the timer instead.
            dlg::LibraryRuntime::instance().ApplicationObject::terminate();
            dialog.MusikTimerTimer();
            stoppedWhenTerminating = !dialog.MusikTimer->isActive();
            dialog.reject();
        });
        QCOMPARE(afterTimer, QStringList({"replay"}));
        QVERIFY(stoppedWhenTerminating);
    }

    void errorsInItsHandlersKeepItOpen()
    {
        ui::MessageScript messages;
        dlgtest::RecordingSound sound;
        dlg::ScopedDialogSound inPlace(sound);
        sound.failing = QStringLiteral("wave MOTOR");
        bool openAfterOk = false;
        bool buttonUsable = false;
        const int result = ask(1, [&](TProgrammende &dialog) {
            dialog.Roundflat->click();
            openAfterOk = dialog.isVisible();
            // The music fails to start on a later activation: the button stays usable.
            sound.failing = QStringLiteral("midi");
            sound.mediaForm = false;
            dialog.MusikTimer->stop();
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(&dialog, &activate);
            buttonUsable = dialog.Roundflat->isEnabled() && !dialog.MusikTimer->isActive();
            sound.failing.clear();
            dialog.fcImageBtn1->click();
        });
        QCOMPARE(result, 0);
        QVERIFY(openAfterOk);
        QVERIFY(buttonUsable);
        QCOMPARE(m_data.reportCount(), 2);
        QCOMPARE(messages.messages().size(), 2);
        QVERIFY(m_data.errorLog().contains(QStringLiteral("MCI-Gerätefehler")));
    }
};

QTEST_MAIN(TestProgrammende)
#include "tst_Programmende.moc"
