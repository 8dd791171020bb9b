#pragma once

#include "views/report/DataSetBuilder.h"

#include <QString>

class QObject;

namespace data {
class DataSet;
}

// Shows the list report of an open dataset in the preview (maximised), from
// which the user prints. Nothing happens without a dataset; a closed one
// raises the dataset error; pending edits are posted first. The caption
// becomes the title ("Vorschau - " caption; its first line for the window).
// The dataset's controls stay disabled until the report is freed again.
void PreviewDataSet(QObject* owner, data::DataSet* dataSet, int maxWidth, const QString& caption, bool modal);
// The same with other pauses (tests and benchmarks pass 0).
void PreviewDataSet(QObject* owner, data::DataSet* dataSet, int maxWidth, const QString& caption, bool modal,
                    const ListPrintPauses& pauses);
