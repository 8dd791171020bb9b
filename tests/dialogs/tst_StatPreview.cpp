// The statistics preview of the dialog library: the figures of one owner read
// from the statistics procedure, and what the dialog returns.

#include "dialogs/api/ShortString.h"
#include "dialogs/api/SkarbDlg.h"
#include "dialogs/frame/LibraryRuntime.h"
#include "dialogs/statistics/StatPreviewForm.h"

#include "platform/data/Connection.h"
#include "platform/widgets/Eyes.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageService.h"
#include "tests/support/TestDatabase.h"
#include "tests/views/reports/StatistikCollection.h"

#include "DialogTestSupport.h"

#include <QLabel>
#include <QMap>
#include <QTest>

namespace {

using Figures = QMap<QString, QString>;

// What the dialog showed while it was open.
struct Seen {
    bool shown = false;
    bool visibleAfterReading = false;
    Figures figures;
    QMap<QString, bool> rightAligned;
    QString owner;
    QString connectionName;
    bool eyesActive = false;
};

} // namespace

class TestStatPreview : public QObject
{
    Q_OBJECT

private:
    dlgtest::DataFolder m_data;
    StatistikCollection m_collection;

    // Shows the preview; once its figures are read, notes what it shows and
    // ends it with the action.
    int show(const QString &path, const QString &owner, Seen &seen,
             const std::function<void(dlg::TStatPreviewForm &)> &end)
    {
        dlgtest::whenModal([&](QDialog &dialog) {
            auto *form = qobject_cast<dlg::TStatPreviewForm *>(&dialog);
            QVERIFY(form);
            QCOMPARE(dlg::StatPreviewForm, form);
            // The figures are read once the window is up.
            QTRY_VERIFY(form->FunEyes->active() || !form->isVisible());
            seen.shown = true;
            seen.visibleAfterReading = form->isVisible();
            for (const auto &value : form->valueLabels()) {
                seen.figures.insert(value.label->objectName(), value.label->text());
                seen.rightAligned.insert(value.label->objectName(), value.label->alignment() & Qt::AlignRight);
            }
            seen.owner = form->fcLabelOwner->text();
            seen.eyesActive = form->FunEyes->active();
            if (form->connection())
                seen.connectionName = form->connection()->connectionName();
            end(*form);
        });
        const skarbdlg::ShortString password = skarbdlg::makeShortString(testsupport::kEmbeddedPassword);
        const skarbdlg::ShortString user = skarbdlg::makeShortString(QStringLiteral("SYSDBA"));
        const skarbdlg::ShortString db = skarbdlg::makeShortString(path);
        const skarbdlg::ShortString code = skarbdlg::makeShortString(owner);
        const int32_t result = ShowStatistik(password.data(), user.data(), db.data(), code.data());
        [] { QCOMPARE(dlg::StatPreviewForm, nullptr); }();
        return result;
    }

    static void closeIt(dlg::TStatPreviewForm &form) { form.fcImageBtnClose->click(); }

private slots:
    void init() { m_data.clearErrorLog(); }
    void cleanup() { dlgtest::cancelPendingModal(); }
    void cleanupTestCase() { dlg::LibraryRuntime::release(); }

