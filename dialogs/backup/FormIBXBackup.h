#pragma once

#include "dialogs/frame/SkarbDialog.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace dlg {

class StringGrid;
class TfrmVerbose;
struct ServiceOptionRow;

// How the service window reaches the services: over TCP to the named
// server, or "Local" to this machine's engine.
struct ServiceConnection
{
    QString serverName = QStringLiteral("localhost");
    QString protocol = QStringLiteral("Local");
    QString user = QStringLiteral("SYSDBA");
    QString password;

    bool isLocal() const;
    // The host the service manager is asked on; empty for this machine's engine.
    QString host() const;
};

// The service window: a backup page and a restore page, each with its
// option grid and its file grids, whose run buttons start the database
// server's backup or restore service.
class TFormIBXBackup : public SkarbDialog
{
    Q_OBJECT

public:
    explicit TFormIBXBackup(QWidget *owner = nullptr);
    ~TFormIBXBackup() override;

    void SetConnection(const QString &serverName, const QString &protocol, const QString &user,
                       const QString &password);

    ServiceConnection srvBackup;
    ServiceConnection srvRestore;

    QTabWidget *PageControlBR = nullptr;
    QWidget *TabSheetBackup = nullptr;
    QWidget *TabSheetRestore = nullptr;

    QLineEdit *edtBackupName = nullptr;
    QPushButton *btnDatabaseLookup = nullptr;
    StringGrid *sgBackupOptions = nullptr;
    StringGrid *sgBackupFiles = nullptr;
    QPushButton *btnBackup = nullptr;
    QLabel *pnlBackupOption = nullptr;
    QComboBox *cbBackupOptions = nullptr;

    StringGrid *sgRestoreFiles = nullptr;
    StringGrid *sgRestoreOptions = nullptr;
    StringGrid *sgRestore = nullptr;
    QPushButton *BtnRestore = nullptr;
    QLabel *pnlRestoreOptionName = nullptr;
    QComboBox *cbRestoreOptions = nullptr;

    // The handlers; each raises its errors (the buttons hand them to the
    // library's handling).
    void backupExecute();
    void RestoreExecute();
    void btnDatabaseLookupClick();
    void sgRestoreFilesDblClick();
    // Lays the drop-down and the name panel over the row and focuses the drop-down.
    void SelectOptionRow(StringGrid *grid, int row);

    // The values of an option grid's value column, in row order.
    static QStringList OptionValues(const StringGrid &grid);
    // A backup of this window ran to its end.
    bool BackupCompleted() const { return m_backupCompleted; }
    bool Running() const { return m_running; }
    // The output window of the last verbose run, while it is open.
    TfrmVerbose *VerboseWindow() const;

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *makeBackupPage();
    QWidget *makeRestorePage();
    StringGrid *makeOptionGrid(QWidget *parent, const QString &name, const QList<ServiceOptionRow> &options,
                               QLabel *&panel, const QString &panelName, QComboBox *&combo, const QString &comboName);
    StringGrid *makeFileGrid(QWidget *parent, const QString &name, const QStringList &headers);
    void placeEditor(StringGrid *grid, int row);
    void writeBackEditor(QComboBox *combo);
    TfrmVerbose *openVerboseWindow(const QString &caption);
    // Runs the job with the hourglass; a close asked for meanwhile comes after it.
    template <typename Job>
    void running(Job job);

    bool m_backupCompleted = false;
    bool m_running = false;
    bool m_closeAfterRun = false;
    QPointer<TfrmVerbose> m_verbose;
};

// Shows the service window owned by the form on its backup page, prefilled
// with the database and the backup file; true when a backup ran to its end.
bool RunIbxBackupDialog(QWidget *owner, const QString &serverName, const QString &protocol,
                        const QString &databasePath, const QString &backupFile, const QString &user,
                        const QString &password);
// The same on the restore page: from the backup file into the database.
void RunIbxRestoreDialog(QWidget *owner, const QString &serverName, const QString &protocol,
                         const QString &databasePath, const QString &backupFile, const QString &user,
                         const QString &password);

} // namespace dlg
