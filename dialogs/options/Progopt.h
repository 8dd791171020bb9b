#pragma once

#include "dialogs/frame/SkarbDialog.h"

#include <QString>

class QLabel;
class QLineEdit;
class TfcImageBtn;

namespace dlg {

// The options dialog: the display and behaviour switches of the main
// window, the intervals, the background picture and the database path,
// written into the settings file when saved; the error log shown or mailed.
// The settings file is open while it exists. Its notices appear in the
// library's fading message box.
class TFRMProgOptionen : public SkarbDialog
{
    Q_OBJECT

public:
    explicit TFRMProgOptionen(const QString &ownerCode, QWidget *parent = nullptr);

    static constexpr QSize kSize{630, 680};

    QLabel *LabelOwner = nullptr;
    TfcImageBtn *SwitchSerien = nullptr;
    TfcImageBtn *SwitchHefte = nullptr;
    TfcImageBtn *SwitchKuenstler = nullptr;
    TfcImageBtn *SwitchHelden = nullptr;
    TfcImageBtn *SwitchZubehoer = nullptr;
    TfcImageBtn *SwitchSound = nullptr;
    TfcImageBtn *SwitchHistory = nullptr;
    TfcImageBtn *SwitchNoBackGround = nullptr;
    TfcImageBtn *SwitchBlackBackGround = nullptr;
    TfcImageBtn *SwitchCopyImage = nullptr;
    TfcImageBtn *SwitchDateIntervallImage = nullptr;
    QLineEdit *MaskEditWeekCopyIntervall = nullptr;
    QLineEdit *MaskEditSlideShowIntervall = nullptr;
    QLineEdit *MaskEditSearchIncIntervall = nullptr;
    QLineEdit *FilenameEditBackGround = nullptr;
    TfcImageBtn *fcImageBtnChoiceFile = nullptr;
    QLineEdit *FilenameEditDBPath = nullptr;
    TfcImageBtn *fcImageBtnChoiceDBFile = nullptr;
    TfcImageBtn *fcImageBtnShowErrorDatei = nullptr;
    TfcImageBtn *fcImageBtnSendErrorMail = nullptr;
    TfcImageBtn *fcImageBtnSave = nullptr;
    TfcImageBtn *fcImageBtnCancel = nullptr;

    // The database path as it was when the dialog was made.
    const QString &StartingPath() const { return m_startingPath; }

    // Whether the database in the path field can be opened; if not, says so
    // and puts the starting path back.
    bool DatabaseTest();
    // The week interval lies between 1 and 99, when the date interval is on.
    bool WeekCheck();
    // The two millisecond intervals are whole numbers.
    bool IntervalCheck();
    // Checks every field, then writes every key shown and closes.
    void Save();
    void ChooseDatabaseFile();
    void ChooseBackgroundFile();
    void ShowErrorFile();
    void SendErrorFile();

    // The filters of the database file dialog.
    static QStringList DatabaseFilters();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void readSettings(const QString &ownerCode);
    // The error log's name, or nothing (after saying so) when it does not exist.
    std::optional<QString> existingErrorLog();
    void leaveDatabasePath();

    QString m_startingPath;
    bool m_testingPath = false;
};

// The options dialog while ShowProgOptionenFromDll shows it, else none.
extern TFRMProgOptionen *FRMProgOptionen;
// The owner code shown on the dialog: "0001" until the first call.
const QString &ProgOptionenOwnerCode();

// ShowProgOptionenFromDll: nothing is shown when the settings file cannot be opened.
void ShowProgOptionen(const char *ownerCode);

} // namespace dlg
