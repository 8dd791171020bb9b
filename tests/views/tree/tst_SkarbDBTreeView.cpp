// The tree view on a collection database: the levels read as their nodes
// open, what the selection moves and shows, the search, the keys, the jump
// in and out of the main window's tables with the not-found message, the
// prints with their datasets (record values as parameters), the popup
// menu's rules, the pictures' right press and the help text.
#include "tests/core/datamodule/DataModuleFixture.h"

#include "platform/data/CachedDataSet.h"
#include "platform/data/Query.h"
#include "platform/widgets/dbcontrols/DBLabel.h"
#include "platform/widgets/dbcontrols/IncrementalSearchEdit.h"
#include "platform/report/Preview.h"
#include "tests/support/RecordingExceptionHandler.h"
#include "tests/views/reports/ReportTestSupport.h"
#include "views/picture/DBMImage.h"
#include "views/tree/SkarbDBTreeView.h"
#include "views/tree/SkarbTreeControl.h"
#include "views/tree/SkarbTreeModel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QtTest>

using treeview::Level;

namespace {

const QDateTime kVon = DataModuleFixture::date(1980, 1, 1);

// Keeps what each print was given instead of showing it.
class RecordingReports : public TreeReports
{
public:
    struct Print {
        Kind kind;
        int rows = 0;
        QStringList fields;
        QStringList titles; // TITEL or SERIENTITEL of each row
    };
    QList<Print> prints;
    int windowPrints = 0;

    void preview(Kind kind, QObject *, data::DataSet &rows) override
    {
        Print print{kind};
        print.fields = rows.fieldNames();
        const QString titleField = rows.findField(QStringLiteral("TITEL")) ? QStringLiteral("TITEL") : QStringLiteral("SERIENTITEL");
        rows.first();
        while (!rows.eof()) {
            ++print.rows;
            if (rows.findField(titleField))
                print.titles.append(rows.fieldByName(titleField).asString());
            rows.next();
        }
        prints.append(print);
    }
    void printWindow(QWidget *) override { ++windowPrints; }
};

} // namespace

class TestSkarbDBTreeView : public QObject
{
    Q_OBJECT

    DataModuleSession m_session;
    testsupport::RecordingExceptionHandler m_errors;
    RecordingReports m_reports;

    // Akim: issues 1 (owned, read, 2 stories), 2 (owned, unread, no stories), 3 (neither, 1 story);
    // "Bessy's Abenteuer": one issue with one story; Zorro: no issues.
    void fillCollection()
    {
        DataModuleFixture &db = m_session.db();
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Akim"), kVon, QStringLiteral("Lehning"));
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Bessy's Abenteuer"), kVon, QStringLiteral("Bastei"));
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Zorro"), kVon, QStringLiteral("Kauka"));
        for (int number = 1; number <= 3; ++number)
            db.insertIssue(QStringLiteral("0001"), QStringLiteral("Akim"), kVon, number, QStringLiteral("Standard"),
                           QStringLiteral("Lehning"), QStringLiteral(" "), number == 1 ? 2 : number == 2 ? 0 : 1);
        db.insertIssue(QStringLiteral("0001"), QStringLiteral("Bessy's Abenteuer"), kVon, 1, QStringLiteral("Standard"),
                       QStringLiteral("Bastei"), QStringLiteral(" "), 1);
        db.insertStory(QStringLiteral("0001"), QStringLiteral("Akim"), kVon, 1, 1, QStringLiteral("Standard"), QStringLiteral("Lehning"));
        db.insertStory(QStringLiteral("0001"), QStringLiteral("Akim"), kVon, 1, 2, QStringLiteral("Standard"), QStringLiteral("Lehning"));
        db.insertStory(QStringLiteral("0001"), QStringLiteral("Akim"), kVon, 3, 1, QStringLiteral("Standard"), QStringLiteral("Lehning"));
        db.insertStory(QStringLiteral("0001"), QStringLiteral("Bessy's Abenteuer"), kVon, 1, 1, QStringLiteral("Standard"),
                       QStringLiteral("Bastei"));
        db.exec(QStringLiteral("UPDATE HEFTE SET HEFTVORHANDEN = 1, HEFTGELESEN = 1, HEFTTITEL = 'Der Anfang' WHERE HEFTNR = 1"));
        db.exec(QStringLiteral("UPDATE HEFTE SET HEFTVORHANDEN = 1, HEFTGELESEN = 0, HEFTTITEL = 'Die Falle' WHERE HEFTNR = 2"));
        db.exec(QStringLiteral("UPDATE HEFTE SET HEFTVORHANDEN = 0, HEFTGELESEN = 0, HEFTTITEL = 'Das Ende' WHERE HEFTNR = 3"));
        db.exec(QStringLiteral("UPDATE SERIEN SET ANZAHLHEFTE = (SELECT COUNT(*) FROM HEFTE WHERE SERIENTITEL = SERIEN.TITEL)"));
        db.exec(QStringLiteral("UPDATE SERIEN SET ANZAHLHEFTE = NULL WHERE TITEL = 'Zorro'"));
    }

