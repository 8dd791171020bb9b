#include "dialogs/exchange/ExchangeFiles.h"

#include "dialogs/backup/FileChoice.h"
#include "dialogs/exchange/ExchangeWidgets.h"

#include "core/dbserver/DatabasePath.h"
#include "core/exchange/ExportTarget.h"
#include "core/settings/ProgIni.h"
#include "core/sql/SqlMetadata.h"
#include "core/util/AppError.h"
#include "core/util/SystemInfo.h"

#include "platform/data/Connection.h"
#include "platform/fb/Catalogue.h"
#include "platform/widgets/MessageService.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>

namespace dlg {

namespace {

const QString kExportColumn = QStringLiteral("EXPORT");

} // namespace

void SetupExchangeFileRequest(FileRequest &request, const QString &title)
{
    // A name typed in the dialog may be a file still to come (the export creates it).
    request.kind = FileRequest::Kind::AnyFile;
    request.title = title;
    const QString firebird = QStringLiteral("(*.fdb) FireBird DataBase (*.fdb)");
    const QString interbase = QStringLiteral("(*.gdb) InterBase Database (*.gdb)");
    const QString all = QStringLiteral("(*.*) All Files (*)");
    if (IsWinXP() || IsWinME()) {
        request.defaultSuffix = QStringLiteral("fdb");
        request.filters = {firebird, interbase, all};
    } else {
        request.defaultSuffix = QStringLiteral("gdb");
        request.filters = {interbase, firebird, all};
    }
}

bool BrowseExchangeFile(QWidget *parent, const FileRequest &question, QLineEdit &edit)
{
    FileRequest request = question;
    if (!ExtractServerName(edit.text()).isEmpty()) {
        ui::MessageService::information(QStringLiteral("Verzeichnisanzeige nur lokal möglich."));
        return false;
    }
    if (!edit.text().trimmed().isEmpty())
        request.start = QFileInfo(edit.text().trimmed()).absolutePath();
    const QStringList chosen = ChooseFiles(parent, request);
    if (chosen.isEmpty())
        return false;
    edit.setText(chosen.constFirst());
    return true;
}

bool IsOwnCollection(const QString &databasePath, const QString &fileName)
{
    // The export component's own test raises for the same database; its
    // other checks (extension, length) are not asked here.
    try {
        RequireDifferentDatabases(databasePath, fileName);
        return false;
    } catch (const AppError &) {
        return true;
    }
}

QString AssignRefusedMessage(const QString &databasePath, const QString &fileName)
{
    return QStringLiteral("%1 kann nicht zu %2 zugewiesen werden").arg(databasePath, fileName);
}

QString ConfiguredSysdbaPassword()
{
    if (!ProgIniFile() && !QFileInfo::exists(IniFileName()))
        return DefaultSysdbaPassword();
    QString password;
    ReadSysdbaPassword(password);
    return password;
}

QStringList PlainTableNames(data::Connection &connection)
{
    QStringList plain;
    for (const QString &name : connection.tableNames()) {
        // A table that needs quotes is no table of a collection; its name never goes into SQL text.
        if (fb::catalogue::isPlainName(name))
            plain.append(name);
    }
    return plain;
}

void FillExportTableGrid(data::Connection &connection, const QStringList &tables, const QString &countCondition,
                         ExchangeTableGrid &grid, QProgressBar &progress)
{
    grid.clearRows();
    progress.setRange(0, int(tables.size()));
    progress.setValue(0);
    for (const QString &table : tables) {
        progress.setValue(progress.value() + 1);
        if (FieldExists(connection, table, kExportColumn))
            grid.addTableRow(table, CountRecords(connection, table, countCondition));
    }
}

} // namespace dlg
