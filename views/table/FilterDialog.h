#pragma once

#include "views/table/FilterCriteria.h"

#include <QDialog>
#include <QPointer>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace data {
class DataSet;
}

// The table view's filter dialog: the dataset's columns on the left; for the
// chosen column a value (for columns without text also a range) and, for
// text, how it matches and whether case counts; whether all conditions must
// hold ("und") or one of them ("oder"). The criteria stay with the dialog
// between showings; the table view turns them into its select's condition.
class TFilterDialog : public QDialog
{
    Q_OBJECT

public:
    // Captioned "Suche in " and the table.
    TFilterDialog(data::DataSet &dataSet, const QString &table, QWidget *parent = nullptr);

    const tableview::FilterCriteria &criteria() const { return m_criteria; }
    void setCriteria(const tableview::FilterCriteria &criteria);

    // The column being edited, by field name.
    QString currentField() const;
    void selectField(const QString &fieldName);

    QListWidget *FieldList = nullptr;
    QLineEdit *EditValue = nullptr;
    QLineEdit *EditUpTo = nullptr;
    QLabel *LabelUpTo = nullptr;
    QRadioButton *MatchExact = nullptr;
    QRadioButton *MatchStart = nullptr;
    QRadioButton *MatchAnywhere = nullptr;
    QCheckBox *CaseSensitive = nullptr;
    QRadioButton *CombineAnd = nullptr;
    QRadioButton *CombineOr = nullptr;
    QLabel *LabelSummary = nullptr;

public slots:
    // Takes the edits into the criteria of the current column.
    void takeEdits();
    // Empties every criterion.
    void clearAll();
    void accept() override;

private:
    void showField(int row);
    void updateSummary();
    bool fieldIsText(const QString &fieldName) const;

    QPointer<data::DataSet> m_dataSet;
    tableview::FilterCriteria m_criteria;
    int m_shownRow = -1;
    bool m_showing = false;
};