    void figuresOfTheOwner()
    {
        ui::MessageScript messages;
        Seen seen;
        QCOMPARE(show(m_collection.path(), QStringLiteral("0001"), seen, closeIt), 2);
        QVERIFY(seen.shown);
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join(u'\n')));
        using C = StatistikCollection;
        const Figures expected = {
            {QStringLiteral("LBLGesamtWert"), C::gesamtWert()},
            {QStringLiteral("LBLEinkaufsPreis"), C::einkaufsPreis()},
            // Issues present in the collection, not issue records.
            {QStringLiteral("LBLAnzHefte"), QString::number(C::kHefteVorhanden)},
            {QStringLiteral("LblAnzHefteRead"), QString::number(C::kHefteGelesen)},
            {QStringLiteral("LBLAnzSerien"), QString::number(C::kSerien)},
            {QStringLiteral("LblAnzSerienKomplett"), QString::number(C::kSerienKomplett)},
            {QStringLiteral("LBLAnzGeschichten"), QString::number(C::kGeschichten)},
            {QStringLiteral("AnzKuenstler"), QString::number(C::kKuenstler)},
            {QStringLiteral("LblAnzHelden"), QString::number(C::kHelden)},
            {QStringLiteral("LblAnzZubehoer"), QString::number(C::kZubehoer)},
            {QStringLiteral("LblGesamtSchaetzWertZubehoer"), C::zubehoerSchaetzwert()},
            {QStringLiteral("LblEinkaufspreisZubehoer"), C::zubehoerEinkauf()},
        };
        QCOMPARE(seen.figures, expected);
        for (const QString &name : expected.keys())
            QVERIFY2(seen.rightAligned.value(name), qPrintable(name));
        QCOMPARE(seen.owner, QStringLiteral("0001"));
        QCOMPARE(seen.connectionName, QStringLiteral("TEMPIBSQLConnection"));
        QVERIFY(seen.eyesActive);
    }

    void ownerCodes_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("issues");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("heroes");
        // The quote goes to the procedure as part of the value.
        QTest::newRow("code with a quote") << QStringLiteral("O'NE") << QStringLiteral("2") << QStringLiteral("7,00 €")
                                           << QStringLiteral("1");
        QTest::newRow("owner without records") << QStringLiteral("0009") << QStringLiteral("0")
                                               << QStringLiteral("0,00 €") << QStringLiteral("0");
    }

    void ownerCodes()
    {
        QFETCH(QString, owner);
        QFETCH(QString, issues);
        QFETCH(QString, value);
        QFETCH(QString, heroes);
        ui::MessageScript messages;
        Seen seen;
        show(m_collection.path(), owner, seen, closeIt);
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(seen.figures.value(QStringLiteral("LBLAnzHefte")), issues);
        QCOMPARE(seen.figures.value(QStringLiteral("LBLGesamtWert")), value);
        QCOMPARE(seen.figures.value(QStringLiteral("LblAnzHelden")), heroes);
        QCOMPARE(seen.owner, owner);
    }

    void results_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("Drucken") << "print" << 8;
        QTest::newRow("Schließen") << "close" << 2;
        QTest::newRow("Esc") << "escape" << 2;
        QTest::newRow("Enter") << "enter" << 2;
    }

    void results()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        Seen seen;
        const int got = show(m_collection.path(), QStringLiteral("0001"), seen, [&](dlg::TStatPreviewForm &form) {
            QCOMPARE(form.fcImageBtnPrint->toolTip(), QStringLiteral("Drucken"));
            QCOMPARE(form.fcImageBtnClose->toolTip(), QStringLiteral("Schließen"));
            QVERIFY(!form.fcImageBtnMinimize->isEnabled());
            if (how == QLatin1String("print"))
                form.fcImageBtnPrint->click();
            else if (how == QLatin1String("close"))
                form.fcImageBtnClose->click();
            else
                QTest::keyClick(&form, how == QLatin1String("escape") ? Qt::Key_Escape : Qt::Key_Return);
        });
        QCOMPARE(got, result);
    }

    void formAndFixedTexts()
    {
        dlg::TStatPreviewForm form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Vorschau Statistik"));
        QCOMPARE(form.size(), dlg::TStatPreviewForm::kSize);
        QCOMPARE(form.fcLabelRead->text(), QStringLiteral("lesen"));
        QCOMPARE(form.fcLabelInfoAll->text(), QStringLiteral("alle"));
        QCOMPARE(form.FunEyes->toolTip(), QStringLiteral("Ich sehe alles"));
        QVERIFY(!form.connection());
        // Every value label lies on the sheet, none over another.
        const QRect sheet = QRect(40, 75, 804, 556);
        for (const auto &a : form.valueLabels()) {
            QVERIFY2(sheet.contains(a.label->geometry()), a.column);
            for (const auto &b : form.valueLabels())
                if (a.label != b.label)
                    QVERIFY2(!a.label->geometry().intersects(b.label->geometry()), a.column);
        }
    }

    void unreachableDatabaseReturnsAtOnce_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("reports");
        // The connection cannot be opened: the library reports it.
        QTest::newRow("missing file") << QStringLiteral("/nicht/da/skarb.fdb") << 1;
        // The connection cannot even be made: no message.
        QTest::newRow("path this platform cannot reach") << QStringLiteral("\\\\server\\skarb.fdb") << 0;
    }

    void unreachableDatabaseReturnsAtOnce()
    {
        QFETCH(QString, path);
        QFETCH(int, reports);
        ui::MessageScript messages;
        Seen seen;
        QCOMPARE(show(path, QStringLiteral("0001"), seen, closeIt), 2);
        QCOMPARE(messages.messages().size(), reports);
        QCOMPARE(m_data.reportCount(), reports);
    }

    void failedQueryLeavesTheDialogOpen()
    {
        ui::MessageScript messages;
        Seen seen;
        // A database without the statistics procedure.
        QCOMPARE(show(m_collection.emptyDatabasePath(), QStringLiteral("0001"), seen, closeIt), 2);
        QVERIFY(seen.visibleAfterReading);
        QCOMPARE(messages.messages().size(), 1);
        QCOMPARE(m_data.reportCount(), 1);
        QCOMPARE(seen.owner, QStringLiteral("0001"));
        for (const QString &text : seen.figures)
            QCOMPARE(text, dlg::TStatPreviewForm::DesignText());
    }

    void labelsReadBeforeAFailureKeepTheirFigures()
    {
        // A procedure of an older database: without the number of issues present.
        const QString path = m_collection.emptyDatabasePath();
        fb::Attachment db = fb::Attachment::attach(testsupport::embeddedParams(path));
        testsupport::exec(db, QStringLiteral(
            "CREATE PROCEDURE SKARBSTATISTIK (AOWNER CHAR(4)) RETURNS (GESAMTWERT NUMERIC(15, 2), "
            "PREISEINKAUF NUMERIC(15, 2), COUNTHEFTE INTEGER) AS BEGIN GESAMTWERT = 1.5; PREISEINKAUF = 2; "
            "COUNTHEFTE = 99; SUSPEND; END"));
        db.detach();
        ui::MessageScript messages;
        Seen seen;
        show(path, QStringLiteral("0001"), seen, closeIt);
        QVERIFY(seen.visibleAfterReading);
        QCOMPARE(messages.messages().size(), 1);
        QVERIFY2(messages.texts().at(0).contains(QStringLiteral("COUNTHEFTEVORHANDEN")), qPrintable(messages.texts().at(0)));
        QCOMPARE(seen.figures.value(QStringLiteral("LBLGesamtWert")), QStringLiteral("1,50 €"));
        QCOMPARE(seen.figures.value(QStringLiteral("LBLEinkaufsPreis")), QStringLiteral("2,00 €"));
        QCOMPARE(seen.figures.value(QStringLiteral("LBLAnzHefte")), dlg::TStatPreviewForm::DesignText());
        QCOMPARE(seen.figures.value(QStringLiteral("LblEinkaufspreisZubehoer")), dlg::TStatPreviewForm::DesignText());
    }
};

QTEST_MAIN(TestStatPreview)
#include "tst_StatPreview.moc"
