#pragma once

#include "dialogs/frame/SkarbDialog.h"

class QLabel;
class QLineEdit;
class TfcImageBtn;

namespace dlg {

struct BackupTarget;

// What the backup and the restore dialog share: the database with its size
// and its last recorded backup, and the folder of the backup file.
class TFrmDBFolderDialog : public SkarbDialog
{
    Q_OBJECT

public:
    // The database path, as the export gives it.
    void SetDatabasePath(const QString &path);
    const QString &DatabasePath() const { return m_databasePath; }
    // Folder + the database's base name + ".gbk", once the run button was used.
    const QString &BackupFile() const { return m_backupFile; }

    QLabel *LabelDatenbankName = nullptr;
    QLabel *LabelDataBaseSize = nullptr;
    QLabel *LabelLastBackup = nullptr;
    QLineEdit *DBDirectoryEdit = nullptr;
    TfcImageBtn *fcImageBtnDir = nullptr;
    TfcImageBtn *fcImageBtnCancel = nullptr;

    // The handlers, reachable for tests.
    void FormShow();
    void fcImageBtnDirClick();

    static constexpr QSize kSize{440, 300};

protected:
    TFrmDBFolderDialog(const QString &name, const QString &caption, const QString &word, const QColor &top,
                       const QColor &bottom, const QString &cancelHint, QWidget *parent);
    void showEvent(QShowEvent *event) override;
    // The run button at its place.
    TfcImageBtn *runButton(const QString &name, const QString &hint);
    // The backup file of the folder's text (the text gets its final
    // separator); none when no folder is given (the user is told).
    bool planFromFolder(BackupTarget &target);

    QString m_backupFile;

private:
    QString m_databasePath;
};

// "Datenbank-Backup": backs the database up into the chosen folder and
// records the backup in the settings file.
class TFrmDBBackup : public TFrmDBFolderDialog
{
    Q_OBJECT

public:
    explicit TFrmDBBackup(QWidget *parent = nullptr);

    TfcImageBtn *fcImageBtnOK = nullptr;
    void fcImageBtnOKClick();
};

// "Datenbank-Restore": restores the database from the backup file in the
// chosen folder.
class TFrmDBRestore : public TFrmDBFolderDialog
{
    Q_OBJECT

public:
    explicit TFrmDBRestore(QWidget *parent = nullptr);

    TfcImageBtn *fcImageBtn1 = nullptr;
    void fcImageBtn1Click();
};

// The dialogs while their exports show them, else none.
extern TFrmDBBackup *FrmDBBackup;
extern TFrmDBRestore *FrmDBRestore;

// ShowSkarbBackUpFromDLL and ShowSkarbRestoreFromDLL: true when the run
// button ended the dialog; the backup file path then stands in backupFile.
bool ShowDatabaseBackup(int maxLen, unsigned char *backupFile, const unsigned char *dbPath);
bool ShowDatabaseRestore(int maxLen, unsigned char *backupFile, const unsigned char *dbPath);

} // namespace dlg
