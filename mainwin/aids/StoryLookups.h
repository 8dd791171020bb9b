#pragma once

#include <QPointer>
#include <QString>

class AidsHost;
class TDMSkarb;

namespace data {
class DataSet;
}

namespace ui {
class DBEdit;
class DBLookupComboBox;
} // namespace ui

// While the series choice of the stories page is open, the series table
// lists only the own series; while its issue choice has the focus, the issues
// table lists only the issues of the story's series. Both fill in the story's
// fields from the row chosen. A continuation number that no issue of the
// series has is looked up in the list of the series' issues.
class TStoryLookups
{
public:
    struct Controls
    {
        ui::DBLookupComboBox *serientitel = nullptr; // over the series table
        ui::DBLookupComboBox *heftNrBez = nullptr;   // over the issues table
        ui::DBEdit *nrFortsetzung = nullptr;
    };

    TStoryLookups(TDMSkarb &module, AidsHost &host) : m_module(module), m_host(host) {}
    void attach(const Controls &controls);

    void DBLookupComboBoxEditGeschichtenTitelDropDown();
    void DBLookupComboBoxEditGeschichtenTitelCloseUp();
    void DBLCmBoxGeschichtenHeftNrEnter();
    void DBLCmBoxGeschichtenHeftNrCloseUp();
    void DBLCmBoxGeschichtenHeftNrExit();
    void DBEditNRFortsetzungExit();

    // The filter of the issues table for a series (texts quoted, quotes doubled;
    // an empty series date matches no issue).
    static QString IssueFilterText(const QString &owner, const QString &title, const QString &seriesDate,
                                   const QString &publisher, const QString &subtitle);
    // How many issues of the owner's series have a number beginning with :NRBEZ.
    static QString ContinuationCountSql();
    // The issues of the series :SERIENTITEL of every owner, by number.
    static QString ContinuationSearchSql();

private:
    TDMSkarb &m_module;
    AidsHost &m_host;
    QPointer<ui::DBLookupComboBox> m_serientitel;
    QPointer<ui::DBLookupComboBox> m_heftNrBez;
    QPointer<ui::DBEdit> m_nrFortsetzung;
};

// A text in single quotes for a filter, inner quotes doubled.
QString QuotedFilterText(const QString &text);
// The series table as the list of the stories' series choice: narrower
// title and publisher columns, only the own series.
void PrepareSeriesLookupList(data::DataSet &series);
// Undoes the list preparation: no filter, the columns as wide as before.
void ResetLookupList(data::DataSet &dataSet);
