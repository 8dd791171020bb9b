#include "dialogs/backup/FrmDBBackup.h"

#include "dialogs/api/ShortString.h"
#include "dialogs/art/DialogArt.h"
#include "dialogs/backup/BackupArt.h"
#include "dialogs/backup/BackupPaths.h"
#include "dialogs/backup/FileChoice.h"
#include "dialogs/backup/FormIBXBackup.h"
#include "dialogs/frame/ExportEdge.h"
#include "dialogs/frame/LibraryRuntime.h"
#include "dialogs/frame/ScopedForm.h"

#include "core/dbserver/DatabasePath.h"
#include "core/settings/ProgIni.h"
#include "core/sql/SqlText.h"
#include "core/util/DatabaseFiles.h"
#include "core/util/UiHelpers.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageService.h"

#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace dlg {

TFrmDBBackup *FrmDBBackup = nullptr;
TFrmDBRestore *FrmDBRestore = nullptr;

namespace {

constexpr int kGlyph = 44;
constexpr int kDirGlyph = 34;
constexpr int kLongPath = 32;
const QString kAdministrator = QStringLiteral("SYSDBA");

QLabel *whiteLabel(QWidget *parent, const QString &name, const QRect &place, bool bold)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = label->font();
    font.setPointSize(10);
    font.setBold(bold);
    label->setFont(font);
    label->setGeometry(place);
    return label;
}

// The password the program itself connects with (settings file, else the default one).
QString administratorPassword()
{
    QString password;
    ReadSysdbaPassword(password);
    return password;
}

} // namespace

TFrmDBFolderDialog::TFrmDBFolderDialog(const QString &name, const QString &caption, const QString &word,
                                       const QColor &top, const QColor &bottom, const QString &cancelHint,
                                       QWidget *parent)
    : SkarbDialog(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    setSkin(art::archiveBackground(kSize, word, top, bottom));

    LabelDatenbankName = whiteLabel(this, QStringLiteral("LabelDatenbankName"), QRect(30, 72, 380, 38), true);
    LabelDatenbankName->setWordWrap(true);
    LabelDataBaseSize = whiteLabel(this, QStringLiteral("LabelDataBaseSize"), QRect(30, 114, 380, 20), false);
    LabelLastBackup = whiteLabel(this, QStringLiteral("LabelLastBackup"), QRect(30, 136, 380, 56), false);
    // A long file name breaks before its size and date.
    LabelLastBackup->setWordWrap(true);

    DBDirectoryEdit = new QLineEdit(this);
    DBDirectoryEdit->setObjectName(QStringLiteral("DBDirectoryEdit"));
    DBDirectoryEdit->setGeometry(30, 198, 334, 26);
    fcImageBtnDir = imageButton(this, QStringLiteral("fcImageBtnDir"), art::folderGlyph(kDirGlyph),
                                QStringLiteral("Verzeichnis wählen"));
    fcImageBtnDir->move(372, 194);

    fcImageBtnCancel = imageButton(this, QStringLiteral("fcImageBtnCancel"), art::cancelGlyph(kGlyph), cancelHint);
    fcImageBtnCancel->move(kSize.width() - kGlyph - 30, kSize.height() - kGlyph - 22);

    connect(fcImageBtnDir, &TfcImageBtn::clicked, this, guarded([this] { fcImageBtnDirClick(); }));
    connect(fcImageBtnCancel, &TfcImageBtn::clicked, this, &QDialog::reject);
    CenterForm(this);
}

TfcImageBtn *TFrmDBFolderDialog::runButton(const QString &name, const QString &hint)
{
    TfcImageBtn *button = imageButton(this, name, art::okGlyph(kGlyph), hint);
    button->move(kSize.width() - 2 * kGlyph - 42, kSize.height() - kGlyph - 22);
    return button;
}

void TFrmDBFolderDialog::SetDatabasePath(const QString &path)
{
    m_databasePath = path;
    LabelDatenbankName->setText(path);
    if (path.size() > kLongPath) {
        QFont font = LabelDatenbankName->font();
        font.setPointSize(8);
        LabelDatenbankName->setFont(font);
    }
}

void TFrmDBFolderDialog::showEvent(QShowEvent *event)
{
    SkarbDialog::showEvent(event);
    FormShow();
}

void TFrmDBFolderDialog::FormShow()
{
    update();
    DBDirectoryEdit->setText(ExtractDBFilePath(m_databasePath));
    LabelDataBaseSize->setText(QStringLiteral("Datenbankgrösse : ") + QString::number(GetIBDatabaseSize(m_databasePath))
                               + QStringLiteral(" Byte"));
    QString lastBackup;
    ReadLastBackupFileAndDate(lastBackup);
    LabelLastBackup->setText(QStringLiteral("Letztes Backup  : ") + u'\n' + lastBackup);
}

