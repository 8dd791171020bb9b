#pragma once

#include "dialogs/exchange/ExchangeFileDlg.h"

#include <QStringList>

#include <memory>

namespace data {
class SqlConnection;
}

namespace dlg {

// The change-export dialog: the tables of the collection that carry an
// EXPORT column with the number of their flagged rows, the reset of all
// flags, and the export database file, proposed in the collection's folder.
// It exports nothing itself.
class TFormCheckExportDlg : public TExchangeFileDlg
{
    Q_OBJECT

public:
    explicit TFormCheckExportDlg(QWidget *parent = nullptr);
    ~TFormCheckExportDlg() override;

    TfcImageBtn *fcImageBtnReset = nullptr;

    // Set by the export before the dialog is shown.
    QString DatabasePath;
    QString UserName;
    QString Password;

    // Connects to the collection database. A failed connection is reported
    // by the library and raised again, so that it leaves the export too.
    void FormShow();
    void EnableControls(bool enable);

    // The handlers, reachable for tests.
    void GetTableList() override;
    void fcImageBtnOKClick() override;
    void fcImageBtnResetClick();

    data::SqlConnection *connection() const { return m_connection.get(); }

    static constexpr QSize kSize{560, 440};
    static constexpr int kTableListDelay = 1000;
    // The statement that resets the flags of one table.
    static QString ResetFlagsSql(const QString &table);

private:
    void resetFlags();

    std::unique_ptr<data::SqlConnection> m_connection;
    // The tables the last run read from the catalogue: only these are reset.
    QStringList m_catalogueTables;
};

// The change-export dialog while ShowAndGetExportGDBFileName shows it, else none.
extern TFormCheckExportDlg *FormCheckExportDlg;

// ShowAndGetExportGDBFileName: true when the dialog was confirmed with a
// file other than the collection database; exportFile is that file.
bool ShowAndGetExportFile(const QString &password, const QString &user, const QString &databasePath,
                          QString &exportFile);

} // namespace dlg
