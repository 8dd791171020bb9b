#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace data {
class DataSet;
}
namespace report {
class ExportFilter;
}

// The table view's export: every row of a dataset with one column per
// field that is not a blob (title and display text), written through one of
// the report engine's export filters. Columns that do not fit on the page
// stand beyond it, so PDF shows what fits while the text, CSV, HTML, RTF and
// Excel files get every column.

// Writes the rows; raises the filter's error when the file cannot be written.
void ExportDataSetTo(data::DataSet &dataSet, report::ExportFilter &filter, const QString &path, const QString &title);

// The save dialog offers the filters; the chosen one writes the file, inside
// `around` when one is given (the caller's wait window). Nothing happens when
// the dialog is cancelled; errors go to the application's exception handling.
void ExportDataSet(QWidget *parent, data::DataSet &dataSet, const QString &title,
                   const std::function<void(const std::function<void()> &write)> &around = {});