    std::unique_ptr<TFrmSkarbDBTreeView> view()
    {
        return std::make_unique<TFrmSkarbDBTreeView>(nullptr, m_session.dm().SkarbSQLConnection);
    }

    static QModelIndex child(SkarbTreeModel &model, const QModelIndex &parent, int row)
    {
        model.readChildren(parent);
        return model.index(row, 0, parent);
    }

private slots:
    void init()
    {
        m_session.begin();
        fillCollection();
        m_session.startModule();
        ui::ApplicationObject::current()->installExceptionHandler(&m_errors);
        m_errors.messages.clear();
        m_reports.prints.clear();
        m_reports.windowPrints = 0;
        SetTreeReports(&m_reports);
    }
    void cleanup()
    {
        SetTreeReports(nullptr);
        TFrmSkarbDBTreeView::setHelpHandler({});
        m_session.end();
    }

    void levelsAreReadWhenTheirNodesOpen()
    {
        auto form = view();
        SkarbTreeModel &model = *form->treeModel;
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(form->seriesCount(), 3);
        QCOMPARE(form->RxLabelAnzRecs->text(), QStringLiteral("3"));
        QCOMPARE(model.levelReads(), 0);
        const QModelIndex akim = model.seriesIndex(0);
        QVERIFY(model.hasChildren(akim));
        QCOMPARE(model.rowCount(akim), 0);
        QVERIFY(model.canFetchMore(akim));
        form->fcDBTreeViewSkarb->expand(akim);
        QCOMPARE(model.levelReads(), 1);
        QCOMPARE(model.rowCount(akim), 3);
        QVERIFY(!model.canFetchMore(akim));
        const QModelIndex first = model.index(0, 0, akim);
        QCOMPARE(model.rowCount(first), 0);
        form->fcDBTreeViewSkarb->expand(first);
        QCOMPARE(model.levelReads(), 2);
        QCOMPARE(model.rowCount(first), 2);
        QCOMPARE(model.data(model.index(1, 0, first), SkarbTreeModel::LevelRole).toInt(), int(Level::Story));
        // A series without issues opens nothing and reads nothing.
        const QModelIndex zorro = model.seriesIndex(2);
        QVERIFY(!model.hasChildren(zorro));
        QCOMPARE(model.data(zorro, SkarbTreeModel::StateImageRole).toInt(), 1);
        QCOMPARE(model.data(akim, SkarbTreeModel::StateImageRole).toInt(), 0);
        QVERIFY(!model.canFetchMore(zorro));
        QCOMPARE(model.levelReads(), 2);
        QVERIFY(m_errors.messages.isEmpty());
    }

