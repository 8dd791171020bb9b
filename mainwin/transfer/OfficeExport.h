#pragma once

#include <QString>

#include <memory>
#include <vector>

class TransferHost;

namespace data {
class DataSet;
}
namespace report {
class ExportFilter;
class Report;
}

// The office export: the page's table, as filtered, into a file for a
// spreadsheet or a word processor, written by the report engine's exporters.

// CSV, text, HTML, RTF and XLSX, in the order the report exporters list them.
std::vector<std::unique_ptr<report::ExportFilter>> OfficeExportFilters();

// The report the office export writes: the title, the column labels once,
// then one line per record with every visible field the list report lists
// (pictures and memos are left out), each column as wide as its field; the
// columns go on beyond the page, where the exporters take them as well.
std::unique_ptr<report::Report> BuildOfficeExportReport(data::DataSet &dataSet, const QString &title);

// The command: the print options, then the file and its format, then the file.
void RunOfficeExport(TransferHost &host);
