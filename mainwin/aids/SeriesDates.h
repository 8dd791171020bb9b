#pragma once

#include <QDateTime>
#include <QPointer>

class TDMSkarb;

namespace ui {
class DBCheckBox;
class DBDateEdit;
} // namespace ui

// The end date of a series: BIS never lies before VON, and opening its
// calendar or ticking KOMPLETT proposes the publication date of the series'
// latest issue.
class TSeriesDates
{
public:
    struct Controls
    {
        ui::DBDateEdit *von = nullptr;
        ui::DBDateEdit *bis = nullptr;
        ui::DBCheckBox *komplett = nullptr;
    };

    explicit TSeriesDates(TDMSkarb &module) : m_module(module) {}
    void attach(const Controls &controls);

    void DBSERIENDateSerienBISEnter();
    void DBSERIENDateSerienBISDropDown();
    void SerienKomplettDBCheckBoxClick();
    // Whether the date is to become BIS of the current series (an invalid
    // date stands for "no issue with a date"); asks when BIS holds another one.
    bool AskTakeLastIssueDate(const QDateTime &date);

    static QString QuestionText(const QDateTime &bis, const QDateTime &date);

private:
    // VON of the picker when it holds a date.
    QDate shownVon() const;

    TDMSkarb &m_module;
    QPointer<ui::DBDateEdit> m_von;
    QPointer<ui::DBDateEdit> m_bis;
    QPointer<ui::DBCheckBox> m_komplett;
};
