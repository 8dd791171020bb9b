#include "dialogs/closing/Programmende.h"

#include "dialogs/art/DialogArt.h"
#include "dialogs/common/FrameAnimator.h"
#include "dialogs/frame/ExportEdge.h"
#include "dialogs/frame/LibraryRuntime.h"
#include "dialogs/frame/ScopedForm.h"
#include "dialogs/sound/DialogSound.h"

#include "core/util/UiHelpers.h"
#include "platform/widgets/ImageButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace dlg {

TProgrammende *Programmende = nullptr;

namespace {

constexpr int kGlyph = 52;
constexpr int kFrameInterval = 120;
constexpr int kMusikInterval = 10000;

bool terminating()
{
    return LibraryRuntime::instance().isTerminating();
}

} // namespace

TProgrammende::TProgrammende(int sound, QWidget *parent)
    : SkarbDialog(parent)
    , m_sound(sound == 1)
{
    setObjectName(QStringLiteral("Programmende"));
    setWindowTitle(QStringLiteral("Programmende"));
    setSkin(art::questionBackground(kSize));

    auto *caption = new QLabel(windowTitle(), this);
    caption->setObjectName(QStringLiteral("Caption"));
    caption->setAlignment(Qt::AlignCenter);
    caption->setStyleSheet(QStringLiteral("color: white; background: transparent; font-weight: bold; font-size: 18px;"));
    caption->setGeometry(0, 18, kSize.width(), 28);
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);

    Animation = new FrameAnimator(art::farewellFrames(QSize(180, 180)), kFrameInterval, this);
    Animation->setObjectName(QStringLiteral("Animation"));
    Animation->setGeometry((kSize.width() - 180) / 2, 50, 180, 180);

    Roundflat = imageButton(this, QStringLiteral("Roundflat"), art::okGlyph(kGlyph),
                            QStringLiteral("Programm wirklich beenden?"));
    Roundflat->move(kSize.width() / 2 - kGlyph - 30, kSize.height() - kGlyph - 30);
    fcImageBtn1 = imageButton(this, QStringLiteral("fcImageBtn1"), art::cancelGlyph(kGlyph),
                              QStringLiteral("Programm nicht beenden"));
    fcImageBtn1->move(kSize.width() / 2 + 24, kSize.height() - kGlyph - 30);
    fcImageBtn1->installEventFilter(this);

    MusikTimer = new QTimer(this);
    MusikTimer->setObjectName(QStringLiteral("MusikTimer"));
    MusikTimer->setInterval(kMusikInterval);

    connect(Roundflat, &TfcImageBtn::clicked, this, guarded([this] {
                if (m_sound)
                    dialogSound().PlayWaveResource(QStringLiteral("MOTOR"));
                accept();
            }));
    // The cancel button; Esc cancels too.
    connect(fcImageBtn1, &TfcImageBtn::clicked, this, &QDialog::reject);
    connect(MusikTimer, &QTimer::timeout, this, guarded([this] { MusikTimerTimer(); }));

    CenterForm(this);
}

TProgrammende::~TProgrammende()
{
    try {
        FormDestroy();
    } catch (...) {
        reportLibraryError();
    }
}

bool TProgrammende::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == fcImageBtn1 && event->type() == QEvent::Enter && m_sound) {
        try {
            dialogSound().PlayWaveResource(QStringLiteral("SCREAM"));
        } catch (...) {
            reportLibraryError();
        }
    }
    return SkarbDialog::eventFilter(watched, event);
}

void TProgrammende::FormActivate()
{
    if (terminating())
        return;
    Animation->setAnimate(true);
    Roundflat->setEnabled(false);
    update();
    {
        // The button is usable again also when the music fails to start.
        struct Enable
        {
            TfcImageBtn *button;
            ~Enable() { button->setEnabled(true); }
        } enable{Roundflat};
        if (m_sound) {
            DialogSound &sound = dialogSound();
            sound.PlayMidi(sound.GetNextMidFileName());
        }
    }
    MusikTimer->start();
}

void TProgrammende::MusikTimerTimer()
{
    if (terminating()) {
        MusikTimer->stop();
        return;
    }
    // The question comes to the front again, over whatever covered it.
    raise();
    activateWindow();
    DialogSound &sound = dialogSound();
    if (m_sound && sound.HasMediaForm())
        sound.ReplayMidi();
}

void TProgrammende::FormDestroy()
{
    MusikTimer->stop();
    if (terminating())
        return;
    Animation->setAnimate(false);
    if (m_sound) {
        DialogSound &sound = dialogSound();
        sound.StopMusik();
        sound.DeleteHandedOutMidiFile(sound.GetLastLastMidiFileName(), OwnMidiFile());
    }
}

bool AskProgrammende(int sound)
{
    LibraryRuntime &runtime = LibraryRuntime::instance();
    if (runtime.isTerminating())
        return true;
    ScopedForm<TProgrammende> form(Programmende, sound);
    const int result = runtime.runModal(*form);
    if (result == QDialog::Accepted && !runtime.isTerminating()) {
        QCoreApplication::processEvents();
        return true;
    }
    return runtime.isTerminating();
}

} // namespace dlg
