#pragma once

#include "dialogs/exchange/ExchangeFileDlg.h"

#include <memory>

namespace data {
class SqlConnection;
}

namespace dlg {

// The change-import dialog: the import database file, its tables that carry
// an EXPORT column with their row counts, the import tree view that keeps
// only chosen issues and stories in the file, and two switches that steer
// the import. It imports nothing itself.
//
// The two switches are check toggles of one group: at most one is down, and
// both start up. A toggle shows a ticked box while it is up and an empty box
// while it is down, so a ticked box means that the toggle is not pressed.
class TFormCheckimportDlg : public TExchangeFileDlg
{
    Q_OBJECT

public:
    explicit TFormCheckimportDlg(QWidget *parent = nullptr);
    ~TFormCheckimportDlg() override;

    TfcImageBtn *LCoolButtonCheckImpData = nullptr;
    TfcImageBtn *fcImageBtnHelp = nullptr;
    TfcImageBtn *fcImageBtnOnlyNewData = nullptr;
    TfcImageBtn *CheckboxbtnAllDataToMe = nullptr;

    // The collection database, set by the export before the dialog is shown.
    QString DatabasePath;

    // Proposes the export database file of the collection's folder when the
    // file field is empty.
    void FormShow();
    void EnableControls(bool enable);
    // The file field without surrounding quotes; refuses an empty name and
    // the collection itself, else makes the check connection (unconnected).
    bool CheckFile();

    // The handlers, reachable for tests.
    void GetTableList() override;
    void fcImageBtnOKClick() override;
    // Browsing reads the table list again.
    void fcImageBtnDirClick() override;
    void LCoolButtonCheckImpDataClick();
    void fcImageBtnHelpClick();

    // The file the table list was last read from (empty while none could be).
    const QString &listedFile() const { return m_listedFile; }
    data::SqlConnection *checkConnection() const { return m_checkConnection.get(); }

    static constexpr QSize kSize{600, 500};
    static constexpr int kTableListDelay = 500;
    static QString HelpText();

private:
    void fillTableList();

    std::unique_ptr<data::SqlConnection> m_checkConnection;
    bool m_firstCheck = true;
    QString m_listedFile;
};

// The change-import dialog while ShowAndGetImportGDBFileName shows it, else none.
extern TFormCheckimportDlg *FormCheckimportDlg;

// ShowAndGetImportGDBFileName. onlyNewer and takeOwner are 1 and 0 from the
// start (and on cancel); on success onlyNewer is 0 when its toggle is down
// and takeOwner 1 when its toggle is up.
bool ShowAndGetImportFile(const QString &databasePath, QString &importFile, int &onlyNewer, int &takeOwner);

// Shows the import tree view of the file over the dialog; nothing when no
// level of the tree can be read from the file.
void ShowImportTreeView(QWidget *dialog, const QString &fileName);

} // namespace dlg
