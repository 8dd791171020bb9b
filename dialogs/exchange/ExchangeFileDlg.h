#pragma once

#include "dialogs/backup/FileChoice.h"
#include "dialogs/frame/SkarbDialog.h"

class QLineEdit;
class QProgressBar;
class QTimer;
class TfcImageBtn;

namespace dlg {

class ExchangeTableGrid;

// What the change-export and the change-import dialog share: the shaped
// window with its caption, the file field with its browse button and file
// dialog, the grid of the tables that carry an EXPORT column, the progress
// bar, OK and cancel, and the timer that reads the table list a moment
// after the dialog was made.
class TExchangeFileDlg : public SkarbDialog
{
    Q_OBJECT

public:
    QLineEdit *DirectoryEdit = nullptr;
    TfcImageBtn *fcImageBtnDir = nullptr;
    // The open-file question of the browse button.
    FileRequest dlgExport;
    ExchangeTableGrid *StringGridTableNames = nullptr;
    QProgressBar *DBProgressBar = nullptr;
    QTimer *TimerGetTableList = nullptr;
    TfcImageBtn *fcImageBtnOK = nullptr;
    TfcImageBtn *fcImageBtnCancel = nullptr;

    // The timer's tick: it stops itself and reads the table list.
    void TimerGetTableListTimer();
    virtual void GetTableList() = 0;
    virtual void fcImageBtnOKClick() = 0;
    // Chooses the file (only on this machine).
    virtual void fcImageBtnDirClick();

protected:
    struct Layout
    {
        QString name;
        QString caption;
        QPixmap skin;
        QString fileHint;
        QString browseHint;
        QString okHint;
        int gridHeight = 0;
        int tableListDelay = 0;
    };
    TExchangeFileDlg(const Layout &layout, QWidget *parent);

    static constexpr int kGlyph = 48;
    static constexpr int kMargin = 32;
    // The right edge of the controls, the top of the button row, the foot of the progress bar.
    int rightEdge() const { return width() - kMargin; }
    int buttonTop() const { return height() - kGlyph - 30; }
    int progressBottom() const;
};

} // namespace dlg
