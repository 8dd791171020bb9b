#include "mainwin/SkarbSplash.h"

#include "mainwin/MediaLibrary.h"
#include "mainwin/SplashRepaintThread.h"

#include "core/settings/ProgIni.h"
#include "core/util/AppError.h"
#include "core/util/DataFiles.h"
#include "core/util/UiHelpers.h"
#include "platform/sound/MidiFiles.h"
#include "platform/sound/Musik.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/ImageForm.h"
#include "platform/widgets/ScreenCursor.h"

#include <QDateTime>
#include <QEvent>
#include <QLibrary>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>

namespace {

QPointer<TSplashForm> s_splash;
SplashClock s_realClock;
SplashClock *s_clock = nullptr;
QString s_dialogLibraryFile;

const QColor kCutOut(0, 255, 0); // lime: cut out of the window
const QString kStartTune = QStringLiteral("START.MID");
constexpr int PacedStepMs = 150;
constexpr int PacingLimitMs = 2500;
constexpr int GrowStep = 20;
constexpr int GrowDelayMs = 40;
constexpr int GrowStartHeight = 50;

} // namespace

namespace {

// The progress bar painted flat into its bed on the start picture: it is
// repainted at every step while the start is busy, so it costs next to nothing.
class SplashProgressBar : public QProgressBar
{
public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(24, 20, 40));
        const int span = maximum() - minimum();
        const int done = span > 0 ? width() * (value() - minimum()) / span : 0;
        if (done > 0) {
            painter.fillRect(QRect(0, 0, done, height()), QColor(250, 200, 40));
            painter.fillRect(QRect(0, height() - 4, done, 4), QColor(220, 120, 20));
        }
    }
};

} // namespace

// ---------------------------------------------------------------- clock

qint64 SplashClock::nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

void SplashClock::delay(int milliseconds)
{
    if (!SplashPacingOff())
        Delay(milliseconds);
}

void SplashClock::processMessages()
{
    ui::Application::processMessages();
}

SplashClock &CurrentSplashClock()
{
    return s_clock ? *s_clock : s_realClock;
}

void SetSplashClock(SplashClock *clock)
{
    s_clock = clock;
}

bool SplashPacingOff()
{
    static const bool off = qEnvironmentVariableIntValue("HEFT_STARTUP_BENCH") == 1;
    return off;
}

// ---------------------------------------------------------------- the form

TSplashForm::TSplashForm(QWidget *owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint)
    , fcImageFormSplash(new TfcImageForm(this))
    , ProgressBarOpenDB(new SplashProgressBar(this))
{
    setObjectName(QStringLiteral("SplashForm"));
    setWindowTitle(QStringLiteral("Heftarchiv"));
    setFixedWidth(ClientWidth);
    resize(ClientWidth, ClientHeight);
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    setFont(font);

    // FormCreate
    m_lastPacedStep = CurrentSplashClock().nowMs();
    // The splash takes no mouse input.
    setEnabled(false);
    fcImageFormSplash->setObjectName(QStringLiteral("fcImageFormSplash"));
    fcImageFormSplash->setGeometry(0, 0, ClientWidth, ClientHeight);
    fcImageFormSplash->setTransparentColor(kCutOut);
    fcImageFormSplash->setDragEnabled(true);
    fcImageFormSplash->setDragTolerance(5);
    fcImageFormSplash->setEnabled(false);
    ProgressBarOpenDB->setObjectName(QStringLiteral("ProgressBarOpenDB"));
    ProgressBarOpenDB->setGeometry(56, 489, 404, 20);
    ProgressBarOpenDB->setRange(0, Steps);
    ProgressBarOpenDB->setValue(0);
    ProgressBarOpenDB->setTextVisible(false);

    // Without the dialog library the splash shows and counts all the same, without its picture.
    QPixmap picture;
    LoadSplashBitmap(picture, QStringLiteral("SKARBSPLASH"));
    fcImageFormSplash->setPicture(picture);
    fcImageFormSplash->applyShape();
}

TSplashForm::~TSplashForm()
{
    FormDestroy();
}

void TSplashForm::FormShow()
{
    fcImageFormSplash->applyShape();
    m_fullHeight = ClientHeight;
    setFixedHeight(GrowStartHeight);
    move(10, 10);
    setEnabled(false);
    fcImageFormSplash->setEnabled(false);
    if (!m_repaint)
        m_repaint = TUpdateThread::start(this);
}