    void issueNodesShowTheirState()
    {
        auto form = view();
        SkarbTreeModel &model = *form->treeModel;
        const QModelIndex akim = model.seriesIndex(0);
        const QList<int> images = {model.data(child(model, akim, 0), SkarbTreeModel::StateImageRole).toInt(),
                                   model.data(child(model, akim, 1), SkarbTreeModel::StateImageRole).toInt(),
                                   model.data(child(model, akim, 2), SkarbTreeModel::StateImageRole).toInt()};
        QCOMPARE(images, QList<int>({2, 3, 5}));
        // The issue without stories: light blue, nothing to open, "0" in its second column.
        const QModelIndex empty = child(model, akim, 1);
        QCOMPARE(model.data(empty, Qt::ForegroundRole).value<QColor>(), QColor(166, 202, 240));
        QVERIFY(!model.hasChildren(empty));
        QCOMPARE(model.columns(empty).at(1).text, QStringLiteral("0"));
        QCOMPARE(model.columns(empty).at(3).text, QStringLiteral("Die Falle"));
        QCOMPARE(model.data(child(model, akim, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
        QCOMPARE(model.columns(akim).at(1).text, QStringLiteral("(leer)"));
    }

    void selectionMovesTheLevelsDataSets()
    {
        m_session.db().exec(QStringLiteral("UPDATE HEFTE SET COVERPREIS = 2.50021 WHERE HEFTNR = 3"));
        auto form = view();
        SkarbTreeModel &model = *form->treeModel;
        const QModelIndex akim = model.seriesIndex(0);
        const QModelIndex third = child(model, akim, 2);
        form->fcDBTreeViewSkarb->setCurrentIndex(third);
        QCOMPARE(form->activeLevel(), Level::Issue);
        QCOMPARE(form->TblHefte->fieldByName(QStringLiteral("HEFTNR")).asInteger(), 3);
        QCOMPARE(form->RxLabelAnzRecs->text(), QStringLiteral("3"));
        QCOMPARE(form->LblZSTValue0->text(), QStringLiteral("13,00 €"));
        QCOMPARE(form->LblZSTValue1->text(), QStringLiteral("10,00 €"));
        QCOMPARE(form->LBLZSTValue2->text(), QStringLiteral("6,00 €"));
        QCOMPARE(form->LBLZSTValue3->text(), QStringLiteral("2,00 €"));
        QCOMPARE(form->DBTextCoverpreis->text(), QStringLiteral("2,50 €"));
        QCOMPARE(form->wwIncrementalSearchDS->searchField(), QStringLiteral("Hefttitel"));
        QCOMPARE(form->wwIncrementalSearchDS->toolTip(), QStringLiteral("Suche Hefttitel"));
        QCOMPARE(form->TblGeschichten->recordCount(), 1);

        form->fcDBTreeViewSkarb->setCurrentIndex(child(model, child(model, akim, 0), 1));
        QCOMPARE(form->activeLevel(), Level::Story);
        QCOMPARE(form->TblGeschichten->fieldByName(QStringLiteral("GESCHICHTENNR")).asInteger(), 2);
        QCOMPARE(form->RxLabelAnzRecs->text(), QStringLiteral("2"));

        form->fcDBTreeViewSkarb->setCurrentIndex(model.seriesIndex(1));
        QCOMPARE(form->TblSerien->fieldByName(QStringLiteral("TITEL")).asString(), QStringLiteral("Bessy's Abenteuer"));
        QCOMPARE(form->TblHefte->recordCount(), 1);
        QCOMPARE(form->RxLabelAnzRecs->text(), QStringLiteral("3"));
        QCOMPARE(form->wwIncrementalSearchDS->toolTip(), QStringLiteral("Suche Serientitel"));
        QCOMPARE(form->RxLabelOwner->text(), QStringLiteral("0001"));
        QCOMPARE(form->RxLabelDBStatus->text(), QStringLiteral("ansehen"));
    }

    void incrementalSearchSelectsTheNode()
    {
        auto form = view();
        form->wwIncrementalSearchDS->setText(QStringLiteral("zor"));
        QVERIFY(form->wwIncrementalSearchDS->performSearch());
        QCOMPARE(form->fcDBTreeViewSkarb->currentIndex(), form->treeModel->seriesIndex(2));
        // On an issue node it searches the issue titles of the series.
        form->fcDBTreeViewSkarb->setCurrentIndex(child(*form->treeModel, form->treeModel->seriesIndex(0), 0));
        QCOMPARE(form->wwIncrementalSearchDS->text(), QString());
        form->wwIncrementalSearchDS->setText(QStringLiteral("das e"));
        QVERIFY(form->wwIncrementalSearchDS->performSearch());
        QCOMPARE(form->TblHefte->fieldByName(QStringLiteral("HEFTNR")).asInteger(), 3);
        QCOMPARE(form->fcDBTreeViewSkarb->currentIndex(), form->treeModel->index(2, 0, form->treeModel->seriesIndex(0)));
    }

    void keysStayWithinALevel()
    {
        auto form = view();
        SkarbTreeModel &model = *form->treeModel;
        const QModelIndex akim = model.seriesIndex(0);
        form->fcDBTreeViewSkarb->expand(akim);
        form->fcDBTreeViewSkarb->setCurrentIndex(model.index(2, 0, akim));
        QTest::keyClick(form->fcDBTreeViewSkarb, Qt::Key_Down);
        QCOMPARE(form->fcDBTreeViewSkarb->currentIndex(), model.index(2, 0, akim));
        QTest::keyClick(form->fcDBTreeViewSkarb, Qt::Key_Up);
        QCOMPARE(form->fcDBTreeViewSkarb->currentIndex(), model.index(1, 0, akim));
        QTest::keyClick(form->fcDBTreeViewSkarb, Qt::Key_Home);
        QCOMPARE(form->fcDBTreeViewSkarb->currentIndex(), model.index(0, 0, akim));
        form->fcDBTreeViewSkarb->setCurrentIndex(akim);
        QTest::keyClick(form->fcDBTreeViewSkarb, Qt::Key_Down);
        QCOMPARE(form->fcDBTreeViewSkarb->currentIndex(), model.seriesIndex(1));
    }

    void jumpInAndOut_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("series") << 0;
        QTest::newRow("issue") << 1;
        QTest::newRow("story") << 2;
    }
    void jumpInAndOut()
    {
        QFETCH(int, level);
        TDMSkarb &dm = m_session.dm();
        // The main window stands on Akim's third issue and its story.
        QVERIFY(dm.TblSerien->locate(QStringLiteral("TITEL"), QVariant(QStringLiteral("Akim"))));
        QVERIFY(dm.TblHefte->locate(QStringLiteral("SERIENTITEL;HEFTNR"), QVariantList{QStringLiteral("Akim"), 3}));
        QVERIFY(dm.TblGeschichten->locate(QStringLiteral("SERIENTITEL;HEFTNUMMER"), QVariantList{QStringLiteral("Akim"), 3}));
        int shownLevel = -1;
        QString shown;
        QTimer::singleShot(0, [&] {
            auto *form = qobject_cast<TFrmSkarbDBTreeView *>(QApplication::activeModalWidget());
            QVERIFY(form);
            shownLevel = int(form->activeLevel());
            shown = form->fcDBTreeViewSkarb->currentIndex().data().toString();
            form->fcImageBtnCloseClick();
        });
        int inOut = level;
        ShowSkarbDBTreeView(nullptr, inOut);
        QCOMPARE(inOut, -1);
        QCOMPARE(shownLevel, level);
        QVERIFY2(shown.startsWith(QStringList({"Akim", "3", "1"}).at(level)), qPrintable(shown));

        // Now the other way: the user picks Bessy's issue (or its series, or its story) and jumps.
        QTimer::singleShot(0, [&] {
            auto *form = qobject_cast<TFrmSkarbDBTreeView *>(QApplication::activeModalWidget());
            QVERIFY(form);
            SkarbTreeModel &model = *form->treeModel;
            QModelIndex node = model.seriesIndex(1);
            if (level >= 1)
                node = child(model, node, 0);
            if (level == 2)
                node = child(model, node, 0);
            form->fcDBTreeViewSkarb->setCurrentIndex(node);
            form->fcDBTreeViewSkarbDblClick();
        });
        inOut = 5;
        ShowSkarbDBTreeView(nullptr, inOut);
        QCOMPARE(inOut, level);
        QCOMPARE(dm.TblSerien->fieldByName(QStringLiteral("TITEL")).asString(),
                 level == 0 ? QStringLiteral("Bessy's Abenteuer") : QStringLiteral("Akim"));
        if (level == 1)
            QCOMPARE(dm.TblHefte->fieldByName(QStringLiteral("SERIENTITEL")).asString(), QStringLiteral("Bessy's Abenteuer"));
        if (level == 2)
            QCOMPARE(dm.TblGeschichten->fieldByName(QStringLiteral("SERIENTITEL")).asString(),
                     QStringLiteral("Bessy's Abenteuer"));
        QVERIFY(m_errors.messages.isEmpty());
    }

    // The jump finds the record by its whole key as it stands: "akim" is not "Akim".
    void jumpGoesByTheWholeKey()
    {
        TDMSkarb &dm = m_session.dm();
        m_session.db().insertSeries(QStringLiteral("0001"), QStringLiteral("akim"), kVon, QStringLiteral("Lehning"));
        dm.TblSerien->refresh();
        auto form = view();
        SkarbTreeModel &model = *form->treeModel;
        QModelIndex lower;
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.seriesIndex(row).data().toString().startsWith(QStringLiteral("akim")))
                lower = model.seriesIndex(row);
        QVERIFY(lower.isValid());
        form->fcDBTreeViewSkarb->setCurrentIndex(lower);
        form->fcImageBtnMaxSearchClick();
        QCOMPARE(form->jumpLevel(), 0);
        QCOMPARE(dm.TblSerien->fieldByName(QStringLiteral("TITEL")).asString(), QStringLiteral("akim"));
        QVERIFY(m_errors.messages.isEmpty());
    }

    void jumpToAFilteredRecordIsRefusedOnTwoLines()
    {
        TDMSkarb &dm = m_session.dm();
        dm.TblGeschichten->setFilter(QStringLiteral("SERIENTITEL = 'Akim'"));
        dm.TblGeschichten->setFiltered(true);
        auto form = view();
        SkarbTreeModel &model = *form->treeModel;
        form->fcDBTreeViewSkarb->setCurrentIndex(child(model, child(model, model.seriesIndex(1), 0), 0));
        form->fcImageBtnMaxSearchClick();
        QCOMPARE(m_session.messages().texts(), QStringList({QStringLiteral("Datensatz nicht gefunden\rFilter aktiv??")}));
        QCOMPARE(form->jumpLevel(), -1);
        QVERIFY(form->TblSerien->isActive());
    }

    void printsTakeRecordValuesAsParameters()
    {
        auto form = view();
        SkarbTreeModel &model = *form->treeModel;
        const QModelIndex bessy = model.seriesIndex(1);
        form->fcDBTreeViewSkarb->setCurrentIndex(bessy);
        form->PrintBtnClick();
        QCOMPARE(m_reports.prints.size(), 1);
        QCOMPARE(m_reports.prints[0].kind, TreeReports::Kind::Series);
        QCOMPARE(m_reports.prints[0].titles, QStringList({"Bessy's Abenteuer"}));
        // The report gets the columns the tree leaves out.
        QVERIFY(m_reports.prints[0].fields.contains(QStringLiteral("BESONDERHEITEN")));
        QVERIFY(m_reports.prints[0].fields.contains(QStringLiteral("BILD")));

        form->CovergalerieClick();
        QCOMPARE(m_reports.prints[1].kind, TreeReports::Kind::Gallery);
        QCOMPARE(m_reports.prints[1].rows, 1);
        QCOMPARE(m_reports.prints[1].fields, QStringList({"ERSCHEINUNGSDATUM", "NRBEZ", "BILD"}));

        form->AllHefteClick();
        QCOMPARE(m_reports.prints[2].kind, TreeReports::Kind::Issues);
        QCOMPARE(m_reports.prints[2].titles, QStringList({"Bessy's Abenteuer"}));

        form->fcDBTreeViewSkarb->setCurrentIndex(child(model, model.seriesIndex(0), 2));
        form->PrintBtnClick();
        QCOMPARE(m_reports.prints[3].kind, TreeReports::Kind::Issues);
        QCOMPARE(m_reports.prints[3].rows, 1);
        QVERIFY(m_reports.prints[3].fields.contains(QStringLiteral("BESONDERHEITEN")));
        form->AllHefteClick();
        QCOMPARE(m_reports.prints[4].rows, 3);
        form->AllGeschichtenClick();
        QCOMPARE(m_reports.prints[5].kind, TreeReports::Kind::Stories);
        QCOMPARE(m_reports.prints[5].rows, 1);

        // An issue without stories: nothing to print, and a message.
        form->fcDBTreeViewSkarb->setCurrentIndex(child(model, model.seriesIndex(0), 1));
        form->AllGeschichtenClick();
        QCOMPARE(m_reports.prints.size(), 6);
        QCOMPARE(m_session.messages().texts(), QStringList({QStringLiteral("Keine Daten zum gewählten Bereich vorhanden.")}));
        form->AnsichtdruckenClick();
        QCOMPARE(m_reports.windowPrints, 1);
        QVERIFY(m_errors.messages.isEmpty());
    }

    // The program's reports: the detail reports and the gallery, bound to the view's rows.
    void theProgramsReportsPrintTheChosenRows()
    {
        SetTreeReports(nullptr);
        report::PreviewCapture capture;
        auto form = view();
        SkarbTreeModel &model = *form->treeModel;
        form->fcDBTreeViewSkarb->setCurrentIndex(model.seriesIndex(1));
        form->PrintBtnClick();
        form->CovergalerieClick();
        form->fcDBTreeViewSkarb->setCurrentIndex(child(model, model.seriesIndex(1), 0));
        form->PrintBtnClick();
        form->fcDBTreeViewSkarb->setCurrentIndex(child(model, child(model, model.seriesIndex(0), 0), 1));
        form->PrintBtnClick();
        QCOMPARE(capture.documents().size(), 4);
        QVERIFY(reporttest::findText(*capture.documents()[0], QStringLiteral("Serien - Druck")));
        QVERIFY(reporttest::findText(*capture.documents()[0], QStringLiteral("Bessy's Abenteuer")));
        QVERIFY(reporttest::findText(*capture.documents()[1], QStringLiteral("Bilder ( Hefte )")));
        QVERIFY(reporttest::findText(*capture.documents()[2], QStringLiteral("Hefte - Druck")));
        QVERIFY(reporttest::findText(*capture.documents()[2], QStringLiteral("Bessy's Abenteuer")));
        // The story report lists every story of the issue.
        QVERIFY(reporttest::findText(*capture.documents()[3], QStringLiteral("Tabelle Geschichten")));
        QVERIFY(reporttest::findText(*capture.documents()[3], QStringLiteral("Geschichte 1")));
        QVERIFY(reporttest::findText(*capture.documents()[3], QStringLiteral("Geschichte 2")));
        for (bool modal : capture.modalFlags())
            QVERIFY(modal);
        QVERIFY2(m_errors.messages.isEmpty(), qPrintable(m_errors.messages.join(u'\n')));
    }

    void popupMenuFollowsTheNode()
    {
        auto form = view();
        SkarbTreeModel &model = *form->treeModel;
        QStringList items;
        for (QAction *action : form->TreePopupMenu->actions())
            items.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(items, QStringList({"Aktiver Datensatz", "Alle Hefte zur Serie", "Alle Geschichten zum Heft",
                                     "Covergalerie", "-", "Ansicht drucken", "Schließen"}));
        form->fcDBTreeViewSkarb->setCurrentIndex(model.seriesIndex(0));
        form->TreePopupMenuPopup();
        QVERIFY(!form->AlleGeschichten->isEnabled());
        QVERIFY(form->AlleHefte->isEnabled());
        form->fcDBTreeViewSkarb->setCurrentIndex(child(model, model.seriesIndex(0), 0));
        form->TreePopupMenuPopup();
        QVERIFY(form->AlleGeschichten->isEnabled());
        form->fcDBTreeViewSkarb->setCurrentIndex(child(model, model.seriesIndex(0), 1));
        form->TreePopupMenuPopup();
        QVERIFY(!form->AlleGeschichten->isEnabled());
        form->fcDBTreeViewSkarb->setCurrentIndex(model.seriesIndex(2));
        form->TreePopupMenuPopup();
        QVERIFY(!form->AlleHefte->isEnabled());
    }

    void rightPressOnAPictureChoosesItsLevel()
    {
        auto form = view();
        SkarbTreeModel &model = *form->treeModel;
        form->fcDBTreeViewSkarb->setCurrentIndex(child(model, child(model, model.seriesIndex(0), 0), 1));
        QTest::mousePress(form->TVDBMImageShow, Qt::RightButton);
        QCOMPARE(form->activeLevel(), Level::Issue);
        QCOMPARE(form->fcDBTreeViewSkarb->currentIndex(), model.index(0, 0, model.seriesIndex(0)));
        QTest::mousePress(form->TVDBMImageBildSerien, Qt::RightButton);
        QCOMPARE(form->fcDBTreeViewSkarb->currentIndex(), model.seriesIndex(0));
    }

    void enterOrEscapeCloses()
    {
        auto form = view();
        form->show();
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->jumpLevel(), -1);
        form->show();
        QTest::keyClick(form->wwIncrementalSearchDS, Qt::Key_Return);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Rejected));
    }

    void helpText()
    {
        auto form = view();
        form->fcImageBtnHelpClick();
        QCOMPARE(m_session.messages().texts().size(), 1);
        QVERIFY(m_session.messages().texts().front().startsWith(QStringLiteral("An dieser Stelle haben Sie die\r")));
        QString shown;
        TFrmSkarbDBTreeView::setHelpHandler([&](const QString &text) { shown = text; });
        form->fcImageBtnHelpClick();
        QCOMPARE(shown, treeview::helpText());
    }
};

QTEST_MAIN(TestSkarbDBTreeView)
#include "tst_SkarbDBTreeView.moc"
