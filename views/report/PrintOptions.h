#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class TfcImageBtn;
class TfcImageForm;

namespace data {
class DataSet;
}

// What the print options did, for the main window (its filter button follows
// the filter; it owns the filter editor).
class PrintOptionsEvents : public QObject {
    Q_OBJECT

public:
    static PrintOptionsEvents& instance();

signals:
    // The dataset's filter was switched on or off.
    void filterToggled(data::DataSet* dataSet, bool filtered);
    // "Filter bearbeiten": the dataset's filter is to be edited now (the
    // dialog shows the count anew when the connected slot returns).
    void filterEditRequested(data::DataSet* dataSet);
};

// The print options before a print or an export: how many records the
// dataset holds under its filter, editing the filter and switching it on and
// off, printer set-up, and whether to go on. Showing it switches the filter
// over once (on when it was off, off when it was on).
class TFrmPrintOpt : public QDialog {
    Q_OBJECT

public:
    // Without a dataset it shows the count -1 and no filter.
    explicit TFrmPrintOpt(data::DataSet* dataSet, QWidget* parent = nullptr);
    ~TFrmPrintOpt() override;

    // With a caption the info label names it and the dataset's table, and the printer set-up is off.
    void setCaption(const QString& caption);

    enum class FilterState { None, Off, On };
    FilterState filterState() const;

    TfcImageForm* fcImageForm1 = nullptr;
    QLabel* fcLabelInfo = nullptr;
    QLabel* PanelMenge = nullptr;
    TfcImageBtn* BtnFilterEdit = nullptr;
    TfcImageBtn* fcImageBtnPrinterSetup = nullptr;
    TfcImageBtn* fcImageBtnFilterOnOFF = nullptr;
    TfcImageBtn* fcImageBtnOK = nullptr;
    TfcImageBtn* fcImageBtnCancel = nullptr;

public slots:
    void BtnFilterEditClick();
    void fcImageBtnPrinterSetupClick();
    void fcImageBtnFilterOnOFFClick();
    void fcImageBtnOKClick();
    void fcImageBtnCancelClick();
    // Shows the filter's state and the record count anew.
    void DbExtTmpFilterChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void switchFilter();

    data::DataSet* m_dataSet;
    bool m_shown = false;
};

// The dataset's table name for the info label: its table's name, else its
// object name; empty without a dataset.
QString PrintOptionsTableName(const data::DataSet* dataSet);

// Saves pending edits of the dataset (false when that fails, after its error
// was shown), then shows the print options; true when the user accepted them.
bool ShowPrintOptions(data::DataSet* dataSet, const QString& caption);
