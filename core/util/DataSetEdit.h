#pragma once

namespace data {
class DataSet;
}

// Saves a pending change of the dataset. True when there was none or it was
// saved; false when saving failed, after the error went to the
// application's exception handling (the record then stays in editing).
bool PostIfModified(data::DataSet &dataSet);
