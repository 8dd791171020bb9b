// The import tree view: the levels an import file allows, the node texts,
// the marking rules and the pruning of the file to what was marked.

#include "dialogs/exchange/FormCheckimportDlg.h"
#include "dialogs/exchange/FrmImpSkarbDBTreeView.h"
#include "dialogs/exchange/ImportTreeModel.h"
#include "dialogs/frame/LibraryRuntime.h"

#include "core/settings/ProgIni.h"

#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/widgets/MessageService.h"
#include "views/picture/DBMImage.h"

#include "DialogTestSupport.h"
#include "dlg_import_files.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

using dlg::ImportTreeModel;
using dlg::TFrmImpSkarbDBTreeView;

namespace {

// A node by its path: "series title", "title/issue number", "title/issue number/story number".
QModelIndex nodeAt(ImportTreeModel &model, const QString &path)
{
    const QStringList parts = path.split(u'/');
    QModelIndex node;
    for (int level = 0; level < parts.size(); ++level) {
        const QString column = level == 0 ? QStringLiteral("TITEL")
                               : level == 1 ? QStringLiteral("HEFTNR")
                                            : QStringLiteral("GESCHICHTENNR");
        const int rows = model.childCount(node);
        QModelIndex found;
        for (int row = 0; row < rows && !found.isValid(); ++row) {
            const QModelIndex child = model.index(row, 0, node);
            if (model.columnText(child, column) == parts[level])
                found = child;
        }
        if (!found.isValid())
            qFatal("no node %s", qPrintable(path));
        node = found;
    }
    return node;
}

// A small bitmap file of one colour, as a collection keeps its pictures.
QByteArray bitmap(Qt::GlobalColor colour)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

QString pathOf(const ImportTreeModel &model, const QModelIndex &node)
{
    const int level = model.level(node);
    const QString own = model.columnText(node, level == 0   ? QStringLiteral("TITEL")
                                               : level == 1 ? QStringLiteral("HEFTNR")
                                                            : QStringLiteral("GESCHICHTENNR"));
    return level == 0 ? own : pathOf(model, node.parent()) + u'/' + own;
}

// The paths of every marked node, read all the way down.
QStringList markedPaths(ImportTreeModel &model, const QModelIndex &below = {})
{
    QStringList paths;
    const int rows = model.childCount(below);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = model.index(row, 0, below);
        if (model.isMarked(child))
            paths.append(pathOf(model, child));
        paths += markedPaths(model, child);
    }
    return paths;
}

} // namespace

class TestImportTree : public QObject
{
    Q_OBJECT

private:
    dlgtest::DataFolder m_data;
    testsupport::TempFolder m_folder;
    QString m_importFile;

    // A fresh copy of the import file for a test that changes it.
    QString copyOfImportFile(const QString &name)
    {
        const QString copy = m_folder.path(name);
        QFile::remove(copy);
        if (!QFile::copy(m_importFile, copy))
            qFatal("cannot copy the import file");
        return copy;
    }

