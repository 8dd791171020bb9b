#include "mainwin/transfer/TableConverter.h"

#include "mainwin/SkarbMain.h"
#include "mainwin/transfer/TransferHost.h"
#include "mainwin/transfer/WaitWindowShown.h"

#include "platform/data/DataSet.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Table.h"
#include "platform/tables/DestTableDlg.h"
#include "platform/widgets/MessageService.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

TableConverter::TableConverter(TransferHost &host)
    : m_host(host)
{
}

void TableConverter::ConvertDataSet(data::DataSet *source)
{
    if (!source)
        return;
    if (source->isActive())
        source->checkBrowseMode();
    QString name;
    if (auto *table = dynamic_cast<data::Table *>(source))
        name = QFileInfo(table->tableName()).fileName();
    else if (source->isActive())
        name = QStringLiteral("Query");
    else
        throw data::DatabaseError(QStringLiteral("Operation bei geschlossener Datenmenge nicht ausführbar"));

    DestTableSettings settings;
    settings.type = tables::TableType::Paradox;
    settings.fileName = QDir::home().filePath(name + tables::tableExtension(settings.type));
    settings.languageDriver = LastConvertCharSet;
    if (!m_host.chooseDestinationTable(settings))
        return;
    LastConvertCharSet = settings.languageDriver;

    if (QWidget *window = m_host.window())
        window->repaint();
    const WaitWindowShown wait(QStringLiteral("Zieltabelle wird erstellt. Bitte warten.."));
    if (!wait.shown())
        return;
    tables::ExportDataSet(*source, settings.fileName, settings.type, LastConvertCharSet, settings.recordCount);
    HideWaitEnd();
    const int records = tables::TableRecordCount(settings.fileName, settings.type);
    ui::MessageService::information(QStringLiteral("Tabelle %1 erfolgreich mit %2 Datensätzen erzeugt.")
                                        .arg(QFileInfo(settings.fileName).fileName())
                                        .arg(records));
}
