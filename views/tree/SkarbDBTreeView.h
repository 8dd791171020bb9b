#pragma once

#include "views/tree/TreeNodes.h"
#include "views/tree/TreeReports.h"

#include <QDialog>
#include <QModelIndex>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class SkarbTreeModel;
class TDBMImage;
class TEyes;
class TMultiCurrency;
class TSkarbTreeControl;
class TfcImageBtn;
class TfcImageForm;

namespace data {
class CachedDataSet;
class DataSet;
class DataSource;
class Query;
class SqlConnection;
} // namespace data
namespace ui {
class DBLabel;
class IncrementalSearchEdit;
} // namespace ui

// The tree view: the collection as series, their issues and the issues'
// stories, read through its own datasets on the data module's SQL
// connection. Beside the tree: the series picture, the current issue's
// cover, its cover price and its catalogue value at four condition grades.
// From the tree the user prints detail reports and the cover gallery, and
// jumps to the chosen record in the main window.
//
// The current record of each level lives in its dataset (series, issues of
// the current series, stories of the current issue), which the tree's
// selection moves; the tree reads each level when its node opens.
class TFrmSkarbDBTreeView : public QDialog
{
    Q_OBJECT

public:
    // On the connection given (the data module's SQL connection when none is).
    explicit TFrmSkarbDBTreeView(QWidget *owner = nullptr, data::SqlConnection *connection = nullptr);
    ~TFrmSkarbDBTreeView() override;

    // ---- Components
    TfcImageForm *fcImageForm1 = nullptr;
    TSkarbTreeControl *fcDBTreeViewSkarb = nullptr;
    SkarbTreeModel *treeModel = nullptr;
    ui::IncrementalSearchEdit *wwIncrementalSearchDS = nullptr;
    TDBMImage *TVDBMImageBildSerien = nullptr;
    TDBMImage *TVDBMImageShow = nullptr;
    ui::DBLabel *DBTextCoverpreis = nullptr;
    QLabel *LblZSTValue0 = nullptr;
    QLabel *LblZSTValue1 = nullptr;
    QLabel *LBLZSTValue2 = nullptr;
    QLabel *LBLZSTValue3 = nullptr;
    QLabel *RxLabelOwner = nullptr;
    QLabel *RxLabelDBStatus = nullptr;
    QLabel *RxLabelAnzRecs = nullptr;
    TfcImageBtn *PrintBtn = nullptr;
    TfcImageBtn *fcImageBtnMaxSearch = nullptr;
    TfcImageBtn *fcImageBtnHelp = nullptr;
    TfcImageBtn *fcImageBtnClose = nullptr;
    TfcImageBtn *fcImageBtnMinimize = nullptr;
    TEyes *FunEyes = nullptr;
    QMenu *TreePopupMenu = nullptr;
    QAction *AktiverDatensatz = nullptr;
    QAction *AlleHefte = nullptr;
    QAction *AlleGeschichten = nullptr;
    QAction *Covergalerie = nullptr;
    QAction *Ansichtdrucken = nullptr;
    QAction *Schliessen = nullptr;

    data::CachedDataSet *TblSerien = nullptr;
    data::Query *TblHefte = nullptr;
    data::Query *TblGeschichten = nullptr;
    data::Query *SQLQryBildInSerien = nullptr;
    data::Query *SQLQryBildInHefte = nullptr;
    data::DataSource *DSSerien = nullptr;
    data::DataSource *DSHefte = nullptr;
    data::DataSource *DSGeschichten = nullptr;
    data::DataSource *DSBildInSerien = nullptr;
    data::DataSource *DSBildInHefte = nullptr;
    TMultiCurrency *MultiCurrency = nullptr;

    // ---- State
    int seriesCount() const { return m_seriesCount; }
    // -1 none, 0 series, 1 issue, 2 story.
    int jumpLevel() const { return m_jumpLevel; }
    // The level of the selected node; the series level when none is selected.
    treeview::Level activeLevel() const;
    // Makes the current record of a level's dataset the selected node (the
    // levels above it follow).
    void setActiveLevel(treeview::Level level);

    // ---- Handlers
    void fcDBTreeViewSkarbChange(const QModelIndex &node);
    void fcDBTreeViewSkarbDblClick();
    void fcImageBtnMaxSearchClick();
    void PrintBtnClick();
    void AllHefteClick();
    void AllGeschichtenClick();
    void CovergalerieClick();
    void AnsichtdruckenClick();
    void SchliessenClick();
    void fcImageBtnHelpClick();
    void fcImageBtnCloseClick();
    void TreePopupMenuPopup();
    void wwIncrementalSearchDSAfterSearch(bool found);
    void updateCatalogueValues();

    // Where the help text goes (the program's help window, through the
    // dialog library); without one it is shown in a message box.
    static void setHelpHandler(std::function<void(const QString &text)> handler);

protected:
    void showEvent(QShowEvent *event) override;
    // Enter that no control takes presses the close button, the window's default.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildComponents();
    void buildDataSets();
    void FormCreate();
    void FormShow();
    void TblSerienAfterScroll();
    // The current record's node of a level.
    QModelIndex nodeOfCurrent(treeview::Level level);
    // Moves the datasets to the node's records.
    void followNode(const QModelIndex &node);
    void selectNode(const QModelIndex &node);
    void printLevel(treeview::Level level, bool all);
    void previewReport(TreeReports::Kind kind, data::DataSet &rows);
    void closeDataSets();
    // A query of its own on the view's connection.
    std::unique_ptr<data::Query> printQuery(const QString &sql) const;
    data::SqlConnection &connection() const;

    data::SqlConnection *m_connection = nullptr;
    int m_seriesCount = 0;
    int m_jumpLevel = -1;
    bool m_following = false;
    bool m_shown = false;
    QString m_issuesSql;
};

// Opens the tree view modally. In: 0 positions it on the main window's
// current series, 1 on its current issue, 2 on its current story, anything
// else nowhere. Out: the level of the record the user jumped to (the data
// module's tables stand on it), or -1 when the view was closed without a jump.
void ShowSkarbDBTreeView(QWidget *owner, int &level);
