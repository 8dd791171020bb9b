// The record rules of the main window's pages: the stamps of the change
// exchange as a record enters editing, and the window's insert, delete and
// record-copy commands with their presets, warnings and fix-ups.

#include "mainwin/SkarbMain.h"

#include "mainwin/rules/RecordRules.h"

#include "core/datamodule/DMSkarb.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/navigator/DataSetAction.h"
#include "platform/widgets/navigator/Navigator.h"

void TFrmMain::DBExtenderEditingChanged(data::DataSource *source)
{
    // The data module saves the issue that follows a deleted one unchanged; that is no edit of the user's.
    if (source && source->dataSet() && !m_deleting) {
        data::DataSet &dataSet = *source->dataSet();
        switch (dataSet.state()) {
        case data::DataSetState::Insert: rules::StampInsert(dataSet, CurrentOwner); break;
        case data::DataSetState::Edit: rules::StampEdit(dataSet, CurrentOwner); break;
        default: break;
        }
    }
    UpdateStateLabel();
}

void TFrmMain::DataSetInsert1Execute()
{
    data::DataSet *dataSet = DBExtender->dataSet();
    if (!dataSet)
        return;
    dataSet->insert();
    if (m_page == Page::Hefte && dataSet->state() == data::DataSetState::Insert)
        rules::PresetNewIssue(*dataSet);
}

void TFrmMain::DataSetDelete1Execute()
{
    data::DataSet *dataSet = DataSetDelete1->dataSet();
    if (!dataSet)
        return;
    const QString warning = rules::DeleteWarning(m_page);
    if (!warning.isEmpty()
        && ui::MessageService::show(ui::MessageType::Confirmation, warning, ui::MessageButton::Yes | ui::MessageButton::Abort)
               == ui::MessageButton::Abort)
        return;
    m_deleting = true;
    struct EndOfDelete
    {
        bool &deleting;
        ~EndOfDelete() { deleting = false; }
    } endOfDelete{m_deleting};
    dataSet->deleteRecord();
    RefreshRecordDisplays();
}

void TFrmMain::fcImageBtnRecCopyClick()
{
    DBExtender->execute(ui::NavFunction::DuplicateRecord);
}

void TFrmMain::RecordCopy()
{
    data::DataSet *dataSet = DBExtender->dataSet();
    if (!dataSet || !DMSkarb)
        return;
    const Page page = m_page;
    const rules::IssueCopySource source = page == Page::Hefte ? rules::RememberIssue(*dataSet) : rules::IssueCopySource{};
    DBExtender->duplicateRecord();
    // The fix-ups belong to a new copy; a duplication that left none (its save
    // failed, a rule cancelled the new record) ends the copy here.
    if (dataSet->state() != data::DataSetState::Insert)
        return;
    rules::FixUpCopy(page, *dataSet, *DMSkarb, source, {m_settings.copyDateIntervall, m_settings.copyDateIntervallWeek});
    DMSkarb->setCopyFlag(true);
    RefreshDateColors();
}
