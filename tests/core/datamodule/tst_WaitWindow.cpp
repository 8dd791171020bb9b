#include "core/datamodule/DbInfoForm.h"
#include "core/datamodule/JobState.h"
#include "core/datamodule/WaitEnd.h"
#include "platform/widgets/ImageForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

int shownWaitWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += dynamic_cast<TFrmWaitEnd *>(widget) != nullptr;
    return count;
}

// What the activity form shows while CloseDbInfoForm holds its final state.
struct FinalState {
    int value = -1;
    int maximum = -1;
    bool cancelEnabled = true;
};

FinalState closeAndWatch()
{
    FinalState state;
    QTimer::singleShot(300, [&state] {
        if (Tfmdbinfo *form = fmdbinfo()) {
            state.value = form->SkarbDBProgressBar->value();
            state.maximum = form->SkarbDBProgressBar->maximum();
            state.cancelEnabled = form->BitBtnCancel->isEnabled();
        }
    });
    CloseDbInfoForm();
    return state;
}

} // namespace

class TestWaitWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        HideWaitEnd();
        delete fmdbinfo();
    }

    void emptyTextShowsTheBuiltInText()
    {
        QVERIFY(ShowWaitEnd(false, QString(), true));
        TFrmWaitEnd *window = FrmWaitEnd();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->LabelInfoTxt->text(), QStringLiteral("Bitte warten Sie während die Heftarchiv beendet wird"));
        QCOMPARE(window->size(), QSize(658, 91));
        QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        // The picture's cut-out colour is not part of the window.
        const QRegion shape = window->mask();
        QVERIFY(!shape.isEmpty());
        QVERIFY(!shape.contains(QPoint(0, 0)));
        QVERIFY(shape.contains(QPoint(329, 45)));
    }

    void textAndStayOnTopAreTaken()
    {
        QVERIFY(ShowWaitEnd(false, QStringLiteral("Datenbankupdate wird durchgeführt. Bitte warten...."), false));
        QCOMPARE(FrmWaitEnd()->LabelInfoTxt->text(), QStringLiteral("Datenbankupdate wird durchgeführt. Bitte warten...."));
        QVERIFY(!(FrmWaitEnd()->windowFlags() & Qt::WindowStaysOnTopHint));
    }

    void secondShowReplacesTheFirst()
    {
        QVERIFY(ShowWaitEnd(false, QStringLiteral("erster"), true));
        QVERIFY(ShowWaitEnd(false, QStringLiteral("zweiter"), true));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(shownWaitWindows(), 1);
        QCOMPARE(FrmWaitEnd()->LabelInfoTxt->text(), QStringLiteral("zweiter"));
    }

    void hideFreesTheWindowAndIsHarmlessWithoutOne()
    {
        HideWaitEnd();
        QVERIFY(!FrmWaitEnd());
        QVERIFY(ShowWaitEnd(false, QString(), true));
        HideWaitEnd();
        QVERIFY(!FrmWaitEnd());
        QCOMPARE(shownWaitWindows(), 0);
        HideWaitEnd();
    }

    // Dragged by any point of its picture, also under the text, once the
    // mouse has moved more than 5 pixels.
    void dragsByItsPicture_data()
    {
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<bool>("moves");
        QTest::newRow("within the tolerance") << QPoint(4, -5) << false;
        QTest::newRow("beyond it") << QPoint(30, 12) << true;
    }

    void dragsByItsPicture()
    {
        QFETCH(QPoint, move);
        QFETCH(bool, moves);
        QVERIFY(ShowWaitEnd(false, QString(), true));
        TFrmWaitEnd *window = FrmWaitEnd();
        const QPoint start = window->pos();
        const QPoint under(329, 45); // in the text line
        QWidget *handle = window->childAt(under);
        QCOMPARE(handle, static_cast<QWidget *>(window->fcImageFormWaitEnd));
        const QPoint global = handle->mapToGlobal(under);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(under), QPointF(global), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &press);
        QMouseEvent drag(QEvent::MouseMove, QPointF(under + move), QPointF(global + move), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &drag);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(under + move), QPointF(global + move), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &release);
        QCOMPARE(window->pos(), moves ? start + move : start);
    }

    void labelCanBeWrittenWhileShown()
    {
        QVERIFY(ShowWaitEnd(false, QStringLiteral("Katalogpreis Export wird vorbereitet.Bitte warten..."), true));
        FrmWaitEnd()->LabelInfoTxt->setText(QStringLiteral("Serie 3 von 10"));
        QCOMPARE(FrmWaitEnd()->LabelInfoTxt->text(), QStringLiteral("Serie 3 von 10"));
    }

    // The forms are not modal: the window the user works in keeps its mouse
    // and its keyboard while a job shows either of them.
    void otherWindowsKeepTheirInput_data()
    {
        QTest::addColumn<bool>("activityForm");
        QTest::newRow("wait window") << false;
        QTest::newRow("activity form") << true;
    }

    void otherWindowsKeepTheirInput()
    {
        QFETCH(bool, activityForm);
        QWidget main;
        main.resize(300, 100);
        auto *search = new QLineEdit(&main);
        search->setGeometry(10, 10, 150, 30);
        auto *button = new QPushButton(QStringLiteral("Export"), &main);
        button->setGeometry(170, 10, 120, 30);
        QSignalSpy clicked(button, &QPushButton::clicked);
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        search->setFocus();
        QVERIFY(search->hasFocus());

        if (activityForm)
            ShowDbInfoForm(nullptr, 10, QString());
        else
            QVERIFY(ShowWaitEnd(false, QStringLiteral("Daten werden ermittelt. Bitte warten..."), true));
        QWidget *form = activityForm ? static_cast<QWidget *>(fmdbinfo()) : FrmWaitEnd();
        QVERIFY(form->isVisible());
        QVERIFY(!form->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // What a window system needs to leave the activation where it is (the
        // offscreen platform activates every window it shows all the same).
        QVERIFY(form->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(form->windowFlags() & Qt::WindowDoesNotAcceptFocus);
        for (QWidget *child : form->findChildren<QWidget *>())
            QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
        QCoreApplication::processEvents();

        // The focus stays in the search edit, and what is typed goes there.
        QCOMPARE(main.focusWidget(), search);
        for (char key : QByteArray("Fix"))
            QTest::keyClick(main.windowHandle(), key);
        QCOMPARE(search->text(), QStringLiteral("Fix"));
        // A wait window that replaces the first does not take it either.
        if (!activityForm) {
            QVERIFY(ShowWaitEnd(false, QStringLiteral("Daten werden sortiert."), true));
            QTest::keyClick(main.windowHandle(), 'i');
            QCOMPARE(search->text(), QStringLiteral("Fixi"));
        }

        QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
        QCOMPARE(clicked.count(), 1);
    }

    // ---- the job state that the commands follow

    void jobStateFollowsTheWaitWindow()
    {
        JobState &state = JobState::instance();
        QVERIFY(!state.isBusy());
        QSignalSpy changes(&state, &JobState::busyChanged);
        QAction command(QStringLiteral("Katalogpreis Export"));
        QObject::connect(&state, &JobState::busyChanged, &command, [&command](bool busy) { command.setEnabled(!busy); });

        QVERIFY(ShowWaitEnd(false, QStringLiteral("erster"), true));
        QVERIFY(state.isBusy());
        QVERIFY(!command.isEnabled());
        // Replacing the text window keeps the job going without a change in between.
        QVERIFY(ShowWaitEnd(false, QStringLiteral("zweiter"), true));
        QVERIFY(state.isBusy());
        QCOMPARE(changes.count(), 1);

        HideWaitEnd();
        QVERIFY(!state.isBusy());
        QVERIFY(command.isEnabled());
        HideWaitEnd();
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.at(0).at(0).toBool(), true);
        QCOMPARE(changes.at(1).at(0).toBool(), false);
    }

    void jobStateFollowsTheActivityForm()
    {
        JobState &state = JobState::instance();
        QSignalSpy changes(&state, &JobState::busyChanged);

        ShowDbInfoForm(nullptr, 3, QString());
        QVERIFY(state.isBusy());
        ShowDbInfoForm(nullptr, 5, QString()); // a second form replaces the first
        QVERIFY(state.isBusy());
        QCOMPARE(changes.count(), 1);
        CloseDbInfoForm();
        QVERIFY(!state.isBusy());
        QCOMPARE(changes.count(), 2);

        // Freed with its owner, the form ends the job too.
        auto *owner = new QObject;
        ShowDbInfoForm(owner, 5, QString());
        QVERIFY(state.isBusy());
        delete owner;
        QVERIFY(!state.isBusy());
        QCOMPARE(changes.count(), 4);
    }

    void jobLastsWhileEitherWindowIsShown()
    {
        JobState &state = JobState::instance();
        QSignalSpy changes(&state, &JobState::busyChanged);
        QVERIFY(ShowWaitEnd(false, QString(), true));
        ShowDbInfoForm(nullptr, 5, QString());
        HideWaitEnd();
        QVERIFY(state.isBusy());
        delete fmdbinfo();
        QVERIFY(!state.isBusy());
        QCOMPARE(changes.count(), 2);
    }

    void minimiseMinimisesTheOtherWindows()
    {
        QWidget main;
        main.resize(200, 100);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(ShowWaitEnd(true, QString(), true));
        QVERIFY(main.isMinimized());
        QVERIFY(FrmWaitEnd()->isVisible());
        QVERIFY(!FrmWaitEnd()->isMinimized());
    }

    // ---- the database-activity form

    void activityFormCountsInsertStatements()
    {
        ShowDbInfoForm(nullptr, 3, QStringLiteral("HEFTE"));
        Tfmdbinfo *form = fmdbinfo();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QCOMPARE(form->windowTitle(), QStringLiteral("Datenbankaktivität - HEFTE"));
        QCOMPARE(form->LabelProzent->text(), QStringLiteral("00%"));
        QCOMPARE(form->SkarbDBProgressBar->maximum(), 3);

        const QStringList expected = {QStringLiteral("33%"), QStringLiteral("67%"), QStringLiteral("100%")};
        for (int row = 0; row < 3; ++row) {
            form->SkarbDBProgressTrace(QStringLiteral("SELECT * FROM HEFTE"));
            form->SkarbDBProgressTrace(QStringLiteral("COMMIT"));
            QCOMPARE(form->countedRows(), row);
            form->SkarbDBProgressTrace(QStringLiteral("INSERT INTO HEFTE (OWNER) VALUES (?)"));
            QCOMPARE(form->LabelProzent->text(), expected[row]);
            QCOMPARE(form->SkarbDBProgressBar->value(), row + 1);
            QCOMPARE(form->countPanelText(), QString::number(row + 1));
        }
        // The trace compares in upper case only, as the statements are written.
        form->SkarbDBProgressTrace(QStringLiteral("insert into HEFTE (OWNER) VALUES (?)"));
        QCOMPARE(form->countedRows(), 3);

        const FinalState state = closeAndWatch();
        QCOMPARE(state.value, 3);
        QVERIFY(!state.cancelEnabled);
        QVERIFY(!fmdbinfo());
    }

    void unknownRowCountCountsNothingAndFillsAtTheEnd()
    {
        ShowDbInfoForm(nullptr, -1, QString());
        Tfmdbinfo *form = fmdbinfo();
        QCOMPARE(form->windowTitle(), QStringLiteral("Datenbankaktivität"));
        form->SkarbDBProgressTrace(QStringLiteral("INSERT INTO HEFTE (OWNER) VALUES (?)"));
        QCOMPARE(form->countedRows(), 0);
        QCOMPARE(form->LabelProzent->text(), QStringLiteral("00%"));
        QCOMPARE(form->SkarbDBProgressBar->value(), 0);

        const FinalState state = closeAndWatch();
        QCOMPARE(state.value, state.maximum);
    }

    void closeIsRefusedUntilCancelled()
    {
        ShowDbInfoForm(nullptr, 10, QString());
        Tfmdbinfo *form = fmdbinfo();
        QVERIFY(!form->SkarbDBProgressProgress());

        QVERIFY(!form->close());
        QVERIFY(form->isVisible());
        QTest::keyClick(form, Qt::Key_Escape);
        QVERIFY(form->isVisible());
        QVERIFY(form->cancelled()); // Escape pressed the cancel button

        form->setCancelled(false);
        form->BitBtnCancel->click();
        QVERIFY(form->isVisible()); // the button asks the move to stop, it does not close
        QVERIFY(form->SkarbDBProgressProgress());
        QVERIFY(form->close());
    }

    void cancelledRunIsNotFilledAtTheEnd()
    {
        ShowDbInfoForm(nullptr, 4, QString());
        fmdbinfo()->SkarbDBProgressTrace(QStringLiteral("INSERT INTO SERIEN (OWNER) VALUES (?)"));
        fmdbinfo()->BitBtnCancel->click();
        const FinalState state = closeAndWatch();
        QCOMPARE(state.value, 1);
        QCOMPARE(state.maximum, 4);
    }

    void activityFormGoesWithItsOwner()
    {
        auto *owner = new QObject;
        ShowDbInfoForm(owner, 5, QString());
        QVERIFY(fmdbinfo());
        delete owner;
        QVERIFY(!fmdbinfo());
    }

    void closeWithoutFormDoesNothing()
    {
        CloseDbInfoForm();
        QVERIFY(!fmdbinfo());
    }
};

QTEST_MAIN(TestWaitWindow)
#include "tst_WaitWindow.moc"
