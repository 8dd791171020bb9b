#include "platform/data/MemDataSet.h"
#include "platform/widgets/ApplicationObject.h"
#include "tests/support/RecordingExceptionHandler.h"
#include "views/report/PrintOptions.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include "platform/widgets/ImageButton.h"
#include <QtTest>

namespace {

// Six issues NR 1..6; the filter text, and whether it is on.
std::unique_ptr<data::MemDataSet> issues(const QString& filter = {}, bool filtered = false)
{
    auto ds = std::make_unique<data::MemDataSet>();
    ds->setObjectName(QStringLiteral("TblHefte"));
    ds->addFieldDef(QStringLiteral("NR"), data::FieldType::Integer).setRequired(true);
    ds->addFieldDef(QStringLiteral("TITEL"), data::FieldType::String, 20);
    QList<QVariantList> rows;
    for (int i = 1; i <= 6; ++i)
        rows.append({i, QStringLiteral("Heft %1").arg(i)});
    ds->setRows(rows);
    ds->setFilter(filter);
    ds->setFiltered(filtered);
    ds->open();
    return ds;
}

// Answers the next modal dialog with its OK or its cancel button.
void answerDialog(bool accept, bool* seen = nullptr)
{
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<TFrmPrintOpt*>(QApplication::activeModalWidget());
        if (!dialog)
            return answerDialog(accept, seen);
        if (seen)
            *seen = true;
        (accept ? dialog->fcImageBtnOK : dialog->fcImageBtnCancel)->click();
    });
}

} // namespace

// The print-options dialog: the filter switched over on show, the record
// count, the buttons, the caption, and the answer.
class TestPrintOptions : public QObject {
    Q_OBJECT

private slots:
    void filterSwitchedOverOnShow_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<bool>("filteredAfter");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("notices");
        QTest::newRow("no filter") << "" << false << false << "6" << 0;
        QTest::newRow("filter off becomes on") << "NR > 2" << false << true << "4" << 1;
        QTest::newRow("filter on becomes off") << "NR > 2" << true << false << "6" << 1;
    }
    void filterSwitchedOverOnShow()
    {
        QFETCH(QString, filter);
        QFETCH(bool, filtered);
        QFETCH(bool, filteredAfter);
        QFETCH(QString, count);
        QFETCH(int, notices);
        auto ds = issues(filter, filtered);
        QSignalSpy toggled(&PrintOptionsEvents::instance(), &PrintOptionsEvents::filterToggled);
        TFrmPrintOpt dialog(ds.get());
        dialog.show();
        QCOMPARE(ds->isFiltered(), filteredAfter);
        QCOMPARE(dialog.PanelMenge->text(), count);
        QCOMPARE(dialog.fcImageBtnFilterOnOFF->isEnabled(), !filter.isEmpty());
        QCOMPARE(dialog.fcImageBtnFilterOnOFF->isChecked(), filteredAfter);
        QCOMPARE(toggled.size(), notices);
        if (notices) {
            QCOMPARE(toggled.at(0).at(0).value<data::DataSet*>(), ds.get());
            QCOMPARE(toggled.at(0).at(1).toBool(), filteredAfter);
        }
        // Showing again does not switch it once more.
        dialog.hide();
        dialog.show();
        QCOMPARE(ds->isFiltered(), filteredAfter);
    }

    void buttonSwitchesTheFilter()
    {
        auto ds = issues(QStringLiteral("NR < 3"));
        TFrmPrintOpt dialog(ds.get());
        dialog.show();
        QCOMPARE(dialog.PanelMenge->text(), QStringLiteral("2"));
        QSignalSpy toggled(&PrintOptionsEvents::instance(), &PrintOptionsEvents::filterToggled);
        dialog.fcImageBtnFilterOnOFF->click();
        QVERIFY(!ds->isFiltered());
        QVERIFY(!dialog.fcImageBtnFilterOnOFF->isChecked());
        QCOMPARE(dialog.PanelMenge->text(), QStringLiteral("6"));
        QCOMPARE(toggled.size(), 1);
        QCOMPARE(toggled.at(0).at(1).toBool(), false);
        dialog.fcImageBtnFilterOnOFF->click();
        QCOMPARE(dialog.PanelMenge->text(), QStringLiteral("2"));
        QVERIFY(dialog.fcImageBtnFilterOnOFF->isChecked());
    }

    void editingTheFilterShowsTheNewCount()
    {
        auto ds = issues();
        TFrmPrintOpt dialog(ds.get());
        dialog.show();
        const auto connection = connect(&PrintOptionsEvents::instance(), &PrintOptionsEvents::filterEditRequested, this,
                                        [&](data::DataSet* target) {
                                            target->setFilter(QStringLiteral("NR > 4"));
                                            target->setFiltered(true);
                                        });
        dialog.BtnFilterEdit->click();
        disconnect(connection);
        QCOMPARE(dialog.PanelMenge->text(), QStringLiteral("2"));
        QVERIFY(dialog.fcImageBtnFilterOnOFF->isEnabled());
        QVERIFY(dialog.fcImageBtnFilterOnOFF->isChecked());
    }

    void captionNamesTheTable()
    {
        auto ds = issues();
        TFrmPrintOpt plain(ds.get());
        QCOMPARE(plain.fcLabelInfo->text(), QStringLiteral("Druckoptionen"));
        QVERIFY(plain.fcImageBtnPrinterSetup->isEnabled());
        QCOMPARE(plain.windowTitle(), QStringLiteral("Druckoptionen"));
        TFrmPrintOpt normal(ds.get());
        normal.setCaption(QStringLiteral("Normaldruck"));
        QCOMPARE(normal.fcLabelInfo->text(), QStringLiteral("Normaldruck-[TblHefte]"));
        QVERIFY(!normal.fcImageBtnPrinterSetup->isEnabled());
        QCOMPARE(normal.fcImageBtnOK->toolTip(), QStringLiteral("Akzeptieren"));
        QCOMPARE(normal.fcImageBtnCancel->toolTip(), QStringLiteral("Dialog abbrechen"));
        QCOMPARE(normal.BtnFilterEdit->toolTip(), QStringLiteral("Filter bearbeiten"));
        QCOMPARE(normal.fcImageBtnFilterOnOFF->toolTip(), QStringLiteral("Filter an/aus"));
        QCOMPARE(normal.fcImageBtnPrinterSetup->toolTip(), QStringLiteral("Drucker einstellen"));
        QCOMPARE(normal.size(), QSize(415, 300));
    }

    void answers_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("Akzeptieren") << true;
        QTest::newRow("Dialog abbrechen") << false;
    }
    void answers()
    {
        QFETCH(bool, accept);
        auto ds = issues();
        answerDialog(accept);
        QCOMPARE(ShowPrintOptions(ds.get(), QString()), accept);
    }

    void failedPostGivesFalse()
    {
        ui::ApplicationObject app(QStringLiteral("Test"));
        testsupport::RecordingExceptionHandler handler;
        app.installExceptionHandler(&handler);
        auto ds = issues();
        ds->edit();
        ds->fieldByName(QStringLiteral("NR")).clear();
        bool shown = false;
        answerDialog(true, &shown);
        QVERIFY(!ShowPrintOptions(ds.get(), QString()));
        QCOMPARE(handler.messages.size(), 1);
        QCoreApplication::processEvents();
        QVERIFY(!shown);
        QVERIFY(ds->isEditing());
        app.removeExceptionHandler(&handler);
    }
};

QTEST_MAIN(TestPrintOptions)
#include "tst_printoptions.moc"
