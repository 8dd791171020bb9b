#pragma once

#include "platform/report/Report.h"

#include <QString>

#include <array>

// The statistics sheet of one owner's collection: the record counts of the
// tables, the totals of purchase price, estimated and catalogue value, and
// the values of the accessories, in thirteen rows of a caption and its
// value. One Letter page, printed without preview.
class TPRNStatistik : public report::Report
{
    Q_OBJECT

public:
    static constexpr int kFieldCount = 13;

    // One row of the sheet: its caption label and text, and the value label
    // with the number of the field it prints (1 to 13).
    struct Row {
        const char *captionLabel;
        const char *caption;
        bool bold;
        const char *valueLabel;
        int field;
    };
    static const std::array<Row, kFieldCount> &rows();

    explicit TPRNStatistik(QObject *owner = nullptr);

    // Reads the figures of the owner through a connection of its own: the
    // statistics procedure and the sum of the owner's catalogue values. An
    // error while reading is shown and the fields read so far stay. False
    // when no connection could be made (its error was shown): then there is
    // nothing to print.
    bool FillStatistik(const QString &databasePath, const QString &owner, const QString &password,
                       const QString &userName);

    // Field 1 to 13: 1 total estimated value, 2 total purchase price, 3 issues,
    // 4 series, 5 stories, 6 artists, 7 heroes, 8 total catalogue value, 9
    // accessories, 10 issues read, 11 purchase value and 12 estimated value of
    // the accessories, 13 complete series.
    const QString &field(int number) const { return m_fields[size_t(number - 1)]; }
    void setField(int number, const QString &text) { m_fields[size_t(number - 1)] = text; }

    report::Label *QRLabel3 = nullptr;

private:
    std::array<QString, kFieldCount> m_fields;
};

// The statistics sheet while PrintStatistik prints it, else none.
extern TPRNStatistik *PRNStatistik;

// Reads the owner's figures and prints the sheet on the program's printer,
// with the progress window and without preview. Without a connection the
// error is shown and nothing is printed.
void PrintStatistik(QObject *ownerForm, const QString &databasePath, const QString &owner, const QString &password,
                    const QString &userName);
