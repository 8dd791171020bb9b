#pragma once

#include "platform/data/DataSet.h"

#include <QPointer>

// Keeps a dataset's controls still while it lives (while its rows are read
// anew or walked), and lets them show the dataset again at its end.
class ControlsDisabled
{
public:
    explicit ControlsDisabled(data::DataSet *dataSet) : m_dataSet(dataSet)
    {
        if (m_dataSet)
            m_dataSet->disableControls();
    }
    ~ControlsDisabled()
    {
        if (m_dataSet)
            m_dataSet->enableControls();
    }
    ControlsDisabled(const ControlsDisabled &) = delete;
    ControlsDisabled &operator=(const ControlsDisabled &) = delete;

private:
    QPointer<data::DataSet> m_dataSet;
};
