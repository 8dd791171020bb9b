#pragma once

#include <QString>
// The navigator keeps its window in a QPointer, which needs the whole class.
#include <QWidget>

enum class Page;

namespace ui {
class Navigator;
}

// What the main window gives its print, view, extras and help commands: the
// working page and the way to another one, the navigator of the page's
// table, and the displays the commands refresh afterwards. The program's
// host is the main window itself (MainWindowHost); the tests give their own.
class CommandHost
{
public:
    virtual ~CommandHost() = default;

    // The owner of the reports and the parent of the windows the commands open.
    virtual QWidget *window() = 0;
    // The navigator whose master dataset is the working page's table; none
    // while the window has no pages.
    virtual ui::Navigator *navigator() = 0;

    // ---- Pages
    virtual Page currentPage() const = 0;
    // Saves a pending edit and makes the page current and active; false when
    // the page could not be changed (the edit's error was shown).
    virtual bool GotoPage(Page page) = 0;
    // Presses the page's register button; false when the page did not change.
    virtual bool SelectPageButton(Page page) = 0;
    // The list print of one page (page, print options, list report).
    virtual void PrintPageList(Page page) = 0;
    // The upper-cased table name of the navigator's master dataset.
    virtual QString GetMasterTableName() const = 0;

    // ---- Displays
    virtual void RepaintChildControls() = 0;
    virtual void ApplyDisplaySettings() = 0;
    virtual void ShowRecordCount(int count, int position) = 0;
    virtual void UpdateOwnerLabel() = 0;
    virtual void UpdateLetterButton() = 0;

    // ---- The tray icon's animation (paused while the version box is shown)
    virtual void stopTrayAnimation() = 0;
    virtual void startTrayAnimation() = 0;
};