void TSplashForm::FormActivate()
{
    if (m_activated)
        return;
    m_activated = true;
    ui::ScreenCursor::set(Qt::WaitCursor);
    SplashClock &clock = CurrentSplashClock();
    clock.processMessages();
    // The growth is a deliberate pause too: skipped with the pacing.
    while (!SplashPacingOff() && height() < m_fullHeight) {
        CenterForm(this);
        if (height() + GrowStep >= m_fullHeight)
            break;
        setFixedHeight(height() + GrowStep);
        clock.delay(GrowDelayMs);
        if (!s_splash)
            return; // freed while waiting
    }
    if (height() != m_fullHeight)
        setFixedHeight(m_fullHeight);
    CenterForm(this);
    repaint();
    if (SoundOn) {
        m_askedForMusic = true;
        try {
            PlayMidi(CurrentMediaLibrary().GetRandomMidiFileName(), false, true);
        } catch (...) {
            ui::reportException();
        }
    }
}

void TSplashForm::FormDeactivate()
{
    ProgressBarOpenDB->setValue(ProgressBarOpenDB->maximum());
    CurrentSplashClock().delay(200);
}

void TSplashForm::step()
{
    if (ProgressBarOpenDB->value() > ProgressBarOpenDB->maximum())
        return;
    ProgressBarOpenDB->setValue(qMin(ProgressBarOpenDB->value() + 1, ProgressBarOpenDB->maximum()));
    // The bar is all that changed; the picture is kept fresh by the repaint thread.
    ProgressBarOpenDB->repaint();
    SplashClock &clock = CurrentSplashClock();
    if (clock.nowMs() - m_lastPacedStep < PacingLimitMs) {
        clock.delay(PacedStepMs);
        m_lastPacedStep = clock.nowMs();
    } else {
        clock.processMessages();
    }
}

void TSplashForm::FormDestroy()
{
    TUpdateThread::stop(m_repaint);
    m_repaint.reset();
    ui::ScreenCursor::set(std::nullopt);
    StopMusik();
    // The copy the media library handed out goes; its fixed start tune stays.
    if (m_askedForMusic)
        snd::DeleteHandedOutMidiFile(CurrentMediaLibrary().GetLastLastMidiFileName(), kStartTune);
}

void TSplashForm::customEvent(QEvent *event)
{
    if (event->type() == TUpdateThread::repaintRequestType()) {
        fcImageFormSplash->update();
        return;
    }
    QWidget::customEvent(event);
}

void TSplashForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && m_activated && !isActiveWindow())
        FormDeactivate();
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------- routines

TSplashForm *CurrentSplash()
{
    return s_splash.data();
}

void ShowSplash()
{
    try {
        s_splash = new TSplashForm;
        TSplashForm *splash = s_splash.data();
        splash->FormShow();
        splash->show();
        splash->repaint();
        // The splash becomes the active window as it appears.
        splash->FormActivate();
    } catch (...) {
        FreeSplash();
    }
}

void StepSplash()
{
    if (TSplashForm *splash = s_splash.data())
        splash->step();
}

void FreeSplash()
{
    TSplashForm *splash = s_splash.data();
    s_splash.clear();
    if (!splash)
        return;
    try {
        delete splash;
    } catch (...) {
        ui::reportException();
    }
}

QString DialogLibraryFile()
{
    return s_dialogLibraryFile.isEmpty() ? GetProgramDir() + QStringLiteral("libskarbdlg.so") : s_dialogLibraryFile;
}

void SetDialogLibraryFile(const QString &path)
{
    s_dialogLibraryFile = path;
}

void LoadSplashBitmap(QPixmap &bitmap, const QString &resourceName)
{
    QLibrary library(DialogLibraryFile());
    if (!library.load())
        return;
    // The library's resources are registered while it is loaded.
    const QString path = QStringLiteral(":/skarbdlg/%1.bmp").arg(resourceName);
    try {
        QPixmap loaded(path);
        if (loaded.isNull())
            throw AppError(QStringLiteral("Die Bitmap %1 ist in %2 nicht enthalten.").arg(resourceName, library.fileName()));
        bitmap = loaded;
    } catch (...) {
        ui::reportException();
    }
    library.unload();
}
