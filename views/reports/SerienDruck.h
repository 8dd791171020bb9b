#pragma once

#include "views/reports/DetailReport.h"

// The series in detail, one band per series: title, genre and years, the
// publisher, subtitle and number of issues, the estimated value, whether the
// series is complete, its picture and its two memos (cut at their boxes).
class TSerienDruck : public TDetailReport
{
    Q_OBJECT

public:
    // Bound to the data set, or to the data module's series table when none is given.
    explicit TSerienDruck(QObject *owner = nullptr, data::DataSet *dataSet = nullptr);

    // Binds every text, expression and the picture to the data set (the tree
    // view's query); the caller sets the report's own data set.
    void BindDataSet(data::DataSet *dataSet) { bindItems(dataSet); }

    void DetailBand1BeforePrint(report::Band &band, bool &print) { ConvertMemos(print); }

    report::Memo *QRMemoBesonderheiten = nullptr;
    report::Memo *QRMemoQuerverweise = nullptr;
    report::Label *QRLabelkomplett = nullptr;
    TQRDBMImage *QRDBMImageSerie = nullptr;
};

// The series report while its caller shows it, else none.
extern TSerienDruck *SerienDruck;
