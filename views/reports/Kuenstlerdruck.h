#pragma once

#include "views/reports/DetailReport.h"

// The artists in detail, one band per artist: names, birth and death,
// nationality, the portrait, career and bibliography (cut at their boxes),
// and the trades the artist works in.
class TKuenstlerdruck : public TDetailReport
{
    Q_OBJECT

public:
    // Bound to the data set, or to the data module's artists table when none is given.
    explicit TKuenstlerdruck(QObject *owner = nullptr, data::DataSet *dataSet = nullptr);

    void DetailBand1BeforePrint(report::Band &band, bool &print) { ConvertMemos(print); }

    report::Memo *QRMemowerdegang = nullptr;
    report::Memo *QRMemoBibliographie = nullptr;
    TQRDBMImage *QRDBMImageKuenstler = nullptr;
};

// The artist report while its caller shows it, else none.
extern TKuenstlerdruck *Kuenstlerdruck;