void TFrmDBFolderDialog::fcImageBtnDirClick()
{
    if (!ExtractServerName(DBDirectoryEdit->text()).isEmpty()) {
        ui::MessageService::information(QStringLiteral("Verzeichnisanzeige nur lokal möglich."));
        return;
    }
    const QString folder = ChooseFolder(this, QStringLiteral("Verzeichnis wählen"), DBDirectoryEdit->text());
    if (!folder.isEmpty())
        DBDirectoryEdit->setText(folder);
}

bool TFrmDBFolderDialog::planFromFolder(BackupTarget &target)
{
    const QString folder = DBDirectoryEdit->text().trimmed();
    if (folder.isEmpty()) {
        ui::MessageService::warning(QStringLiteral("Bitte ein Verzeichnis für die Backup-Datei angeben."));
        return false;
    }
    DBDirectoryEdit->setText(WithFinalSeparator(folder, m_databasePath));
    target = PlanBackup(m_databasePath, DBDirectoryEdit->text());
    m_backupFile = target.backupFile;
    return true;
}

TFrmDBBackup::TFrmDBBackup(QWidget *parent)
    : TFrmDBFolderDialog(QStringLiteral("FrmDBBackup"), QStringLiteral("Datenbank-Backup"), QStringLiteral("Backup"),
                         QColor(22, 92, 104), QColor(8, 30, 40), QStringLiteral("Dialog abbrechen"), parent)
{
    fcImageBtnOK = runButton(QStringLiteral("fcImageBtnOK"), QStringLiteral("Backup ausführen"));
    connect(fcImageBtnOK, &TfcImageBtn::clicked, this, guarded([this] { fcImageBtnOKClick(); }));
}

void TFrmDBBackup::fcImageBtnOKClick()
{
    BackupTarget target;
    if (!planFromFolder(target))
        return;
    // Only a backup that ran to its end is recorded, with the size of the
    // file it wrote; otherwise the dialog stays open.
    if (!RunIbxBackupDialog(this, target.server, target.protocol, target.database, target.serviceBackupFile,
                            kAdministrator, administratorPassword()))
        return;
    WriteLastBackupFileAndDate(LastBackupText(target.backupFile, RecordedBackupSize(target), QDate::currentDate()));
    accept();
}

TFrmDBRestore::TFrmDBRestore(QWidget *parent)
    : TFrmDBFolderDialog(QStringLiteral("FrmDBRestore"), QStringLiteral("Datenbank-Restore"),
                         QStringLiteral("Restore"), QColor(112, 54, 20), QColor(36, 14, 6),
                         QStringLiteral("Dialog beenden"), parent)
{
    fcImageBtn1 = runButton(QStringLiteral("fcImageBtn1"), QStringLiteral("Restore durchführen"));
    connect(fcImageBtn1, &TfcImageBtn::clicked, this, guarded([this] { fcImageBtn1Click(); }));
}

void TFrmDBRestore::fcImageBtn1Click()
{
    BackupTarget target;
    if (!planFromFolder(target))
        return;
    // The engine of this machine reads the file here: it must exist.
    if (target.server.isEmpty() && !QFileInfo(target.backupFile).isFile()) {
        ui::MessageService::warning(QStringLiteral("Ungültiger Dateiname - %1").arg(target.backupFile));
        return;
    }
    RunIbxRestoreDialog(this, target.server, target.protocol, target.database, target.serviceBackupFile,
                        kAdministrator, administratorPassword());
    accept();
}

namespace {

template <typename Form>
bool showFolderDialog(Form *&variable, int maxLen, unsigned char *backupFile, const unsigned char *dbPath)
{
    const QString databasePath = skarbdlg::fromShortString(dbPath);
    skarbdlg::clearShortString(backupFile);
    LibraryRuntime &runtime = LibraryRuntime::instance();
    // The settings file stays open for the whole call; without it there is no dialog.
    IniUse settings;
    if (!settings.isOpen())
        return false;
    ScopedForm<Form> form(variable);
    form->SetDatabasePath(databasePath);
    if (runtime.runModal(*form) != QDialog::Accepted)
        return false;
    skarbdlg::toShortString(form->BackupFile(), maxLen, backupFile);
    return true;
}

} // namespace

bool ShowDatabaseBackup(int maxLen, unsigned char *backupFile, const unsigned char *dbPath)
{
    return showFolderDialog(FrmDBBackup, maxLen, backupFile, dbPath);
}

bool ShowDatabaseRestore(int maxLen, unsigned char *backupFile, const unsigned char *dbPath)
{
    return showFolderDialog(FrmDBRestore, maxLen, backupFile, dbPath);
}

} // namespace dlg
