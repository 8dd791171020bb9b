#pragma once

#include <QDialog>

#include <memory>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QPrinter;
class QTextEdit;
class QToolButton;

namespace dlg {

class FrameAnimator;
class GradientCaption;

// The error-file editor: the error log (or any text or RTF file) in a
// read-only rich edit, with file, edit, format and mail menus. Plain files
// are written back as plain text, only ".rtf" files as RTF, so the log stays
// a file the program can go on appending to.
class TFrmErrEdit : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmErrEdit(QWidget *parent = nullptr);
    ~TFrmErrEdit() override;

    // The name of a file never loaded or saved.
    static QString Untitled() { return QStringLiteral("Untitled"); }

    // Loads a file (an RTF file as rich text, any other as plain text);
    // the caret at the start, nothing modified.
    void LoadErrorFile(const QString &fileName);
    const QString &FileName() const { return m_fileName; }

    // The menu commands.
    void FileNew();
    void FileOpen();
    // False when nothing was saved (the name was not given).
    bool FileSave();
    bool FileSaveAs();
    void FilePrint();
    void FilePrintSetup();
    void SetAlignment(Qt::Alignment alignment);
    void SetWordWrap(bool on);
    void ChooseFont();
    // Mails the editor's text: with the mail program's window, or at once.
    void SendErrorFile(bool withDialog);

    // Whether the window may close: asks about unsaved changes.
    bool FormCloseQuery();

    QTextEdit *Editor = nullptr;
    QWidget *TopPanel = nullptr;
    FrameAnimator *Animation = nullptr;
    QToolButton *SpeedBtnMail = nullptr;
    GradientCaption *RxGradientCaption1 = nullptr;
    QMenuBar *MainMenu1 = nullptr;
    QMenu *PopupMenu1 = nullptr;

    QAction *FileNewItem = nullptr;
    QAction *FileOpenItem = nullptr;
    QAction *FileSaveItem = nullptr;
    QAction *FileSaveAsItem = nullptr;
    QAction *FilePrintItem = nullptr;
    QAction *FilePrintSetupItem = nullptr;
    QAction *FileExitItem = nullptr;
    QAction *EditCutItem = nullptr;
    QAction *EditCopyItem = nullptr;
    QAction *EditPasteItem = nullptr;
    QAction *EditDeleteItem = nullptr;
    QAction *EditSelectAllItem = nullptr;
    QAction *AlignLeftItem = nullptr;
    QAction *AlignRightItem = nullptr;
    QAction *AlignCenterItem = nullptr;
    QAction *WordWrapItem = nullptr;
    QAction *FontItem = nullptr;
    QAction *MailWithInfoItem = nullptr;
    QAction *MailAtOnceItem = nullptr;
    QAction *PopupCutItem = nullptr;
    QAction *PopupCopyItem = nullptr;
    QAction *PopupPasteItem = nullptr;

    // The filters of the save dialog.
    static QStringList SaveFilters();

public slots:
    void done(int result) override;

private:
    void buildMenus();
    void setFileName(const QString &fileName);
    void writeFile(const QString &fileName);
    // Enables the edit items for the clipboard and the selection.
    void updateEditItems();
    QPrinter &printer();

    QString m_fileName;
    QActionGroup *m_alignment = nullptr;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace dlg
