#pragma once

#include "dialogs/frame/SkarbDialog.h"

#include <QMap>
#include <QTimer>

#include <exception>
#include <memory>

class QButtonGroup;
class QLabel;
class TfcImageBtn;

namespace data {
class CachedDataSet;
class DataSource;
class SqlConnection;
} // namespace data

namespace ui {
class DBCtrlGrid;
class DBEdit;
class IncrementalSearchEdit;
} // namespace ui

namespace dlg {

// The pick-list editor: one list of SKARBLOOKUP at a time, its values added,
// copied, edited, deleted, searched and printed. A changed value is carried
// into the data table that holds it, in the same transaction as the list's
// own change. It works on a connection of its own.
class TFrmSkarbLookupN : public SkarbDialog
{
    Q_OBJECT

public:
    explicit TFrmSkarbLookupN(int sound, QWidget *parent = nullptr);
    ~TFrmSkarbLookupN() override;

    static constexpr QSize kSize{689, 531};
    // The list shown when the dialog opens.
    static constexpr int kFirstList = 4;
    // The publishers' list takes values of at most 40 characters.
    static constexpr int kPublisherList = 9;
    static constexpr int kPublisherLength = 40;

    // Connects as SYSDBA with the password to the database (raises on failure).
    void ConnectDatabase(const QString &databasePath, const QString &password);

    data::SqlConnection *DestSQLConnectionSkarb = nullptr;
    data::CachedDataSet *SQLCDSSkarbLookup = nullptr;
    data::DataSource *DSLookup = nullptr;
    ui::DBCtrlGrid *DBCtrlGrid1 = nullptr;
    // The value edit of the current panel.
    ui::DBEdit *DBEditValue = nullptr;
    QMap<int, TfcImageBtn *> ListButtons; // by list code
    TfcImageBtn *AddRecBtn = nullptr;
    TfcImageBtn *BtnDelete = nullptr;
    TfcImageBtn *EditCancelBtn = nullptr;
    TfcImageBtn *PostBtn = nullptr;
    TfcImageBtn *EditBtn = nullptr;
    TfcImageBtn *BtnRecCopy = nullptr;
    TfcImageBtn *PrintBtn = nullptr;
    TfcImageBtn *BtnCancel = nullptr;
    ui::IncrementalSearchEdit *wwIncrementalSearchField = nullptr;
    QLabel *fcLabelStatus = nullptr;
    QLabel *fcLblAktion = nullptr;
    QTimer *DeleteTimer = nullptr;

    int sound() const { return m_sound; }
    bool publisherList() const { return m_publisher; }
    int listCode() const { return m_listCode; }
    const QString &oldValue() const { return m_oldValue; }

    // Loads the list of that code (LoadLookupList).
    void LoadLookupList(int code);
    void ShowStatus();
    void ShowBusyLabel(bool show);
    // The label of the list button that is down, "unbekannt" when none is.
    QString GetListCaption() const;

    // The record commands.
    void DataSetInsert1Execute();
    void DataSetEdit1Execute();
    void DataSetPost1Execute();
    void DataSetCancel1Execute();
    void DataSetDelete1Execute();
    void BtnRecCopyClick();
    void PrintBtnClick();

    // Ends a command that needs browse state while a row is edited.
    void CheckNotEditing();
    // Asks about an unsaved change; false: the dialog stays as it is.
    bool ConfirmSaveChanges();
    bool FormCloseQuery();

    static QString StateText(int state);

    // The grid: 12 panels of 216 x 22 on dark grey, the current one white.
    static constexpr int kPanelRows = 12;
    static constexpr QSize kPanel{216, 22};
    static QColor PanelColour() { return {97, 97, 97}; }

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormDestroy();
    void TblLookupAfterPost();
    void DeleteTimerTimer();
    bool ConfirmDeleteLookup();
    void ApplyLookupUpdates();
    void ExecLookupSQL(int code, const QString &newValue, const QString &oldValue);
    void CopyCurrentRecord();
    // After a failed save: the list as the database has it, the row in edit again with the user's value.
    void KeepRowInEdit(bool inserted, int code, const QString &oldValue, const QString &newValue);
    void setValueEditable(bool editable);
    void updateActions();
    void playWave(const char *name, bool onlyWhenOne);

    int m_sound;
    bool m_publisher = false;
    int m_listCode = kFirstList;
    QString m_oldValue;
    // The row being edited came from an insert or a copy.
    bool m_inserting = false;
    QButtonGroup *m_listGroup = nullptr;
    QColor m_rememberedColour;
    bool m_blinkRed = false;
    std::unique_ptr<data::SqlConnection> m_connection;
};

// Whether the error is the database's duplicate key.
bool IsLookupKeyViolation(std::exception_ptr error);

// The editor while ShowSkarbLookUpDialog shows it, else none.
extern TFrmSkarbLookupN *FrmSkarbLookupN;

// ShowSkarbLookUpDialog: a database that cannot be opened is reported and
// nothing is shown.
void ShowLookupDialog(int sound, const QString &databasePath);

} // namespace dlg
