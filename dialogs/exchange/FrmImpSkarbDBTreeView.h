#pragma once

#include "dialogs/frame/SkarbDialog.h"

#include <QVariantList>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QTreeView;
class TDBMImage;
class TEyes;
class TfcImageBtn;

namespace data {
class DataSource;
class Query;
class SqlConnection;
}

namespace dlg {

class ImportTreeModel;

// The import tree view: the series of an import file with their issues and
// the issues' stories. The user marks what is to be kept; pruning removes
// every issue and story that is not marked from the file (series stay).
class TFrmImpSkarbDBTreeView : public SkarbDialog
{
    Q_OBJECT

public:
    explicit TFrmImpSkarbDBTreeView(QWidget *parent = nullptr);
    ~TFrmImpSkarbDBTreeView() override;

    QTreeView *fcDBTreeViewSkarb = nullptr;
    QMenu *PopupMenuImport = nullptr;
    QAction *MenuMarkAll = nullptr;
    QAction *MenuUnmark = nullptr;
    QLineEdit *wwIncrementalSearchDS = nullptr;
    QTimer *SearchTimer = nullptr;
    QLabel *RxLabelOwner = nullptr;
    QLabel *RxLabelAnzRecs = nullptr;
    TfcImageBtn *fcImageBtnClearData = nullptr;
    TfcImageBtn *fcImageBtnHelp = nullptr;
    TfcImageBtn *fcImageBtnClose = nullptr;
    TEyes *FunEyes = nullptr;
    // The current series' picture and the current issue's cover, each read
    // by the record's key when the tree moves to another series or issue.
    data::Query *QrySerienBild = nullptr;
    data::DataSource *DSSerienBild = nullptr;
    data::Query *QryHefteBild = nullptr;
    data::DataSource *DSHefte = nullptr;
    TDBMImage *DBMImageBildSerien = nullptr;
    TDBMImage *DBMImageShow = nullptr;

    // Opens the import file and reads the levels its tables allow; the
    // number of levels (0: nothing to show).
    int Load(const QString &fileName);
    ImportTreeModel *model() const { return m_model.get(); }
    data::SqlConnection *connection() const { return m_connection.get(); }

    // The handlers, reachable for tests.
    void MarkCurrent(bool mark);
    void fcImageBtnClearDataClick();
    void fcImageBtnHelpClick();
    void IncrementalSearch();
    void CurrentNodeChanged();

    static constexpr QSize kSize{900, 640};
    static QString HelpText();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showPopup(const QPoint &at);
    // Points the picture query at the record of that key; closes it for no record.
    void showPicture(data::Query *query, int level, const QVariantList &key);

    std::unique_ptr<data::SqlConnection> m_connection;
    std::unique_ptr<ImportTreeModel> m_model;
    // The number of series, counted once for the life of the view.
    int m_seriesCount = -1;
};

} // namespace dlg
