#pragma once

#include "views/reports/DetailReport.h"

// The stories in detail, one band per story: owner, series and publisher,
// the issue and story numbers, titles, original, language and the artists,
// and the remarks, which make the band grow with their text.
class TPrnGeschichten : public TDetailReport
{
    Q_OBJECT

public:
    // Bound to the data set, or to the data module's stories table when none is given.
    explicit TPrnGeschichten(QObject *owner = nullptr, data::DataSet *dataSet = nullptr);

    // Binds every text and expression to the data set (the tree view's
    // query); the caller sets the report's own data set.
    void BindDataSet(data::DataSet *dataSet) { bindItems(dataSet); }

    void QRBand1BeforePrint(report::Band &band, bool &print) { ConvertMemos(print); }

    report::Memo *RichMemo = nullptr;
};

// The story report while its caller shows it, else none.
extern TPrnGeschichten *PrnGeschichten;
