#pragma once

#include "views/reports/DetailReport.h"

// The issues in detail, one band per issue: the cover beside the series
// title and publisher, the numbers, dates, format, condition and
// prices, whether it is present and read, and its memo (cut at its box).
class TPRINTHEFTE : public TDetailReport
{
    Q_OBJECT

public:
    // Bound to the data set, or to the data module's issues table when none is given.
    explicit TPRINTHEFTE(QObject *owner = nullptr, data::DataSet *dataSet = nullptr);

    // Binds every text, expression and the picture to the data set (the tree
    // view's query); the caller sets the report's own data set.
    void BindDataSet(data::DataSet *dataSet) { bindItems(dataSet); }

    void DetailBand1BeforePrint(report::Band &band, bool &print) { ConvertMemos(print); }

    report::Memo *QRDBRichTextBesonderheiten = nullptr;
    report::Label *QRLabelheftvorhanden = nullptr;
    report::Label *QRLabelHeftgelesen = nullptr;
    TQRDBMImage *QRDBMImageHeft = nullptr;
};

// The issue report while its caller shows it, else none.
extern TPRINTHEFTE *PRINTHEFTE;
