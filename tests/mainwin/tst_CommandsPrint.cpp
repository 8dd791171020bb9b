// The print commands: the detail reports and the cover gallery on an
// embedded collection, with the window and the print options answered by
// the test and the previews captured instead of shown.
#include "CommandsFixture.h"

#include "mainwin/commands/PrintCommands.h"
#include "mainwin/pages/PageIndex.h"

#include "platform/report/Preview.h"
#include "views/reports/Kuenstlerdruck.h"
#include "views/reports/PrintHefte.h"
#include "views/reports/PrintHelden.h"
#include "views/reports/PrintZubehoer.h"
#include "views/reports/PrnGeschichten.h"
#include "views/reports/SerienDruck.h"

#include <QTest>

#include <stdexcept>

using Detail = TPrintCommands::Detail;
Q_DECLARE_METATYPE(Detail)

namespace {

// The unit variable through which a detail report is held while it is shown.
report::Report *shownReport(Detail detail)
{
    switch (detail) {
    case Detail::Serien: return SerienDruck;
    case Detail::Hefte: return PRINTHEFTE;
    case Detail::Geschichten: return PrnGeschichten;
    case Detail::Kuenstler: return Kuenstlerdruck;
    case Detail::Helden: return PrintHelden;
    case Detail::Zubehoer: return PrintZubehoer;
    }
    return nullptr;
}

// A session whose pages make the data module's tables the navigator's master.
struct PrintSession : CommandsSession
{
    PrintSession()
    {
        host.pageSource = [this](Page page) { return pageSource(dm(), page); };
        start();
        db().insertSeries(QStringLiteral("0001"), QStringLiteral("Asterix"), DataModuleFixture::date(1968, 1, 1));
        db().insertIssue(QStringLiteral("0001"), QStringLiteral("Asterix"), DataModuleFixture::date(1968, 1, 1), 1);
        dm().RefreshAllDataSets();
    }
};

} // namespace

class TestCommandsPrint : public QObject
{
    Q_OBJECT

private slots:
    void detailReports_data()
    {
        QTest::addColumn<Detail>("detail");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Serien") << Detail::Serien << 0 << "SERIEN" << "Normaldruck";
        QTest::newRow("Hefte") << Detail::Hefte << 1 << "HEFTE" << "";
        QTest::newRow("Geschichten") << Detail::Geschichten << 2 << "GESCHICHTEN" << "";
        QTest::newRow("Kuenstler") << Detail::Kuenstler << 3 << "KUENSTLER" << "";
        QTest::newRow("Helden") << Detail::Helden << 5 << "HELDEN" << "";
        QTest::newRow("Zubehoer") << Detail::Zubehoer << 4 << "ZUBEHOER" << "";
    }
    // The page first, the print options with the report's title, the preview
    // with the page table's controls held, then all back and a repaint.
    void detailReports()
    {
        QFETCH(Detail, detail);
        QFETCH(int, page);
        QFETCH(QString, table);
        QFETCH(QString, caption);
        PrintSession s;
        data::DataSet *pageTable = pageSource(s.dm(), Page(page))->dataSet();
        report::PreviewCapture capture;
        bool held = false;
        bool shown = false;
        capture.whileShown = [&](const report::Document &) {
            held = pageTable->controlsDisabled();
            shown = shownReport(detail) != nullptr;
        };
        TPrintCommands(s.context()).PrintDetail(detail);
        QCOMPARE(s.host.calls, (QStringList{QStringLiteral("GotoPage %1").arg(page), QStringLiteral("RepaintChildControls")}));
        QCOMPARE(s.windows.calls, QStringList{QStringLiteral("ShowPrintOptions %1 [%2]").arg(table, caption)});
        QCOMPARE(capture.documents().size(), 1);
        QCOMPARE(capture.modalFlags(), QList<bool>{true});
        QVERIFY(held);
        QVERIFY(shown);
        QVERIFY(!pageTable->controlsDisabled());
        QCOMPARE(shownReport(detail), nullptr);
        QVERIFY(s.errors.messages.isEmpty());
    }

    // Cancelled print options or a page that cannot be changed: no report.
    void noReportWithoutPrintOptions_data()
    {
        QTest::addColumn<bool>("pageChanges");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("optionsShown");
        QTest::newRow("options cancelled") << true << false << 1;
        QTest::newRow("page kept") << false << true << 0;
    }
    void noReportWithoutPrintOptions()
    {
        QFETCH(bool, pageChanges);
        QFETCH(bool, accepted);
        QFETCH(int, optionsShown);
        PrintSession s;
        s.host.pageChanges = pageChanges;
        s.windows.printOptionsAnswer = accepted;
        report::PreviewCapture capture;
        TPrintCommands commands(s.context());
        commands.PrintDetail(Detail::Hefte);
        commands.PrintCoverGallery();
        QCOMPARE(s.windows.calls.size(), 2 * optionsShown);
        QVERIFY(capture.documents().isEmpty());
        QCOMPARE(s.host.calls, (QStringList{QStringLiteral("GotoPage 1"), QStringLiteral("GotoPage 1")}));
        QVERIFY(!s.dm().TblHefte->controlsDisabled());
    }

    // An error of the preview reaches the caller after the report was freed
    // and the controls were given back.
    void failedPreviewGivesTheControlsBack()
    {
        PrintSession s;
        report::PreviewCapture capture;
        capture.whileShown = [](const report::Document &) { throw std::runtime_error("Drucker weg"); };
        QString error;
        try {
            TPrintCommands(s.context()).PrintDetail(Detail::Kuenstler);
        } catch (const std::runtime_error &e) {
            error = QString::fromUtf8(e.what());
        }
        QCOMPARE(error, QStringLiteral("Drucker weg"));
        QVERIFY(!s.dm().TblKuenstler->controlsDisabled());
        QCOMPARE(Kuenstlerdruck, nullptr);
        QCOMPARE(s.host.count(QStringLiteral("RepaintChildControls")), 0);
    }

    void coverGallery()
    {
        PrintSession s;
        s.host.page = Page::Kuenstler;
        report::PreviewCapture capture;
        bool held = false;
        capture.whileShown = [&](const report::Document &) { held = s.dm().TblHefte->controlsDisabled(); };
        TPrintCommands(s.context()).PrintCoverGallery();
        QCOMPARE(s.host.calls, (QStringList{QStringLiteral("GotoPage 1"), QStringLiteral("RepaintChildControls")}));
        QCOMPARE(s.windows.calls, QStringList{QStringLiteral("ShowPrintOptions HEFTE [Drucke Bilder]")});
        QCOMPARE(capture.documents().size(), 1);
        QVERIFY(held);
        QVERIFY(!s.dm().TblHefte->controlsDisabled());
    }

    void listPrintsGoThroughThePage()
    {
        PrintSession s;
        TPrintCommands(s.context()).PrintList(Page::Zubehoer);
        QCOMPARE(s.host.calls, QStringList{QStringLiteral("PrintPageList 4")});
    }
};

QTEST_MAIN(TestCommandsPrint)
#include "tst_CommandsPrint.moc"
