#include "core/util/DataSetEdit.h"

#include "platform/data/DataSet.h"
#include "platform/widgets/ApplicationObject.h"

bool PostIfModified(data::DataSet &dataSet)
{
    if (!dataSet.isEditing() || !dataSet.isModified())
        return true;
    try {
        dataSet.checkBrowseMode();
        return true;
    } catch (...) {
        ui::reportException();
        return false;
    }
}
