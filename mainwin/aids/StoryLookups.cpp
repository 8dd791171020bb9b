#include "mainwin/aids/StoryLookups.h"

#include "mainwin/aids/AidSupport.h"
#include "mainwin/aids/AidsHost.h"

#include "core/datamodule/DMSkarb.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/dbcontrols/DBEdit.h"
#include "platform/widgets/dbcontrols/DBLookupComboBox.h"

namespace {

void setDisplayWidth(data::DataSet &dataSet, const QString &name, int width)
{
    if (data::Field *f = dataSet.findField(name))
        f->setDisplayWidth(width);
}

} // namespace

QString QuotedFilterText(const QString &text)
{
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

void PrepareSeriesLookupList(data::DataSet &series)
{
    setDisplayWidth(series, QStringLiteral("TITEL"), 40);
    setDisplayWidth(series, QStringLiteral("VERLAG"), 30);
    series.setFilter(QStringLiteral("OWNER=") + QuotedFilterText(CurrentOwner));
    series.setFiltered(true);
}

void ResetLookupList(data::DataSet &dataSet)
{
    dataSet.disableControls();
    try {
        dataSet.setFiltered(false);
        dataSet.setFilter(QString());
        const QString title = dataSet.findField(QStringLiteral("SERIENTITEL")) ? QStringLiteral("SERIENTITEL")
                                                                                 : QStringLiteral("TITEL");
        setDisplayWidth(dataSet, title, 60);
        setDisplayWidth(dataSet, QStringLiteral("VERLAG"), 60);
    } catch (...) {
        dataSet.enableControls();
        throw;
    }
    dataSet.enableControls();
}

void TStoryLookups::attach(const Controls &controls)
{
    m_serientitel = controls.serientitel;
    m_heftNrBez = controls.heftNrBez;
    m_nrFortsetzung = controls.nrFortsetzung;
    // A chosen row is applied after the list closed: queued, the handlers see it.
    if (m_serientitel) {
        onSignal(m_serientitel.data(), &ui::DBLookupComboBox::dropDown, [this] { DBLookupComboBoxEditGeschichtenTitelDropDown(); });
        onSignal(m_serientitel.data(), &ui::DBLookupComboBox::closeUp, [this] { DBLookupComboBoxEditGeschichtenTitelCloseUp(); },
           Qt::QueuedConnection);
    }
    if (m_heftNrBez) {
        onSignal(m_heftNrBez->events(), &ui::DataControlEvents::entered, [this] { DBLCmBoxGeschichtenHeftNrEnter(); });
        onSignal(m_heftNrBez.data(), &ui::DBLookupComboBox::closeUp, [this] { DBLCmBoxGeschichtenHeftNrCloseUp(); },
           Qt::QueuedConnection);
        onSignal(m_heftNrBez->events(), &ui::DataControlEvents::exited, [this] { DBLCmBoxGeschichtenHeftNrExit(); });
    }
    if (m_nrFortsetzung)
        onSignal(m_nrFortsetzung->events(), &ui::DataControlEvents::exited, [this] { DBEditNRFortsetzungExit(); });
}

// ---------------------------------------------------------------- series choice

void TStoryLookups::DBLookupComboBoxEditGeschichtenTitelDropDown()
{
    PrepareSeriesLookupList(*m_module.TblSerien);
}

void TStoryLookups::DBLookupComboBoxEditGeschichtenTitelCloseUp()
{
    data::DataSet &story = *m_module.TblGeschichten;
    data::DataSet &series = *m_module.TblSerien;
    try {
        bool written = true;
        if (story.isEditing() && m_serientitel && m_serientitel->isModified())
            written = m_serientitel->updateRecord();
        if (written && story.isEditing() && !textOf(story, "SERIENTITEL").isEmpty()) {
            fieldOf(story, "VERLAG").setAsString(textOf(series, "VERLAG"));
            fieldOf(story, "SERIENUNTERTITEL").setAsString(textOf(series, "SERIENUNTERTITEL"));
            fieldOf(story, "SERIENERSCHDATUM").setAsVariant(fieldOf(series, "VON").value());
        }
    } catch (...) {
        ResetLookupList(series);
        throw;
    }
    ResetLookupList(series);
}

// ---------------------------------------------------------------- issue choice

QString TStoryLookups::IssueFilterText(const QString &owner, const QString &title, const QString &seriesDate,
                                       const QString &publisher, const QString &subtitle)
{
    return QStringLiteral("OWNER=") + QuotedFilterText(owner) + QStringLiteral(" and SERIENTITEL=")
        + QuotedFilterText(title) + u' ' + QStringLiteral(" and SERIENERSCHDATUM=")
        // A story without a series has no date; no issue matches it.
        + (seriesDate.isEmpty() ? QStringLiteral("NULL") : QuotedFilterText(seriesDate))
        + QStringLiteral(" and VERLAG=") + QuotedFilterText(publisher) + u' '
        + QStringLiteral(" and SERIENUNTERTITEL=") + QuotedFilterText(subtitle);
}

void TStoryLookups::DBLCmBoxGeschichtenHeftNrEnter()
{
    const data::DataSet &story = *m_module.TblGeschichten;
    data::DataSet &issues = *m_module.TblHefte;
    const QString filter = IssueFilterText(CurrentOwner, textOf(story, "SERIENTITEL"), textOf(story, "SERIENERSCHDATUM"),
                                           textOf(story, "VERLAG"), textOf(story, "SERIENUNTERTITEL"));
    if (issues.filter() != filter)
        issues.setFilter(filter);
    issues.setFiltered(true);
}

void TStoryLookups::DBLCmBoxGeschichtenHeftNrCloseUp()
{
    data::DataSet &story = *m_module.TblGeschichten;
    const data::DataSet &issue = *m_module.TblHefte;
    bool written = true;
    if (story.isEditing() && m_heftNrBez && m_heftNrBez->isModified())
        written = m_heftNrBez->updateRecord();
    if (written && story.isEditing()) {
        fieldOf(story, "ANZAHLGESCHICHTEN").setAsVariant(issue.fieldByName(QStringLiteral("ANZAHLGESCHICHTEN")).value());
        fieldOf(story, "AUSGABE").setAsString(textOf(issue, "AUSGABE"));
        fieldOf(story, "HEFTNUMMER").setAsVariant(issue.fieldByName(QStringLiteral("HEFTNR")).value());
        if (textOf(story, "GESCHICHTENTITEL").isEmpty())
            fieldOf(story, "GESCHICHTENTITEL").setAsString(textOf(issue, "HEFTTITEL"));
    }
    // The cover beside the story is that of the issue now chosen.
    m_module.QRYSuchBildInHefte->close();
    m_module.QRYSuchBildInHefte->open();
    ProcessPendingMessages();
}

void TStoryLookups::DBLCmBoxGeschichtenHeftNrExit()
{
    ResetLookupList(*m_module.TblHefte);
}

// ---------------------------------------------------------------- continuation number

QString TStoryLookups::ContinuationCountSql()
{
    // "starting with" reads the typed number as it stands: a "%" or "_" in it is no pattern.
    return QStringLiteral("select count(*) as anzahl from hefte where OWNER = :OWNER and SERIENTITEL = :SERIENTITEL "
                          "and NRBEZ starting with :NRBEZ");
}

QString TStoryLookups::ContinuationSearchSql()
{
    return QStringLiteral("select NRBEZ AS NR, HEFTTITEL AS HEFTTITEL ,VERLAG , ERSCHEINUNGSDATUM AS DATUM from hefte "
                          "where serientitel=:SERIENTITEL order by 1");
}

void TStoryLookups::DBEditNRFortsetzungExit()
{
    data::DataSet &story = *m_module.TblGeschichten;
    const QString number = m_nrFortsetzung ? m_nrFortsetzung->text().trimmed() : QString();
    const QString title = textOf(story, "SERIENTITEL");
    if (number.isEmpty() || story.state() == data::DataSetState::Browse || title.isEmpty())
        return;
    data::Query &count = *m_module.QryCount;
    count.close();
    count.setSql(ContinuationCountSql());
    count.clearParams();
    count.setParam(QStringLiteral("OWNER"), CurrentOwner);
    count.setParam(QStringLiteral("SERIENTITEL"), title);
    count.setParam(QStringLiteral("NRBEZ"), number);
    count.open();
    const int found = count.fieldByName(QStringLiteral("ANZAHL")).asInteger();
    count.close();
    if (found != 0)
        return;
    if (ui::MessageService::show(ui::MessageType::Confirmation,
                                 QStringLiteral("Heftnr [") + number + QStringLiteral("] nicht gefunden. Suchen?"),
                                 ui::MessageButton::Yes | ui::MessageButton::No)
        == ui::MessageButton::No)
        return;
    const std::optional<QString> chosen
        = m_host.chooseFromSearch(ContinuationSearchSql(), {{QStringLiteral("SERIENTITEL"), title}}, 0);
    if (chosen && story.isEditing())
        fieldOf(story, "NRFORTSETZUNG").setAsString(*chosen);
    ProcessPendingMessages();
}
