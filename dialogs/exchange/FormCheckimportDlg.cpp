#include "dialogs/exchange/FormCheckimportDlg.h"

#include "dialogs/api/SkarbDlg.h"
#include "dialogs/art/DialogArt.h"
#include "dialogs/exchange/ExchangeArt.h"
#include "dialogs/exchange/ExchangeFiles.h"
#include "dialogs/exchange/ExchangeWidgets.h"
#include "dialogs/frame/ExportEdge.h"
#include "dialogs/frame/LibraryRuntime.h"
#include "dialogs/frame/ScopedForm.h"

#include "core/connection/ConnectionFactory.h"
#include "core/settings/ProgIni.h"

#include "platform/data/Connection.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageService.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

namespace dlg {

TFormCheckimportDlg *FormCheckimportDlg = nullptr;

namespace {

const QSize kToggleSize{400, 32};

QString withoutQuotes(const QString &text)
{
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.mid(1, text.size() - 2);
    return text;
}

} // namespace

TFormCheckimportDlg::TFormCheckimportDlg(QWidget *parent)
    : TExchangeFileDlg({QStringLiteral("FormCheckimportDlg"), QStringLiteral("Aenderungsimport"),
                        art::importBackground(kSize), QStringLiteral("Wo sind die Änderungsdaten ?"),
                        QStringLiteral("Importdatenbank wählen"), QStringLiteral("Import ausführen"), 170,
                        kTableListDelay},
                       parent)
{
    StringGridTableNames->hide();

    auto *toggles = new ToggleGroup(this);
    fcImageBtnOnlyNewData = imageButton(this, QStringLiteral("fcImageBtnOnlyNewData"), QPixmap(),
                                        QStringLiteral("Nur neuere Daten werden in den eigenen\r\n"
                                                       "Datenbestand übernommen."));
    fcImageBtnOnlyNewData->move(kMargin, progressBottom() + 10);
    const QString onlyNewer = QStringLiteral("Nur neuere Daten berücksichtigen");
    toggles->add(fcImageBtnOnlyNewData, art::checkToggleGlyph(kToggleSize, onlyNewer, true),
                 art::checkToggleGlyph(kToggleSize, onlyNewer, false));
    CheckboxbtnAllDataToMe = imageButton(this, QStringLiteral("CheckboxbtnAllDataToMe"), QPixmap(),
                                         QStringLiteral("Alle Daten werden in den eigenen\r\n"
                                                        "Datenbestand übernommen.\r\n"
                                                        "Vorhandene werden überschrieben."));
    CheckboxbtnAllDataToMe->move(kMargin, progressBottom() + 48);
    const QString allToMe = QStringLiteral("In den eigenen Bestand aufnehmen");
    toggles->add(CheckboxbtnAllDataToMe, art::checkToggleGlyph(kToggleSize, allToMe, true),
                 art::checkToggleGlyph(kToggleSize, allToMe, false));

    LCoolButtonCheckImpData = imageButton(this, QStringLiteral("LCoolButtonCheckImpData"),
                                          art::magnifierGlyph(kGlyph), QStringLiteral("Bearbeiten der Importdaten"));
    LCoolButtonCheckImpData->move(kMargin, buttonTop());
    fcImageBtnHelp = imageButton(this, QStringLiteral("fcImageBtnHelp"), art::helpGlyph(kGlyph),
                                 QStringLiteral("Was geht hier ab?"));
    fcImageBtnHelp->move(kMargin + kGlyph + 16, buttonTop());

    connect(LCoolButtonCheckImpData, &TfcImageBtn::clicked, this,
            guarded([this] { LCoolButtonCheckImpDataClick(); }));
    connect(fcImageBtnHelp, &TfcImageBtn::clicked, this, guarded([this] { fcImageBtnHelpClick(); }));
}

TFormCheckimportDlg::~TFormCheckimportDlg() = default;

void TFormCheckimportDlg::FormShow()
{
    if (DirectoryEdit->text().trimmed().isEmpty()) {
        QString proposed;
        GetExportDBFileName(DatabasePath, proposed);
        DirectoryEdit->setText(proposed);
    }
}

void TFormCheckimportDlg::EnableControls(bool enable)
{
    for (TfcImageBtn *button : {LCoolButtonCheckImpData, fcImageBtnOK, fcImageBtnCancel, fcImageBtnHelp})
        button->setEnabled(enable);
    StringGridTableNames->setVisible(enable);
    QCoreApplication::processEvents();
}

bool TFormCheckimportDlg::CheckFile()
{
    const QString fileName = withoutQuotes(DirectoryEdit->text());
    DirectoryEdit->setText(fileName);
    if (fileName.trimmed().isEmpty()) {
        ui::MessageService::warning(QStringLiteral("Datenbankname fehlt."));
        return false;
    }
    if (IsOwnCollection(DatabasePath, fileName)) {
        ui::MessageService::warning(AssignRefusedMessage(DatabasePath, fileName));
        return false;
    }
    const QString password = ConfiguredSysdbaPassword();
    m_checkConnection = CreateIBSQLConnection(fileName, QStringLiteral("SYSDBA"), password,
                                              QStringLiteral("TEMPIBSQLConnection"), !m_firstCheck);
    m_firstCheck = false;
    return m_checkConnection != nullptr;
}

void TFormCheckimportDlg::GetTableList()
{
    EnableControls(false);
    m_listedFile.clear();
    m_checkConnection.reset();
    bool checked = false;
    try {
        checked = CheckFile();
    } catch (...) {
        reportLibraryError();
        fcImageBtnCancel->setEnabled(true);
        throw;
    }
    if (!checked) {
        DirectoryEdit->setEnabled(true);
        fcImageBtnCancel->setEnabled(true);
        return;
    }
    try {
        fillTableList();
    } catch (...) {
        reportLibraryError();
        DBProgressBar->hide();
        fcImageBtnCancel->setEnabled(true);
    }
    m_checkConnection.reset();
}

void TFormCheckimportDlg::fillTableList()
{
    EnableControls(false);
    DBProgressBar->show();
    StringGridTableNames->clearRows();
    FillExportTableGrid(*m_checkConnection, PlainTableNames(*m_checkConnection), QString(), *StringGridTableNames,
                        *DBProgressBar);
    DBProgressBar->hide();
    if (StringGridTableNames->isEmptyGrid()) {
        fcImageBtnCancel->setEnabled(true);
        return;
    }
    m_listedFile = DirectoryEdit->text();
    EnableControls(true);
}

void TFormCheckimportDlg::fcImageBtnOKClick()
{
    if (!CheckFile())
        return;
    // A name edited after the list was read is read again first; OK then
    // stands for a file whose tables were seen.
    if (DirectoryEdit->text() != m_listedFile) {
        GetTableList();
        return;
    }
    accept();
}

void TFormCheckimportDlg::fcImageBtnDirClick()
{
    TExchangeFileDlg::fcImageBtnDirClick();
    TimerGetTableList->start();
}

void TFormCheckimportDlg::LCoolButtonCheckImpDataClick()
{
    // The view prunes the file it shows: never the collection itself.
    if (CheckFile())
        ShowImportTreeView(this, DirectoryEdit->text());
    TimerGetTableList->start();
}

QString TFormCheckimportDlg::HelpText()
{
    return QStringLiteral(
        "An dieser Stelle haben Sie die\rmehrere Möglichkeiten die Importdaten\rzu beeinflussen.\r\r"
        "a) Der Knopf Lupe(?)\rHierbei können Sie den Datenbestand\rkontrollieren und nicht gewünschte Daten\r"
        "aus der Importdatei entfernen.\r\rb) Der Knopf (OK)\rMit diesem Knopf wird er Import durchgeführt.\r\r"
        "c) Der Knopf (Abbruch)\rMit diesem Knopf wird der Dialog abgebrochen.\r\r"
        "d) (Nur neuere Daten berücksichtigen)\rMit dieser Option wird das Versionsflag\r"
        "berücksichtigt. Jeder Datensatz weiß wie\roft er geändert wurde.\r\r"
        "e) (In den eigenen Bestand aufnehmen)\rDie Daten werden auf Ihr Eigentümerflag\r"
        "umgesetzt.Vorhandene werden überschrieben.");
}

void TFormCheckimportDlg::fcImageBtnHelpClick()
{
    ::ShowHelp(HelpText().toUtf8().constData());
}

bool ShowAndGetImportFile(const QString &databasePath, QString &importFile, int &onlyNewer, int &takeOwner)
{
    importFile.clear();
    onlyNewer = 1;
    takeOwner = 0;
    LibraryRuntime &runtime = LibraryRuntime::instance();
    ScopedForm<TFormCheckimportDlg> form(FormCheckimportDlg);
    form->DatabasePath = databasePath;
    form->FormShow();
    if (runtime.runModal(*form) != QDialog::Accepted)
        return false;
    const QString fileName = form->DirectoryEdit->text();
    if (IsOwnCollection(databasePath, fileName)) {
        ui::MessageService::warning(AssignRefusedMessage(databasePath, fileName));
        return false;
    }
    importFile = fileName;
    takeOwner = form->CheckboxbtnAllDataToMe->isChecked() ? 0 : 1;
    onlyNewer = form->fcImageBtnOnlyNewData->isChecked() ? 0 : 1;
    return true;
}

} // namespace dlg
