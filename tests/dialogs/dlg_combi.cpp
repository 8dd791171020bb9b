// The export combination dialog: eight toggles of which at most one is
// down, the combination they give, and the hover sound.

#include "dialogs/api/SkarbDlg.h"
#include "dialogs/exchange/DBExportKombi.h"
#include "dialogs/frame/LibraryRuntime.h"

#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageService.h"

#include "DialogTestSupport.h"

#include <QEnterEvent>
#include <QTest>

#include <functional>

using dlg::TDBExportKombi;

namespace {

TDBExportKombi &combination(QDialog &dialog)
{
    auto *shown = qobject_cast<TDBExportKombi *>(&dialog);
    if (!shown)
        qFatal("the combination dialog is not shown");
    return *shown;
}

void hover(QWidget *widget)
{
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(widget, &enter);
}

} // namespace

class TestCombination : public QObject
{
    Q_OBJECT

private:
    dlgtest::DataFolder m_data;

    int ask(int sound, std::function<void(TDBExportKombi &)> answer)
    {
        dlgtest::whenModal([answer](QDialog &dialog) { answer(combination(dialog)); });
        return ExportKombinationen(sound);
    }

private slots:
    void init() { m_data.clearErrorLog(); }
    void cleanup()
    {
        dlgtest::cancelPendingModal();
        dlg::LibraryRuntime::release();
    }

    void combinations_data()
    {
        QTest::addColumn<QStringList>("pressed");
        QTest::addColumn<int>("result");
        const QStringList names = {"SwitchSerien",      "SwitchSerienHefte",      "SwitchSerienHefteGeschichten",
                                   "SwitchHefte",       "SwitchHefteGeschichten", "SwitchGeschichten",
                                   "SwitchKuenstler",   "SwitchHelden"};
        for (int i = 0; i < names.size(); ++i)
            QTest::newRow(qPrintable(names[i])) << QStringList{names[i]} << i;
        QTest::newRow("the second releases the first") << QStringList{"SwitchHelden", "SwitchHefte"} << 3;
        QTest::newRow("pressed again is up: nothing chosen, then cancelled")
            << QStringList{"SwitchGeschichten", "SwitchGeschichten"} << -1;
    }

    void combinations()
    {
        QFETCH(QStringList, pressed);
        QFETCH(int, result);
        ui::MessageScript messages;
        int down = -1;
        bool noneAtStart = false;
        const int given = ask(0, [&](TDBExportKombi &dialog) {
            noneAtStart = dialog.CurrentCombination() == -1;
            for (const QString &name : pressed)
                QTest::mouseClick(dialog.findChild<TfcImageBtn *>(name), Qt::LeftButton);
            down = 0;
            for (TfcImageBtn *toggle : dialog.switches())
                down += toggle->isChecked() ? 1 : 0;
            dialog.Roundflat->click();
            if (dialog.isVisible())
                dialog.fcImageBtn1->click();
        });
        QVERIFY(noneAtStart);
        QCOMPARE(down, result < 0 ? 0 : 1);
        QCOMPARE(given, result);
        QCOMPARE(messages.texts(), result < 0 ? QStringList{"Ungültige Auswahl"} : QStringList());
        QCOMPARE(dlg::DBExportKombi, nullptr);
    }

    void confirmingNothingKeepsTheDialogOpen()
    {
        ui::MessageScript messages;
        bool stayedOpen = false;
        const int given = ask(0, [&](TDBExportKombi &dialog) {
            dialog.Roundflat->click();
            stayedOpen = dialog.isVisible();
            QTest::mouseClick(dialog.SwitchKuenstler, Qt::LeftButton);
            dialog.Roundflat->click();
        });
        QVERIFY(stayedOpen);
        QCOMPARE(messages.texts(), QStringList{"Ungültige Auswahl"});
        QCOMPARE(given, 6);
    }

    void cancelling_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("cancel button") << false;
        QTest::newRow("Esc") << true;
    }

    void cancelling()
    {
        QFETCH(bool, escape);
        const int given = ask(0, [escape](TDBExportKombi &dialog) {
            QTest::mouseClick(dialog.SwitchHefte, Qt::LeftButton);
            if (escape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.fcImageBtn1->click();
        });
        QCOMPARE(given, -1);
    }

    void hoverHisses_data()
    {
        QTest::addColumn<int>("sound");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("sound on, toggle up") << 1 << false << QStringList{"wave ZISCHEN"};
        QTest::newRow("sound on, toggle down") << 1 << true << QStringList();
        QTest::newRow("sound off") << 0 << false << QStringList();
        QTest::newRow("any other switch value is silent") << 2 << false << QStringList();
    }

    void hoverHisses()
    {
        QFETCH(int, sound);
        QFETCH(bool, down);
        QFETCH(QStringList, calls);
        dlgtest::RecordingSound recorder;
        dlg::ScopedDialogSound inPlace(recorder);
        QStringList heard;
        ask(sound, [&](TDBExportKombi &dialog) {
            if (down)
                QTest::mouseClick(dialog.SwitchHelden, Qt::LeftButton);
            recorder.calls.clear();
            hover(dialog.SwitchHelden);
            // The OK and cancel buttons are no toggles.
            hover(dialog.Roundflat);
            heard = recorder.calls;
            dialog.reject();
        });
        QCOMPARE(heard, calls);
    }

    void aFailingSoundIsReportedAndTheDialogGoesOn()
    {
        dlgtest::RecordingSound recorder;
        recorder.failing = QStringLiteral("wave");
        dlg::ScopedDialogSound inPlace(recorder);
        ui::MessageScript messages;
        const int given = ask(1, [&](TDBExportKombi &dialog) {
            hover(dialog.SwitchSerien);
            QTest::mouseClick(dialog.SwitchSerien, Qt::LeftButton);
            dialog.Roundflat->click();
        });
        QCOMPARE(given, 0);
        QCOMPARE(m_data.reportCount(), 1);
    }
};

QTEST_MAIN(TestCombination)
#include "dlg_combi.moc"
