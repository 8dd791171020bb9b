#pragma once

#include "views/reports/DetailReport.h"

// The heroes in detail, one band per hero: the name, the picture, the cross
// references and the description, both of which make the band grow with
// their text.
class TPrintHelden : public TDetailReport
{
    Q_OBJECT

public:
    // Bound to the data set, or to the data module's heroes table when none is given.
    explicit TPrintHelden(QObject *owner = nullptr, data::DataSet *dataSet = nullptr);

    // Converts the memos; the description moves down by what the cross
    // references grew, so that the two never print over each other.
    void DetailBand1BeforePrint(report::Band &band, bool &print);

    report::Memo *QRDBRichTextquerverweise = nullptr;
    report::Memo *QRDBRichTextBeschreibung = nullptr;
    report::Label *QRLabelBeschreibung = nullptr;
    TQRDBMImage *QRDBMImageHeld = nullptr;
};

// The hero report while its caller shows it, else none.
extern TPrintHelden *PrintHelden;
