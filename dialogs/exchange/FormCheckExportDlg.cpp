#include "dialogs/exchange/FormCheckExportDlg.h"

#include "dialogs/art/DialogArt.h"
#include "dialogs/exchange/ExchangeArt.h"
#include "dialogs/exchange/ExchangeFiles.h"
#include "dialogs/exchange/ExchangeWidgets.h"
#include "dialogs/frame/ExportEdge.h"
#include "dialogs/frame/LibraryRuntime.h"
#include "dialogs/frame/ScopedForm.h"

#include "core/connection/ConnectionFactory.h"
#include "core/settings/ProgIni.h"
#include "core/util/AppError.h"

#include "platform/data/Connection.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/SilentAbort.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>

#include <cerrno>

namespace dlg {

TFormCheckExportDlg *FormCheckExportDlg = nullptr;

TFormCheckExportDlg::TFormCheckExportDlg(QWidget *parent)
    : TExchangeFileDlg({QStringLiteral("FormCheckExportDlg"), QStringLiteral("Änderungsexport"),
                        art::exportBackground(kSize), QStringLiteral("Wohin sollen die Änderungsdaten ?"),
                        QStringLiteral("Verzeichnis wählen"), QStringLiteral("Export ausführen"), 200,
                        kTableListDelay},
                       parent)
{
    fcImageBtnReset = imageButton(this, QStringLiteral("fcImageBtnReset"), art::resetGlyph(kGlyph),
                                  QStringLiteral("Kennzeichen zurücksetzten"));
    fcImageBtnReset->move(kMargin, buttonTop());
    connect(fcImageBtnReset, &TfcImageBtn::clicked, this, guarded([this] { fcImageBtnResetClick(); }));
}

TFormCheckExportDlg::~TFormCheckExportDlg() = default;

void TFormCheckExportDlg::EnableControls(bool enable)
{
    for (QWidget *control : {static_cast<QWidget *>(fcImageBtnReset), static_cast<QWidget *>(fcImageBtnOK),
                             static_cast<QWidget *>(fcImageBtnCancel), static_cast<QWidget *>(DirectoryEdit)})
        control->setEnabled(enable);
    StringGridTableNames->setVisible(enable);
    QCoreApplication::processEvents();
}

void TFormCheckExportDlg::FormShow()
{
    EnableControls(false);
    m_connection = CreateIBSQLConnection(DatabasePath, UserName, Password, QStringLiteral("TEMPIBSQLConnection"),
                                         false);
    if (!m_connection)
        throw ui::SilentAbort();
    try {
        m_connection->open();
    } catch (...) {
        // Reported here, and once more by whoever receives it.
        reportLibraryError();
        throw;
    }
}

void TFormCheckExportDlg::GetTableList()
{
    EnableControls(false);
    DBProgressBar->show();
    StringGridTableNames->clearRows();
    if (!m_connection)
        throw ui::SilentAbort();
    m_catalogueTables = PlainTableNames(*m_connection);
    if (m_catalogueTables.isEmpty()) {
        const int lastError = errno;
        DBProgressBar->hide();
        EnableControls(true);
        throw AppError(QStringLiteral("DBX-Error : %1").arg(lastError));
    }
    FillExportTableGrid(*m_connection, m_catalogueTables, QStringLiteral("Where EXPORT='1'"), *StringGridTableNames,
                        *DBProgressBar);
    DBProgressBar->hide();
    EnableControls(true);
}

void TFormCheckExportDlg::fcImageBtnOKClick()
{
    const QString fileName = DirectoryEdit->text();
    if (!IsOwnCollection(DatabasePath, fileName)) {
        accept();
        return;
    }
    ui::MessageService::warning(AssignRefusedMessage(DatabasePath, fileName));
}

QString TFormCheckExportDlg::ResetFlagsSql(const QString &table)
{
    return QStringLiteral("update ") + table + QStringLiteral("\r\nset EXPORT = '0'\r\nwhere EXPORT = '1'");
}

void TFormCheckExportDlg::fcImageBtnResetClick()
{
    if (!m_connection)
        throw ui::SilentAbort();
    const ui::MessageButton answer = ui::MessageService::show(
        ui::MessageType::Confirmation,
        QStringLiteral("Alle Exportkennzeichen zurücksetzen?\r\nDer Vorgang kann einige Sekunden dauern."),
        ui::MessageButton::Yes | ui::MessageButton::Abort);
    if (answer != ui::MessageButton::Yes)
        return;
    // No second click, no closing half-way: the run processes events while its transaction is open.
    EnableControls(false);
    struct Enable
    {
        TFormCheckExportDlg *dialog;
        ~Enable() { dialog->EnableControls(true); }
    } enable{this};
    resetFlags();
}

void TFormCheckExportDlg::resetFlags()
{
    const int rows = StringGridTableNames->rowCount();
    DBProgressBar->setRange(0, rows);
    DBProgressBar->setValue(0);
    DBProgressBar->show();
    m_connection->startTransaction();
    try {
        for (int row = 0; row < rows; ++row) {
            DBProgressBar->setValue(row + 1);
            QCoreApplication::processEvents();
            const QString table = StringGridTableNames->tableName(row).trimmed();
            const QString count = StringGridTableNames->countText(row).trimmed();
            if (count == QLatin1String("0"))
                continue;
            // Only a name the catalogue gave goes into the statement.
            if (!m_catalogueTables.contains(table))
                throw AppError(QStringLiteral("Die Tabelle '%1' gibt es in der Datenbank nicht.").arg(table));
            m_connection->executeDirect(ResetFlagsSql(table));
        }
        m_connection->commit();
    } catch (...) {
        if (m_connection->inTransaction())
            m_connection->rollback();
        reportLibraryError();
        DBProgressBar->hide();
        return;
    }
    DBProgressBar->hide();
    GetTableList();
}

bool ShowAndGetExportFile(const QString &password, const QString &user, const QString &databasePath,
                          QString &exportFile)
{
    exportFile.clear();
    LibraryRuntime &runtime = LibraryRuntime::instance();
    ScopedForm<TFormCheckExportDlg> form(FormCheckExportDlg);
    form->DatabasePath = databasePath;
    form->UserName = user;
    form->Password = password;
    QString proposed;
    GetExportDBFileName(databasePath, proposed);
    form->DirectoryEdit->setText(proposed);
    form->FormShow();
    if (runtime.runModal(*form) != QDialog::Accepted)
        return false;
    exportFile = form->DirectoryEdit->text();
    return true;
}

} // namespace dlg
