#pragma once

#include <QString>

class TDMSkarb;
class TransferHost;

namespace data {
class DataSet;
}

// The filtered export: the rows the user filters on one page, with their
// dependent rows by the combination chosen, go into the export database.
//
//   0 the series           1 the series with their issues
//   2 the series with their issues and the issues' stories
//   3 the issues and the series they belong to
//   4 the issues with their stories (not built: "Funktion noch nicht implementiert.")
//   5 the stories          6 the artists          7 the heroes
class FilterExport
{
public:
    FilterExport(TDMSkarb &dm, TransferHost &host);

    // Runs the combination; an error is shown and rolls back the reads'
    // transaction (rows already in the export database stay there).
    void run(int combination);

private:
    // The combination's page made current and the print options accepted.
    bool prepare(int combination);
    void exportSeriesWithIssues(data::DataSet &series);
    void exportSeriesWithIssuesAndStories(data::DataSet &series);
    void exportFilteredHefte(data::DataSet &issues, const QString &exportPath);

    TDMSkarb &m_dm;
    TransferHost &m_host;
};
