#include "mainwin/transfer/FilterExport.h"

#include "mainwin/transfer/TransferHost.h"
#include "mainwin/transfer/WaitWindowShown.h"

#include "core/datamodule/DMSkarb.h"
#include "platform/data/DataSetWalk.h"
#include "core/datamodule/QueryRoutines.h"
#include "core/util/AppError.h"
#include "core/util/UiHelpers.h"
#include "platform/data/Query.h"
#include "platform/data/Table.h"
#include "platform/fb/Catalogue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/ApplicationObject.h"

#include <memory>

namespace {

Page pageOf(int combination)
{
    switch (combination) {
    case 0:
    case 1:
    case 2:
        return Page::Serien;
    case 3:
    case 4:
        return Page::Hefte;
    case 5:
        return Page::Geschichten;
    case 6:
        return Page::Kuenstler;
    default:
        return Page::Helden;
    }
}

// The series an issue belongs to, found by the issue's values as they are:
// text, and the series' start as a date.
const QString kSeriesOfIssue = QStringLiteral(" WHERE OWNER = :OWNER AND TITEL = :TITEL AND SERIENUNTERTITEL = "
                                              ":SERIENUNTERTITEL AND VERLAG = :VERLAG AND VON = :VON");

void bindSeriesOfIssue(data::Query &query, const data::DataSet &issue)
{
    query.setParam(QStringLiteral("OWNER"), issue.fieldByName(QStringLiteral("OWNER")).value());
    query.setParam(QStringLiteral("TITEL"), issue.fieldByName(QStringLiteral("SERIENTITEL")).value());
    query.setParam(QStringLiteral("SERIENUNTERTITEL"), issue.fieldByName(QStringLiteral("SERIENUNTERTITEL")).value());
    query.setParam(QStringLiteral("VERLAG"), issue.fieldByName(QStringLiteral("VERLAG")).value());
    query.setParam(QStringLiteral("VON"), issue.fieldByName(QStringLiteral("SERIENERSCHDATUM")).value());
}

} // namespace

FilterExport::FilterExport(TDMSkarb &dm, TransferHost &host)
    : m_dm(dm)
    , m_host(host)
{
}

bool FilterExport::prepare(int combination)
{
    if (!m_host.selectPage(pageOf(combination)))
        return false;
    // The user sets the filter there and switches it on.
    return m_host.showPrintOptions(QString());
}

void FilterExport::run(int combination)
{
    if (!prepare(combination))
        return;
    ui::Application::processMessages();
    const QString path = m_dm.GetExportDatabasePath();
    if (!m_dm.CreateSkarbExportDataBaseFile(path))
        return;
    data::Database &collection = *m_dm.DatabaseVuzure;
    try {
        // The reads run in it; the rows go to the export database through connections of their own.
        collection.startTransaction();
        data::DataSet *page = m_host.masterDataSet();
        if (!page)
            data::abort();
        switch (combination) {
        case 0:
            m_dm.ExportDataSetToExportDB(*page, QStringLiteral("Serien"));
            break;
        case 1:
            exportSeriesWithIssues(*page);
            break;
        case 2:
            exportSeriesWithIssuesAndStories(*page);
            break;
        case 3:
            exportFilteredHefte(*page, path);
            break;
        case 4:
            NotImplemented();
        default:
            m_dm.ExportDataSetToExportDB(*page, QString());
            break;
        }
        collection.commit();
    } catch (...) {
        ui::reportException();
        try {
            if (collection.inTransaction())
                collection.rollback();
        } catch (...) {
            ui::reportException();
        }
    }
    for (data::Query *query : {m_dm.QryBatchMoveHefte, m_dm.QryBatchMoveGeschichten})
        if (query->isActive())
            query->close();
    Delay(500);
}

void FilterExport::exportSeriesWithIssues(data::DataSet &series)
{
    if (!m_dm.ExportDataSetToExportDB(series, QStringLiteral("Serien")))
        return;
    data::Query &issues = *m_dm.QryBatchMoveHefte;
    issues.open();
    // The query follows the series table: each series' issues in turn.
    for (series.first(); !series.eof(); series.next()) {
        const QString number = issues.isEmpty() ? QStringLiteral("0")
                                                : issues.fieldByName(QStringLiteral("HEFTNR")).asString();
        if (!m_dm.ExportDataSetToExportDB(issues, QStringLiteral("HeftNr") + number))
            break;
    }
    issues.close();
}

void FilterExport::exportSeriesWithIssuesAndStories(data::DataSet &series)
{
    if (!m_dm.ExportDataSetToExportDB(series, QStringLiteral("Serien")))
        return;
    data::Query &issues = *m_dm.QryBatchMoveHefte;
    data::Query &stories = *m_dm.QryBatchMoveGeschichten;
    issues.open();
    stories.open();
    for (series.first(); !series.eof(); series.next()) {
        const QString title = issues.isEmpty() ? QString()
                                               : issues.fieldByName(QStringLiteral("SERIENTITEL")).asString();
        if (!m_dm.ExportDataSetToExportDB(issues, QStringLiteral("Heftetitel ") + title))
            return;
        // A failed story export ends this series' issues only.
        for (issues.first(); !issues.eof(); issues.next())
            if (!m_dm.ExportDataSetToExportDB(stories, QStringLiteral("Geschichten zur HeftNr ")
                                                           + issues.fieldByName(QStringLiteral("HEFTNR")).asString()))
                break;
    }
}

void FilterExport::exportFilteredHefte(data::DataSet &issues, const QString &exportPath)
{
    m_dm.ExportDataSetToExportDB(issues, QString());
    std::unique_ptr<data::Database> exportDatabase(
        OpenBdeIBDatabase(exportPath, QStringLiteral("SYSDBA"), AdminPassword, QStringLiteral("IBTMPDatabase"), false));
    if (!exportDatabase)
        throw AppError(QStringLiteral("Fehler Datenbank ") + exportPath);

    data::Table exportSeries;
    exportSeries.setDatabase(exportDatabase.get());
    exportSeries.setTableName(m_dm.TblSerien->tableName());
    if (!m_dm.CreateTableLike(*m_dm.TblSerien, exportSeries))
        return;
    exportSeries.open();
    const QString table = fb::catalogue::checkedName(exportSeries.tableName());

    // The key values go as parameters: texts with apostrophes stay texts, the date stays a date.
    data::Query counted;
    counted.setConnection(exportDatabase.get());
    counted.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + table + kSeriesOfIssue);
    data::Query series;
    series.setConnection(m_dm.DatabaseVuzure);
    series.setSql(QStringLiteral("SELECT * FROM ") + table + kSeriesOfIssue);

    // Two look-ups per filtered issue: a while for a whole collection.
    const WaitWindowShown wait(QStringLiteral("Serien der Hefte werden exportiert. Bitte warten.."));
    const data::DataSetWalk walk(issues);
    for (issues.first(); !issues.eof(); issues.next()) {
        bindSeriesOfIssue(counted, issues);
        counted.open();
        const int present = counted.fieldAt(0).asInteger();
        counted.close();
        if (present != 0)
            continue;
        bindSeriesOfIssue(series, issues);
        series.open();
        if (!series.isEmpty())
            m_dm.BatchMoveDataSet(series, exportSeries, BatchMode::Append, 1);
        series.close();
    }
}