    QStringList rows(const QString &file, const QString &sql)
    {
        fb::Attachment db = dlgtest::attach(file);
        QStringList texts = exchangetest::column(db, sql);
        texts.sort();
        return texts;
    }

private slots:
    void initTestCase()
    {
        const QString partner = dlgtest::newCollection(m_folder, QStringLiteral("partner.fdb"));
        {
            fb::Attachment db = dlgtest::attach(partner);
            const QString fix = QStringLiteral("Fix und Foxi");
            dlgtest::addSerie(db, fix, 1);
            for (int nr = 1; nr <= 3; ++nr)
                dlgtest::addHeft(db, fix, nr, 1);
            dlgtest::addGeschichte(db, fix, 1, 1, 1);
            dlgtest::addGeschichte(db, fix, 1, 2, 1);
            dlgtest::addGeschichte(db, fix, 2, 1, 1);
            // Apostrophes in the key values.
            const QString rick = QStringLiteral("Rick's Welt");
            dlgtest::addSerie(db, rick, 1);
            dlgtest::addHeft(db, rick, 1, 1);
            dlgtest::addGeschichte(db, rick, 1, 1, 1);
            // An issue whose edition (a key field) is empty.
            const QString lupo = QStringLiteral("Lupo");
            dlgtest::addSerie(db, lupo, 1);
            dlgtest::insertRow(db, QStringLiteral("HEFTE"),
                               {{"OWNER", "0001"}, {"SERIENTITEL", lupo}, {"VERLAG", "Kauka"}, {"HEFTNR", 1},
                                {"ERSCHEINUNGSDATUM", exchangetest::kSerieStart}, {"KATALOGWERT", 2.0},
                                {"ZUSTAND", "100"}, {"SERIENUNTERTITEL", ""},
                                {"SERIENERSCHDATUM", exchangetest::kSerieStart}, {"EXPORT", 1}, {"SATZVERSION", 1}});
        }
        m_importFile = m_folder.path(QStringLiteral("changes.fdb"));
        QVERIFY(dlgtest::writeImportFile(partner, m_importFile));
        fb::Attachment file = dlgtest::attach(m_importFile);
        QCOMPARE(dlgtest::count(file, QStringLiteral("HEFTE"), QStringLiteral("WHERE AUSGABE IS NULL")), 1);
    }
    void init() { m_data.clearErrorLog(); }
    void cleanup()
    {
        dlgtest::cancelPendingModal();
        dlg::LibraryRuntime::release();
    }

