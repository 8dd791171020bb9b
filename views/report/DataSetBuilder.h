#pragma once

#include "platform/report/Report.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>

namespace data {
class DataSet;
class Field;
} // namespace data

// The pauses of a list print, in milliseconds: at the start of every page
// (the program's events run meanwhile) and after the preview, before the
// report is freed. The program waits 100 and 1500 ms; tests and benchmarks 0.
struct ListPrintPauses {
    int pageStart = 100;
    int finalWait = 1500;
};

// Builds the list report of an open dataset: a title band with the caller's
// caption, one column per visible field that is not a blob (a bold header
// as wide as the field's display width in "X", capped at the maximum width,
// over the field's display text), columns 10 layout pixels apart; the page
// turns to landscape when a column does not fit in portrait, and a column
// that fits in neither is left out. The page footer shows the print date and
// time and the page number.
class TQRDataSetBuilder : public QObject {
    Q_OBJECT

public:
    explicit TQRDataSetBuilder(QObject* owner, int pageStartPause = ListPrintPauses().pageStart);
    ~TQRDataSetBuilder() override;

    data::DataSet* dataSet() const { return m_dataSet; }
    void setDataSet(data::DataSet* dataSet) { m_dataSet = dataSet; }
    // In characters; 0 or less: no cap.
    int maxWidth() const { return m_maxWidth; }
    void setMaxWidth(int width) { m_maxWidth = width; }
    // "Vorschau", or "Vorschau - " and the caller's caption.
    const QString& titleText() const { return m_titleText; }
    void setTitleText(const QString& text) { m_titleText = text; }
    QPageLayout::Orientation orientation() const { return m_orientation; }
    // Arial at the platform's default size (8 point).
    const QFont& font() const { return m_font; }

    // Switching on with a dataset builds the report; switching off frees it.
    bool isActive() const { return m_report != nullptr; }
    void setActive(bool active);
    report::Report* report() const { return m_report; }
    // The report's title (preview window and print job).
    void setTitle(const QString& title);

    // The report's page-start handler: pauses while the program's events run.
    void LocalQuickRepStartPage(report::Report& report);

    // Whether a field of this type gets a column.
    static bool isListable(const data::Field& field);
    // How a field's column aligns its texts: as the field does.
    static report::TextAlign columnAlignment(const data::Field& field);

private:
    void build();
    void addColumn(data::Field& field);
    // Where the next item on a band goes: 10 layout pixels right of the rightmost one, 1 on an empty band.
    static double nextLeft(const report::Band& band);

    data::DataSet* m_dataSet = nullptr;
    int m_maxWidth = 0;
    QString m_titleText;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QFont m_font;
    int m_pageStartPause;
    QPointer<report::Report> m_report;
    double m_baseRowHeight = 0;
};
