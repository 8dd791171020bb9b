#pragma once

#include "platform/data/DataSet.h"

namespace data {

// While it lives, the dataset's controls are disabled; afterwards the dataset
// stands on the record it stood on before (when that is still there) and its
// controls follow it again. For the commands that walk a table the user sees.
class DataSetWalk
{
public:
    explicit DataSetWalk(DataSet &dataSet)
        : m_dataSet(dataSet)
        , m_position(dataSet.isActive() ? dataSet.bookmark() : Bookmark())
    {
        m_dataSet.disableControls();
    }
    ~DataSetWalk()
    {
        try {
            if (m_position.isValid() && m_dataSet.bookmarkValid(m_position))
                m_dataSet.gotoBookmark(m_position);
        } catch (...) {
            // The walk's own outcome is what counts.
        }
        m_dataSet.enableControls();
    }
    DataSetWalk(const DataSetWalk &) = delete;
    DataSetWalk &operator=(const DataSetWalk &) = delete;

private:
    DataSet &m_dataSet;
    Bookmark m_position;
};

} // namespace data
