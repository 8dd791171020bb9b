#pragma once

#include "platform/tables/TableExport.h"

#include <QDialog>
#include <QString>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// What the destination-table dialog chooses.
struct DestTableSettings
{
    QString fileName;
    tables::TableType type = tables::TableType::Paradox;
    // 0: all records; n: the first n from the current record on.
    int recordCount = 0;
    QString languageDriver; // a name of tables::LanguageDrivers()
};

// The destination table of the table export: the file, the table type
// (Paradox, dBASE or ASCII), the number of records and the language driver.
// Changing the type changes the file's extension; OK asks before an
// existing file is replaced.
class TDestTableDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TDestTableDlg(QWidget *parent = nullptr);

    void setSettings(const DestTableSettings &settings);
    DestTableSettings settings() const;

    QLineEdit *EditTableName;
    QPushButton *BtnBrowse;
    QRadioButton *RadioParadox;
    QRadioButton *RadioDBase;
    QRadioButton *RadioAscii;
    QRadioButton *RadioAllRecords;
    QRadioButton *RadioFirstRecords;
    QSpinBox *SpinRecordCount;
    QComboBox *ComboLanguageDriver;
    QPushButton *BtnOK;
    QPushButton *BtnCancel;

public slots:
    void accept() override;

private:
    void typeChanged();
    void browse();
    tables::TableType chosenType() const;

    QButtonGroup *m_types;
};

// Shows the dialog modally with the settings; on OK they hold the choice.
bool ShowDestTableDialog(QWidget *parent, DestTableSettings &settings);
