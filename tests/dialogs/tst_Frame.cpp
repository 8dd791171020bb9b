// The library's frame: its runtime object, its error handling at the edge of
// an export and inside a dialog, and its terminating state.

#include "dialogs/api/ShortString.h"
#include "dialogs/api/SkarbDlg.h"
#include "dialogs/frame/ExportEdge.h"
#include "dialogs/frame/LibraryRuntime.h"
#include "dialogs/frame/SkarbDialog.h"

#include "core/errorlog/AppExceptionDBX.h"
#include "core/util/AppError.h"
#include "core/util/DataFiles.h"
#include "core/util/SystemInfo.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/SilentAbort.h"

#include "DialogTestSupport.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {

// A dialog of the library whose button and whose key handler fail.
class FailingDialog : public dlg::SkarbDialog
{
public:
    FailingDialog()
    {
        button = new QPushButton(QStringLiteral("Los"), this);
        connect(button, &QPushButton::clicked, this,
                dlg::guarded([] { throw AppError(QStringLiteral("Knopf kaputt")); }));
    }
    QPushButton *button;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_F5)
            throw std::runtime_error("Taste kaputt");
        SkarbDialog::keyPressEvent(event);
    }
};

// Eats the quit request after the library has seen it, so the test goes on.
class QuitEater : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Quit; }
};

} // namespace

class TestFrame : public QObject
{
    Q_OBJECT

private:
    dlgtest::DataFolder m_data;
    QuitEater m_quitEater;

private slots:
    void initTestCase()
    {
        // Installed before the library's own watch, so it sees the request after it.
        qApp->installEventFilter(&m_quitEater);
    }

    void init() { m_data.clearErrorLog(); }
    void cleanup() { dlgtest::cancelPendingModal(); }

    void runtimeIsMadeAtTheFirstCall()
    {
        QVERIFY(!dlg::LibraryRuntime::existing());
        dlgtest::whenModal([](QDialog &dialog) { dialog.reject(); });
        ShowHelp(nullptr);
        dlg::LibraryRuntime *runtime = dlg::LibraryRuntime::existing();
        QVERIFY(runtime);
        QCOMPARE(runtime->title(), QStringLiteral("Heftarchiv"));
        QVERIFY(!runtime->isTerminating());
        // The library's own handler, writing into the program's log.
        QCOMPARE(runtime->exceptionHandler(), &runtime->errorLog());
        QCOMPARE(runtime->errorLog().ErrorLog(), GetDataFileName(QStringLiteral(".ERR")));
        QCOMPARE(runtime->errorLog().UserName(), GetNetUserName());
        QVERIFY(runtime->errorLog().ShowExcep());
    }

    void errorInADialogSlotIsLoggedAndShownAndTheDialogStaysOpen()
    {
        ui::MessageScript messages;
        FailingDialog dialog;
        bool stillOpen = false;
        dlgtest::whenModal([&](QDialog &shown) {
            QCOMPARE(&shown, static_cast<QDialog *>(&dialog));
            dialog.button->click();
            QTest::keyClick(&dialog, Qt::Key_F5);
            stillOpen = dialog.isVisible();
            dialog.reject();
        });
        dlg::LibraryRuntime::instance().runModal(dialog);
        QVERIFY(stillOpen);

        const QString log = m_data.errorLog();
        QCOMPARE(m_data.reportCount(), 2);
        QVERIFY2(log.startsWith(QStringLiteral("User: ") + GetNetUserName() + u'\n'), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("Application: \n[") + QCoreApplication::applicationFilePath() + "] \nKnopf kaputt\n"));
        QVERIFY(log.indexOf(QStringLiteral("Knopf kaputt")) < log.indexOf(QStringLiteral("Taste kaputt")));
        QCOMPARE(messages.messages().size(), 2);
        QCOMPARE(messages.messages().at(0).type, ui::MessageType::Error);
        QCOMPARE(messages.messages().at(0).caption, QStringLiteral("Heftarchiv"));
        QVERIFY(messages.texts().at(0).startsWith(QStringLiteral("Application: ")));
        QVERIFY(messages.texts().at(0).endsWith(QStringLiteral("Knopf kaputt")));
    }

    void errorAtTheExportEdgeGivesTheFailureValue_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("error") << false;
        QTest::newRow("silent abort") << true;
    }

    void errorAtTheExportEdgeGivesTheFailureValue()
    {
        QFETCH(bool, silent);
        ui::MessageScript messages;
        auto fail = [silent] {
            if (silent)
                throw ui::SilentAbort();
            throw AppError(QStringLiteral("Export kaputt"));
        };
        skarbdlg::ShortString out = skarbdlg::makeShortString(QStringLiteral("alter Wert"));
        const int32_t chosen = dlg::exportCall(int32_t(0), [&]() -> int32_t {
            skarbdlg::clearShortString(out.data());
            fail();
            skarbdlg::toShortString(QStringLiteral("neu"), 255, out.data());
            return 1;
        });
        QCOMPARE(chosen, 0);
        QCOMPARE(out.length(), 0);
        QCOMPARE(dlg::exportCall(int32_t(-1), [&]() -> int32_t { fail(); return 3; }), -1);
        dlg::exportCall([&] { fail(); });

        // Logged and shown once per call; an error already reported (silent abort) not again.
        const int expected = silent ? 0 : 3;
        QCOMPARE(m_data.reportCount(), expected);
        QCOMPARE(messages.messages().size(), expected);
        if (!silent)
            QVERIFY(messages.texts().at(0).endsWith(QStringLiteral("Export kaputt")));
    }

    void terminatingEndsTheOpenDialog()
    {
        dlg::SkarbDialog dialog;
        dlgtest::whenModal([](QDialog &) { dlg::LibraryRuntime::instance().terminate(); });
        QCOMPARE(dlg::LibraryRuntime::instance().runModal(dialog), int(QDialog::Rejected));
        QVERIFY(dlg::LibraryRuntime::instance().isTerminating());
        // From then on no dialog is shown.
        dlg::SkarbDialog later;
        QCOMPARE(dlg::LibraryRuntime::instance().runModal(later), int(QDialog::Rejected));
        QVERIFY(!later.isVisible());
        dlg::LibraryRuntime::release();
        QVERIFY(!dlg::LibraryRuntime::existing());
    }

    void quitRequestDuringADialogMakesTheLibraryTerminating()
    {
        // Outside the library's dialogs a quit request is the program's own business.
        QEvent outside(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &outside);
        QVERIFY(!dlg::LibraryRuntime::instance().isTerminating());

        dlg::SkarbDialog dialog;
        dlgtest::whenModal([](QDialog &shown) {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
            shown.reject();
        });
        dlg::LibraryRuntime::instance().runModal(dialog);
        QVERIFY(dlg::LibraryRuntime::instance().isTerminating());
        dlg::LibraryRuntime::release();
    }
};

QTEST_MAIN(TestFrame)
#include "tst_Frame.moc"
