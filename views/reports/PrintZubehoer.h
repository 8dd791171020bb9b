#pragma once

#include "views/reports/DetailReport.h"

// The accessories in detail, one band per accessory: name, category and
// maker, article number, date, prices and values, whether it is present,
// its condition, series and artist, the picture, and the description, which
// makes the band grow with its text.
class TPrintZubehoer : public TDetailReport
{
    Q_OBJECT

public:
    // Bound to the data set, or to the data module's accessories table when none is given.
    explicit TPrintZubehoer(QObject *owner = nullptr, data::DataSet *dataSet = nullptr);

    void DetailBand1BeforePrint(report::Band &band, bool &print) { ConvertMemos(print); }

    report::Memo *QRDBRichTextBESONDERHEITEN = nullptr;
    report::Label *QRLVorhandenYesNo = nullptr;
    TQRDBMImage *QRDBMImageZubehoer = nullptr;
};

// The accessory report while its caller shows it, else none.
extern TPrintZubehoer *PrintZubehoer;
