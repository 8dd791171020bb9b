#pragma once

class TransferHost;

namespace data {
class DataSet;
}

// The table converter: a page's table, as filtered, into a Paradox, dBASE
// or ASCII table chosen in the destination-table dialog, in the code page
// of the language driver chosen there (kept in LastConvertCharSet).
class TableConverter
{
public:
    explicit TableConverter(TransferHost &host);

    // Cancelling the dialog ends it quietly; a closed dataset that is no
    // table raises the dataset error, as do the errors of the copy (the wait
    // window is hidden then, the files written so far removed).
    void ConvertDataSet(data::DataSet *source);

private:
    TransferHost &m_host;
};
