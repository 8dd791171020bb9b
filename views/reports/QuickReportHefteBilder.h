#pragma once

#include "platform/report/Report.h"

#include <QObject>

#include <array>

namespace data {
class DataSet;
class Field;
} // namespace data

class TQRDBMImage;

// The cover gallery: the covers of a set of issues, five to a row, each with
// its publication date and its number. The caller binds the issues with
// SetDataSet, previews QuickRepPictures and frees the gallery.
//
// The report has no dataset of its own: its need-data handler asks for a
// band while the issues last, and inside each band the print event of every
// column's number text steps to the next record and switches the next column
// on, so a band shows five consecutive issues and the columns after the last
// issue stay empty.
class TQuickReportHefteBilder : public QObject
{
    Q_OBJECT

public:
    static constexpr int kColumns = 5;

    explicit TQuickReportHefteBilder(QObject *owner = nullptr);
    ~TQuickReportHefteBilder() override;

    // Binds the issues to the five pictures and ten texts.
    void SetDataSet(data::DataSet *dataSet);
    data::DataSet *dataSet() const { return m_dataSet; }

    report::Report QuickRepPictures;
    report::Label *QRLabel1 = nullptr;
    std::array<TQRDBMImage *, kColumns> QRDBMImageBildHefte{};
    std::array<report::FieldText *, kColumns> QRDBTextErschDatum{};
    std::array<report::FieldText *, kColumns> QRDBHeftNr{};

    // The report's handlers, reachable for tests.
    void QuickRepPicturesBeforePrint(report::Report &report, bool &print);
    void QuickRepPicturesNeedData(report::Report &report, bool &moreData);
    // The print event of every column's number text: the step to the next issue.
    void QRDBHeftNrPrint(report::TextItem &item, QString &text);

    // The column whose controls were switched on last (0 = none of columns 1 to 4).
    int column() const { return m_column; }
    // Progress steps taken, and the number of issues counted before the run.
    int consumed() const { return m_consumed; }
    int total() const { return m_total; }
    // Whether the dates print as "mmmm yy" (the tree view's SQL time stamps).
    bool monthYearDates() const { return m_monthYearDates; }

private:
    void setColumnEnabled(int column, bool enabled);
    void advanceProgress();
    void printDate(report::TextItem &item, QString &text) const;

    int m_column = 0;
    int m_consumed = 0;
    int m_total = 0;
    data::DataSet *m_dataSet = nullptr;
    data::Field *m_dateField = nullptr;
    bool m_monthYearDates = false;
};
