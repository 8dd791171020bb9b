// Pictures of the table view and the tree view on a collection (run under
// xvfb-run; not a test): the table view on the issues sorted by a title
// click, its filter dialog, the tree view with a series and an issue open
// and the issue's cover beside it, and the tree's popup menu.
//   views_shots DATABASE OUTDIR [PASSWORD]   (the embedded engine takes any password)
#include "platform/data/CachedDataSet.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/system/RegistryStore.h"
#include "platform/widgets/ApplicationObject.h"
#include "views/table/FilterDialog.h"
#include "views/table/SkarbTblView.h"
#include "views/tree/SkarbDBTreeView.h"
#include "views/tree/SkarbTreeControl.h"
#include "views/tree/SkarbTreeModel.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QDir>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

void settle(int ms = 300)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool save(QWidget &window, const QString &path)
{
    settle();
    const bool ok = window.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "failed", qPrintable(path));
    return ok;
}

bool saveScreen(const QString &path)
{
    settle();
    const bool ok = QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    std::printf("%s %s\n", ok ? "wrote" : "failed", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::ApplicationObject application(QStringLiteral("Heftarchiv"));
    if (argc < 3) {
        std::fprintf(stderr, "usage: views_shots DATABASE OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    QTemporaryDir registryFolder;
    sys::RegistryStore registry(registryFolder.filePath(QStringLiteral("registry.ini")));

    data::SqlConnection connection;
    connection.setParams({{QStringLiteral("Database"), QString::fromLocal8Bit(argv[1])},
                          {QStringLiteral("User_Name"), QStringLiteral("SYSDBA")},
                          {QStringLiteral("Password"), argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("masterkey")}});
    bool ok = true;
    {
        TFrmSkarbTblView table(nullptr, &connection);
        table.setRegistryStore(&registry);
        table.setClosePause(0);
        table.ComboBoxTblChoice->setCurrentIndex(1);
        table.OpenTable(1);
        table.DBGridSkarbTblViewTitleButtonClick(QStringLiteral("SERIENTITEL"));
        table.QRY_Allgemein->moveBy(5);
        table.move(20, 20);
        table.show();
        ok = save(table, out + QStringLiteral("/60-table-view.png")) && ok;
        TFilterDialog *filter = table.filterDialog();
        filter->selectField(QStringLiteral("SERIENTITEL"));
        filter->EditValue->setText(QStringLiteral("buch"));
        filter->MatchAnywhere->setChecked(true);
        filter->selectField(QStringLiteral("HEFTNR"));
        filter->EditValue->setText(QStringLiteral("10"));
        filter->EditUpTo->setText(QStringLiteral("30"));
        filter->takeEdits();
        filter->move(200, 150);
        filter->show();
        ok = save(*filter, out + QStringLiteral("/61-table-view-filter.png")) && ok;
        table.ApplyFilter(filter->criteria());
        filter->hide();
        ok = save(table, out + QStringLiteral("/62-table-view-filtered.png")) && ok;
        table.fcImageBtnCloseClick();
    }
    {
        TFrmSkarbDBTreeView tree(nullptr, &connection);
        tree.move(20, 20);
        tree.show();
        settle();
        // A series whose first issue has a cover: open it and its issue.
        SkarbTreeModel *model = tree.treeModel;
        QModelIndex chosen;
        for (int row = 0; row < model->rowCount() && !chosen.isValid(); ++row) {
            const QModelIndex series = model->seriesIndex(row);
            if (!model->isExpandable(series))
                continue;
            tree.fcDBTreeViewSkarb->setCurrentIndex(series);
            tree.fcDBTreeViewSkarb->expand(series);
            settle(50);
            for (int i = 0; i < model->rowCount(series); ++i) {
                const QModelIndex issue = model->index(i, 0, series);
                tree.fcDBTreeViewSkarb->setCurrentIndex(issue);
                if (!tree.SQLQryBildInHefte->isEmpty()
                    && !tree.SQLQryBildInHefte->fieldByName(QStringLiteral("BILD")).isNull() && model->isExpandable(issue)) {
                    chosen = issue;
                    break;
                }
            }
            if (!chosen.isValid())
                tree.fcDBTreeViewSkarb->collapse(series);
        }
        if (chosen.isValid()) {
            tree.fcDBTreeViewSkarb->expand(chosen);
            tree.fcDBTreeViewSkarb->setCurrentIndex(chosen);
            tree.fcDBTreeViewSkarb->scrollTo(chosen, QAbstractItemView::PositionAtCenter);
        }
        ok = save(tree, out + QStringLiteral("/63-tree-view.png")) && ok;
        QTimer::singleShot(400, [&] {
            ok = saveScreen(out + QStringLiteral("/64-tree-view-menu.png")) && ok;
            tree.TreePopupMenu->close();
        });
        const QRect node = tree.fcDBTreeViewSkarb->visualRect(tree.fcDBTreeViewSkarb->currentIndex());
        tree.TreePopupMenu->exec(tree.fcDBTreeViewSkarb->viewport()->mapToGlobal(node.center()));
        tree.fcImageBtnCloseClick();
    }
    return ok ? 0 : 1;
}
