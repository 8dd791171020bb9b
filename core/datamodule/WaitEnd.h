#pragma once

#include "core/schema/WaitIndicator.h"

#include <QPixmap>
#include <QWidget>

class QLabel;
class TfcImageForm;

// The wait window: a borderless window shaped by its picture (dragged by any
// point of it), with one line of text. It is not modal and never takes the
// focus, so the window the user
// works in keeps its keyboard (an incremental search types on); while it is
// shown the job state is busy, and the commands that start a long job
// follow that state (JobState.h).
class TFrmWaitEnd : public QWidget
{
public:
    static constexpr int ClientWidth = 658;
    static constexpr int ClientHeight = 91;
    // The colour of the picture that is cut out of the window.
    static constexpr QRgb TransparentColor = 0xff00ff00;

    explicit TFrmWaitEnd(bool stayOnTop);

    // The picture over the whole window: its look, its shape and its handle.
    TfcImageForm *fcImageFormWaitEnd;
    // The text line; callers may write it while the window is shown.
    QLabel *LabelInfoTxt;

    static QString builtInText();
    // The picture that gives the window its look and its shape.
    static QPixmap picture();

private:
    void placeOnMainScreen();
};

// Shows the wait window (an older one is freed first); an empty text keeps
// the built-in one. minimise first minimises the program's other windows.
// True when the window is shown; never raises.
bool ShowWaitEnd(bool minimise, const QString &text, bool stayOnTop);
// Frees the shown wait window, if any.
void HideWaitEnd();
// The shown wait window, or nullptr.
TFrmWaitEnd *FrmWaitEnd();

// The wait window for long database operations (the schema upgrade).
class WaitEndIndicator : public WaitIndicator
{
public:
    void show(const QString &text) override;
    void hide() override;
    void pause(int milliseconds) override;
};