    void levels_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<int>("levels");
        QTest::newRow("series, issues and stories") << QStringList() << 3;
        QTest::newRow("no stories table: two levels") << QStringList{"GESCHICHTEN"} << 2;
        QTest::newRow("no series table: nothing to show") << QStringList{"SERIEN"} << 0;
    }

    void levels()
    {
        QFETCH(QStringList, dropped);
        QFETCH(int, levels);
        const QString file = m_folder.path(QStringLiteral("levels.fdb"));
        QVERIFY(dlgtest::copyWithoutTables(m_importFile, file, dropped));
        int shownLevels = 0;
        bool issuesHaveChildren = false;
        dlgtest::whenModal([&](QDialog &dialog) {
            if (auto *view = qobject_cast<TFrmImpSkarbDBTreeView *>(&dialog)) {
                ImportTreeModel &model = *view->model();
                shownLevels = model.levelCount();
                const QModelIndex issue = nodeAt(model, QStringLiteral("Fix und Foxi/1"));
                issuesHaveChildren = model.hasChildren(issue);
            }
            dialog.reject();
        });
        ui::MessageScript messages;
        dlg::ShowImportTreeView(nullptr, file);
        QCOMPARE(shownLevels, levels);
        if (levels > 0)
            QCOMPARE(issuesHaveChildren, levels == 3);
        // A level that is not there is left out without a word.
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(m_data.reportCount(), 0);
    }

    void aTableGoneWhileTheViewIsOpenIsReported()
    {
        const QString file = copyOfImportFile(QStringLiteral("gone.fdb"));
        ui::MessageScript messages;
        TFrmImpSkarbDBTreeView view;
        QCOMPARE(view.Load(file), 3);
        ImportTreeModel &model = *view.model();
        const QModelIndex issue = nodeAt(model, QStringLiteral("Fix und Foxi/1"));
        {
            fb::Attachment db = dlgtest::attach(file);
            exchangetest::run(db, QStringLiteral("DROP TABLE GESCHICHTEN"));
        }
        // As the tree asks when the node is opened: reported, and the node has no children.
        QVERIFY(model.canFetchMore(issue));
        model.fetchMore(issue);
        QCOMPARE(m_data.reportCount(), 1);
        QVERIFY(!model.hasChildren(issue));
        QVERIFY(!model.canFetchMore(issue));
    }

    void nodeTexts()
    {
        TFrmImpSkarbDBTreeView view;
        QCOMPARE(view.Load(m_importFile), 3);
        ImportTreeModel &model = *view.model();
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(0, 0)).toString(),
                 QStringLiteral("Fix und Foxi,Kauka , Untertitel-> ,  Anzahl Hefte( 3 )"));
        QCOMPARE(model.data(nodeAt(model, QStringLiteral("Fix und Foxi/2"))).toString(),
                 QStringLiteral("Fix und Foxi Kauka  Heftnr.( 2 ) ,15.03.1961"));
        QCOMPARE(model.data(nodeAt(model, QStringLiteral("Rick's Welt/1/1"))).toString(),
                 QStringLiteral("Geschichte 1/1 zu Heft 1"));
        QCOMPARE(model.childCount(nodeAt(model, QStringLiteral("Fix und Foxi/1"))), 2);
        QCOMPARE(model.childCount(nodeAt(model, QStringLiteral("Fix und Foxi/3"))), 0);
    }

    void marking_data()
    {
        QTest::addColumn<QStringList>("steps"); // "+path" marks, "-path" unmarks
        QTest::addColumn<QStringList>("marked");
        const QStringList wholeSeries = {"Fix und Foxi", "Fix und Foxi/1", "Fix und Foxi/1/1", "Fix und Foxi/1/2",
                                         "Fix und Foxi/2", "Fix und Foxi/2/1", "Fix und Foxi/3"};
        QTest::newRow("a series: all its issues with all their stories") << QStringList{"+Fix und Foxi"} << wholeSeries;
        QTest::newRow("an issue: its stories")
            << QStringList{"+Fix und Foxi/1"} << QStringList{"Fix und Foxi/1", "Fix und Foxi/1/1", "Fix und Foxi/1/2"};
        QTest::newRow("a story: and its issue")
            << QStringList{"+Fix und Foxi/1/2"} << QStringList{"Fix und Foxi/1", "Fix und Foxi/1/2"};
        QTest::newRow("unmarking a story leaves its issue")
            << QStringList{"+Fix und Foxi/1/2", "-Fix und Foxi/1/2"} << QStringList{"Fix und Foxi/1"};
        QTest::newRow("unmarking an issue clears its stories")
            << QStringList{"+Fix und Foxi", "-Fix und Foxi/1"}
            << QStringList{"Fix und Foxi", "Fix und Foxi/2", "Fix und Foxi/2/1", "Fix und Foxi/3"};
        QTest::newRow("unmarking a series clears all below it")
            << QStringList{"+Fix und Foxi", "+Lupo", "-Fix und Foxi"} << QStringList{"Lupo", "Lupo/1"};
    }

    void marking()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, marked);
        TFrmImpSkarbDBTreeView view;
        QCOMPARE(view.Load(m_importFile), 3);
        for (const QString &step : steps) {
            view.fcDBTreeViewSkarb->setCurrentIndex(nodeAt(*view.model(), step.mid(1)));
            view.MarkCurrent(step.startsWith(u'+'));
        }
        QCOMPARE(markedPaths(*view.model()), marked);
        QCOMPARE(view.model()->markCount(), marked.size());
    }

    void pruning_data()
    {
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QStringList>("issues");
        QTest::addColumn<QStringList>("stories");
        QTest::newRow("one story: it and its issue stay")
            << QStringList{"Fix und Foxi/1/2"} << QStringList{"Fix und Foxi#1"} << QStringList{"Fix und Foxi 1/2"};
        QTest::newRow("a series keeps the stories of all its issues")
            << QStringList{"Fix und Foxi"} << QStringList{"Fix und Foxi#1", "Fix und Foxi#2", "Fix und Foxi#3"}
            << QStringList{"Fix und Foxi 1/1", "Fix und Foxi 1/2", "Fix und Foxi 2/1"};
        QTest::newRow("key values with apostrophes")
            << QStringList{"Rick's Welt/1/1"} << QStringList{"Rick's Welt#1"} << QStringList{"Rick's Welt 1/1"};
        QTest::newRow("an issue with an empty key field") << QStringList{"Lupo/1"} << QStringList{"Lupo#1"}
                                                          << QStringList();
    }

    void pruning()
    {
        QFETCH(QStringList, marks);
        QFETCH(QStringList, issues);
        QFETCH(QStringList, stories);
        const QString file = copyOfImportFile(QStringLiteral("prune.fdb"));
        const QStringList seriesBefore = rows(file, QStringLiteral("SELECT TITEL FROM SERIEN"));
        int markCount = 0;
        ui::MessageScript messages;
        messages.answer(ui::MessageButton::Yes);
        {
            TFrmImpSkarbDBTreeView view;
            QCOMPARE(view.Load(file), 3);
            for (const QString &mark : marks) {
                view.fcDBTreeViewSkarb->setCurrentIndex(nodeAt(*view.model(), mark));
                view.MarkCurrent(true);
            }
            markCount = view.model()->markCount();
            view.fcImageBtnClearDataClick();
        }
        QCOMPARE(messages.texts(),
                 QStringList{QString::number(markCount)
                             + QStringLiteral(" Datensätze wurden markiert.\rNur die gewählten Daten für den Import "
                                              "behalten?\r\rAlle anderen werden verworfen!")});
        QCOMPARE(messages.messages().constFirst().buttons, ui::MessageButton::Yes | ui::MessageButton::No);
        QCOMPARE(rows(file, QStringLiteral("SELECT SERIENTITEL || '#' || HEFTNR FROM HEFTE")), issues);
        QCOMPARE(rows(file, QStringLiteral("SELECT SERIENTITEL || ' ' || HEFTNUMMER || '/' || GESCHICHTENNR "
                                           "FROM GESCHICHTEN")),
                 stories);
        // Series are never removed.
        QCOMPARE(rows(file, QStringLiteral("SELECT TITEL FROM SERIEN")), seriesBefore);
        QCOMPARE(m_data.reportCount(), 0);
    }

    void pruningWithoutConsentChangesNothing_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::newRow("no marks") << false;
        QTest::newRow("the question answered No") << true;
    }

    void pruningWithoutConsentChangesNothing()
    {
        QFETCH(bool, marked);
        const QString file = copyOfImportFile(QStringLiteral("keep.fdb"));
        ui::MessageScript messages;
        messages.answer(marked ? ui::MessageButton::No : ui::MessageButton::Ok);
        {
            TFrmImpSkarbDBTreeView view;
            QCOMPARE(view.Load(file), 3);
            if (marked) {
                view.fcDBTreeViewSkarb->setCurrentIndex(nodeAt(*view.model(), QStringLiteral("Lupo")));
                view.MarkCurrent(true);
            }
            view.fcImageBtnClearDataClick();
        }
        QCOMPARE(messages.texts().size(), 1);
        if (!marked) {
            QCOMPARE(messages.texts().constFirst(),
                     QStringLiteral("Es wurde keine Daten markiert.\r\rWenn Sie alle Daten übernehmen wollen\r"
                                    "beenden Sie den Dialog und importieren."));
            QCOMPARE(messages.messages().constFirst().buttons, ui::MessageButton::Ok);
        }
        fb::Attachment db = dlgtest::attach(file);
        QCOMPARE(dlgtest::count(db, QStringLiteral("HEFTE")), 5);
        QCOMPARE(dlgtest::count(db, QStringLiteral("GESCHICHTEN")), 4);
    }

    void labelsFollowTheCurrentNode_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("count");
        QTest::newRow("a series: the number of series") << "Fix und Foxi" << "3";
        QTest::newRow("an issue: the issues of its series") << "Fix und Foxi/2" << "3";
        QTest::newRow("a story: the stories of its issue") << "Fix und Foxi/1/1" << "2";
    }

    void labelsFollowTheCurrentNode()
    {
        QFETCH(QString, node);
        QFETCH(QString, count);
        TFrmImpSkarbDBTreeView view;
        QCOMPARE(view.Load(m_importFile), 3);
        view.fcDBTreeViewSkarb->setCurrentIndex(nodeAt(*view.model(), node));
        QCOMPARE(view.RxLabelOwner->text(), QStringLiteral("0001"));
        QCOMPARE(view.RxLabelAnzRecs->text(), count);
    }

    void incrementalSearchFindsASeriesTitle_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");
        QTest::newRow("case ignored") << "rick" << "Rick's Welt";
        QTest::newRow("the start of a title") << "Lu" << "Lupo";
        QTest::newRow("no title: the node stays") << "Zack" << "Fix und Foxi";
    }

    void incrementalSearchFindsASeriesTitle()
    {
        QFETCH(QString, typed);
        QFETCH(QString, found);
        TFrmImpSkarbDBTreeView view;
        QCOMPARE(view.Load(m_importFile), 3);
        view.fcDBTreeViewSkarb->setCurrentIndex(nodeAt(*view.model(), QStringLiteral("Fix und Foxi")));
        view.wwIncrementalSearchDS->setText(typed);
        view.IncrementalSearch();
        QCOMPARE(view.model()->columnText(view.fcDBTreeViewSkarb->currentIndex(), QStringLiteral("TITEL")), found);
    }

    void picturesFollowTheCurrentNode_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QByteArray>("seriesPicture");
        QTest::addColumn<QByteArray>("cover"); // null: no issue, the query is closed
        QTest::newRow("a series: its picture, no cover") << "Rick's Welt" << bitmap(Qt::red) << QByteArray();
        QTest::newRow("an issue: its cover") << "Fix und Foxi/2" << QByteArray() << bitmap(Qt::blue);
        QTest::newRow("a story: the cover of its issue") << "Fix und Foxi/2/1" << QByteArray() << bitmap(Qt::blue);
        QTest::newRow("an issue without a cover") << "Fix und Foxi/1" << QByteArray() << QByteArray("");
    }

    void picturesFollowTheCurrentNode()
    {
        QFETCH(QString, node);
        QFETCH(QByteArray, seriesPicture);
        QFETCH(QByteArray, cover);
        const QString file = copyOfImportFile(QStringLiteral("pictures.fdb"));
        {
            fb::Attachment db = dlgtest::attach(file);
            exchangetest::run(db, QStringLiteral("UPDATE SERIEN SET BILD = ? WHERE TITEL = ?"),
                              {bitmap(Qt::red), QStringLiteral("Rick's Welt")});
            exchangetest::run(db, QStringLiteral("UPDATE HEFTE SET BILD = ? WHERE SERIENTITEL = ? AND HEFTNR = 2"),
                              {bitmap(Qt::blue), QStringLiteral("Fix und Foxi")});
        }
        ui::MessageScript messages;
        TFrmImpSkarbDBTreeView view;
        QCOMPARE(view.Load(file), 3);
        // Another node first, so that the queries follow a move.
        view.fcDBTreeViewSkarb->setCurrentIndex(nodeAt(*view.model(), QStringLiteral("Lupo/1")));
        view.fcDBTreeViewSkarb->setCurrentIndex(nodeAt(*view.model(), node));
        QCOMPARE(view.QrySerienBild->fieldByName(QStringLiteral("BILD")).value().toByteArray(), seriesPicture);
        QCOMPARE(view.QryHefteBild->isActive(), !cover.isNull());
        if (!cover.isNull())
            QCOMPARE(view.QryHefteBild->fieldByName(QStringLiteral("BILD")).value().toByteArray(), cover);
        QCOMPARE(view.DBMImageShow->isPictureLoaded(), !cover.isEmpty());
        QCOMPARE(view.DBMImageShow->dataSource(), view.DSHefte);
        QCOMPARE(view.DBMImageBildSerien->dataSource(), view.DSSerienBild);
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join(u'|')));
    }

    void opensTheFileWithTheConfiguredPassword()
    {
        QDir().mkpath(QFileInfo(IniFileName()).absolutePath());
        dlgtest::writeSettingsPassword(IniFileName(), QStringLiteral("geheim-9"));
        TFrmImpSkarbDBTreeView view;
        QCOMPARE(view.Load(m_importFile), 3);
        QCOMPARE(view.connection()->param(QStringLiteral("Password")), QStringLiteral("geheim-9"));
        QFile::remove(IniFileName());
    }
};

QTEST_MAIN(TestImportTree)
#include "dlg_import_tree.moc"
