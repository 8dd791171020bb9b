#pragma once

#include "core/datamodule/StartupSplash.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

class QProgressBar;
class TfcImageForm;
struct SplashRepaintLink;

// Time for the splash's pacing: the clock, a pause with the program's
// events running, and one round of pending events. Tests give their own.
class SplashClock
{
public:
    virtual ~SplashClock() = default;
    virtual qint64 nowMs();
    virtual void delay(int milliseconds);
    virtual void processMessages();
};

// The clock in use; nullptr puts the real one back. The caller keeps it alive.
SplashClock &CurrentSplashClock();
void SetSplashClock(SplashClock *clock);

// The start picture with the progress bar of the data module's eleven steps.
// It grows from a thin strip to its full height when it is first shown and
// plays a tune when sounds are on.
class TSplashForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 521;
    static constexpr int ClientHeight = 550;
    static constexpr int Steps = 11;

    explicit TSplashForm(QWidget *owner = nullptr);
    ~TSplashForm() override;

    TfcImageForm *fcImageFormSplash;
    QProgressBar *ProgressBarOpenDB;

    void FormShow();
    void FormActivate();
    void FormDeactivate();
    void step();

protected:
    void customEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FormDestroy();

    std::shared_ptr<SplashRepaintLink> m_repaint;
    int m_fullHeight = ClientHeight;
    qint64 m_lastPacedStep = 0;
    bool m_activated = false;
    bool m_askedForMusic = false;
};

// The splash of this start, or nullptr.
TSplashForm *CurrentSplash();
void ShowSplash();
void StepSplash();
void FreeSplash();
// Loads a bitmap of the dialog library, opened by its file name for the
// read and freed again; the bitmap stays empty without the library.
void LoadSplashBitmap(QPixmap &bitmap, const QString &resourceName);
// The dialog library's file, beside the program.
QString DialogLibraryFile();
// Another file in its place (tests); empty: beside the program again.
void SetDialogLibraryFile(const QString &path);

// Puts the real splash in place of the data module's start splash.
class SplashStartup : public StartupSplash
{
public:
    void ShowSplash() override { ::ShowSplash(); }
    void StepSplash() override { ::StepSplash(); }
};

// Whether the splash's deliberate waits are skipped (only the start-up
// benchmark asks for that, through its environment).
bool SplashPacingOff();
