#include "mainwin/commands/FilterCommands.h"

#include "mainwin/commands/CommandHost.h"

#include "platform/data/DataSet.h"
#include "platform/widgets/navigator/Navigator.h"

#include <QAbstractButton>

void TFilterCommands::EditFilter()
{
    ui::Navigator *navigator = m_ctx.host.navigator();
    if (!navigator)
        return;
    data::DataSet *dataSet = navigator->dataSet();
    if (dataSet)
        dataSet->disableControls();
    struct Enable
    {
        data::DataSet *dataSet;
        ~Enable()
        {
            if (dataSet)
                dataSet->enableControls();
        }
    } enable{dataSet};
    navigator->execute(ui::NavFunction::TableFilter);
}

void TFilterCommands::SwitchFilter(QAbstractButton *button)
{
    ui::Navigator *navigator = m_ctx.host.navigator();
    if (navigator && navigator->filterState() != ui::Navigator::FilterState::None)
        navigator->execute(ui::NavFunction::ActiveFilter);
    if (button)
        button->setChecked(navigator && navigator->filterState() == ui::Navigator::FilterState::On);
}
