#include "mainwin/aids/SeriesDates.h"

#include "mainwin/aids/AidSupport.h"

#include "mainwin/pages/PageSheet.h"

#include "core/datamodule/DMSkarb.h"
#include "core/util/Strings.h"
#include "platform/data/GermanFormat.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/dbcontrols/DBCheckBox.h"
#include "platform/widgets/dbcontrols/DBDateEdit.h"

namespace {

const QString kBis = QStringLiteral("BIS");

QDateTime midnight(const QDate &date)
{
    return data::german::naive(date);
}

} // namespace

void TSeriesDates::attach(const Controls &controls)
{
    m_von = controls.von;
    m_bis = controls.bis;
    m_komplett = controls.komplett;
    if (m_bis) {
        setHint(m_bis, QStringLiteral("Wenn das Feld leer ist wird auf Knopfdruck\r\ndas Vondatum übernommen.\r\n"
                                         "Kleinere Eingabe als Vondatum nicht möglich."));
        onSignal(m_bis->events(), &ui::DataControlEvents::entered, [this] { DBSERIENDateSerienBISEnter(); });
        m_bis->onDropDown = [this](ui::DBDateEdit &) { DBSERIENDateSerienBISDropDown(); };
    }
    if (m_komplett)
        onSignal(m_komplett.data(), &QAbstractButton::clicked, [this] { SerienKomplettDBCheckBoxClick(); });
}

QDate TSeriesDates::shownVon() const
{
    const QDate von = m_von ? m_von->date() : QDate();
    return von.isValid() && IsValidDateValue(von) ? von : QDate();
}

void TSeriesDates::DBSERIENDateSerienBISEnter()
{
    const QDate von = shownVon();
    if (!m_bis || !von.isValid())
        return;
    m_bis->setMinimumDate(von);
    m_bis->setYearListStart(von.year());
}

void TSeriesDates::DBSERIENDateSerienBISDropDown()
{
    const QDate von = shownVon();
    if (!m_bis || !von.isValid())
        return;
    QDateTime date = m_module.GetLastHeftDatum();
    if (!date.isValid())
        date = midnight(von);
    if (!AskTakeLastIssueDate(date))
        return;
    data::DataSet &series = *m_module.TblSerien;
    if (series.state() == data::DataSetState::Browse) {
        series.edit();
        // The take-over of another owner's record was refused: BIS stays.
        if (!series.isEditing())
            return;
    }
    series.fieldByName(kBis).setAsDateTime(date);
    // The calendar opens on the date now shown.
    m_bis->reset();
}

void TSeriesDates::SerienKomplettDBCheckBoxClick()
{
    data::DataSet &series = *m_module.TblSerien;
    if (!m_komplett || series.state() != data::DataSetState::Edit)
        return;
    if (!m_komplett->isChecked() || m_komplett->fieldChecked())
        return;
    const QDateTime date = m_module.GetLastHeftDatum();
    if (AskTakeLastIssueDate(date) && date.isValid()) {
        series.fieldByName(kBis).setAsDateTime(date);
        if (m_bis)
            m_bis->reset();
    }
}

QString TSeriesDates::QuestionText(const QDateTime &bis, const QDateTime &date)
{
    return QStringLiteral("Achtung!\r\nSchon ein BIS-Datum vorhanden.\r\nDas vorhandene Datum ist: ")
        + data::german::formatDate(bis.date()) + QStringLiteral("\r\n") + QStringLiteral("Das neue Datum wäre       : ")
        + data::german::formatDate(date.date()) + QStringLiteral("\r\n")
        + QStringLiteral("Soll das Erscheinungsdatum des letzten Heftes übernommen werden?");
}

bool TSeriesDates::AskTakeLastIssueDate(const QDateTime &date)
{
    const data::Field &bisField = m_module.TblSerien->fieldByName(kBis);
    if (bisField.isNull())
        return true;
    const QDateTime bis = bisField.asDateTime();
    if (!date.isValid() || date == bis)
        return false;
    return ui::MessageService::show(ui::MessageType::Confirmation, QuestionText(bis, date),
                                    ui::MessageButton::Yes | ui::MessageButton::No)
        != ui::MessageButton::No;
}
