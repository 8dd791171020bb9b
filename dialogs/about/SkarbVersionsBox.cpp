#include "dialogs/about/SkarbVersionsBox.h"

#include "dialogs/art/DialogArt.h"
#include "dialogs/common/CreditsPanel.h"
#include "dialogs/common/FrameAnimator.h"
#include "dialogs/frame/ExportEdge.h"
#include "dialogs/frame/LibraryRuntime.h"
#include "dialogs/frame/ScopedForm.h"
#include "dialogs/sound/DialogSound.h"

#include "core/settings/ProgIni.h"
#include "core/util/UiHelpers.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/StarField.h"

#include <QEvent>
#include <QLabel>

namespace dlg {

TSkarbVersionsBox *SkarbVersionsBox = nullptr;

namespace {

constexpr int kGlyph = 48;
constexpr int kFrameInterval = 90;
// The box was made with a warp interval of 2 ms on a system whose timers
// tick no faster than about every 16 ms; here a timer keeps to 2 ms, and
// the stars would rush by eight times faster than they were meant to.
constexpr int kWarpInterval = 16;
const QRect kStarField(22, 22, 396, 232);
const QSize kFlight(150, 150);

// The credits: our own words and pictures.
QList<CreditsPanel::Entry> creditsEntries()
{
    auto heading = [](const char *text) { return CreditsPanel::Entry{QString::fromUtf8(text), {}, true}; };
    auto line = [](const char *text) { return CreditsPanel::Entry{QString::fromUtf8(text), {}, false}; };
    auto picture = [](int index) { return CreditsPanel::Entry{{}, art::creditsPicture(index, QSize(96, 72)), false}; };
    return {
        heading("Heftarchiv"),
        line("Die Sammlung für Comic-Hefte"),
        line(""),
        picture(0),
        heading("Idee und Programm"),
        line("Das Heftarchiv-Team"),
        line(""),
        heading("Datenbank und Oberfläche"),
        line("Serien, Hefte, Geschichten,"),
        line("Künstler, Helden und Zubehör"),
        line(""),
        picture(1),
        heading("Musik und Klänge"),
        line("Note für Note selbst gesetzt"),
        line(""),
        heading("Bilder"),
        line("Strich für Strich selbst gezeichnet"),
        line(""),
        picture(2),
        heading("Dank"),
        line("an alle Sammler, die ihre Hefte"),
        line("pflegen, tauschen und lieben."),
        line(""),
        line("Viel Spaß beim Sammeln!"),
    };
}

QLabel *textLabel(QWidget *parent, const QString &text, int pixelSize, bool bold)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

TSkarbVersionsBox::TSkarbVersionsBox(int sound, QWidget *parent)
    : SkarbDialog(parent)
    , m_sound(sound)
{
    setObjectName(QStringLiteral("SkarbVersionsBox"));
    setWindowTitle(QStringLiteral("Heftarchiv (VersionsInfo)"));
    setSkin(art::versionBackground(kSize));

    MJWStar1 = new ::TMJWStar(this);
    MJWStar1->setObjectName(QStringLiteral("MJWStar1"));
    MJWStar1->setGeometry(kStarField);
    MJWStar1->setStarCount(400);
    MJWStar1->setZoomFactor(105);
    MJWStar1->setSpeed(40);
    MJWStar1->setWarpInterval(kWarpInterval);
    MJWStar1->setWarp(false);

    RxGIFAnimator1 = new FrameAnimator(art::flightFrames(kFlight), kFrameInterval, MJWStar1);
    RxGIFAnimator1->setObjectName(QStringLiteral("RxGIFAnimator1"));
    RxGIFAnimator1->setGeometry((kStarField.width() - kFlight.width()) / 2, (kStarField.height() - kFlight.height()) / 2,
                                kFlight.width(), kFlight.height());

    SecretPanel1 = new CreditsPanel(this);
    SecretPanel1->setObjectName(QStringLiteral("SecretPanel1"));
    SecretPanel1->setGeometry(kStarField);
    SecretPanel1->setEntries(creditsEntries());
    SecretPanel1->hide();

    auto *title = textLabel(this, QStringLiteral("Heftarchiv"), 26, true);
    title->setGeometry(30, 266, 250, 34);
    auto *versionCaption = textLabel(this, QStringLiteral("Version"), 13, false);
    versionCaption->setGeometry(30, 304, 60, 20);
    VerInfofcLabel = textLabel(this, QString(), 13, true);
    VerInfofcLabel->setObjectName(QStringLiteral("VerInfofcLabel"));
    VerInfofcLabel->setGeometry(92, 304, 160, 20);

    ImageBlendOnSecret = new QLabel(this);
    ImageBlendOnSecret->setObjectName(QStringLiteral("ImageBlendOnSecret"));
    ImageBlendOnSecret->setPixmap(art::creditsBlend(QSize(100, 100)));
    ImageBlendOnSecret->setGeometry(250, 262, 100, 100);
    ImageBlendOnSecret->hide();

    ProgramIcon = imageButton(this, QStringLiteral("ProgramIcon"), art::programIcon(30), QStringLiteral("??"));
    ProgramIcon->move(32, 332);

    fcImageBtn1 = imageButton(this, QStringLiteral("fcImageBtn1"), art::cancelGlyph(kGlyph),
                              QStringLiteral("Dialog beenden"));
    fcImageBtn1->move(kSize.width() - kGlyph - 32, kSize.height() - kGlyph - 28);

    TimerSecretPanel = new QTimer(this);
    TimerSecretPanel->setObjectName(QStringLiteral("TimerSecretPanel"));
    TimerSecretPanel->setInterval(15000);
    TimerWavefile = new QTimer(this);
    TimerWavefile->setObjectName(QStringLiteral("TimerWavefile"));
    TimerWavefile->setInterval(2000);

    connect(fcImageBtn1, &TfcImageBtn::clicked, this, &QDialog::reject);
    connect(ProgramIcon, &TfcImageBtn::clicked, this, guarded([this] { StartCredits(); }));
    connect(TimerSecretPanel, &QTimer::timeout, this, guarded([this] {
                TimerSecretPanel->stop();
                StartCredits();
            }));
    connect(TimerWavefile, &QTimer::timeout, this, guarded([this] { TimerWavefileTimer(); }));
    connect(RxGIFAnimator1, &FrameAnimator::frameChanged, this, [this](int frame) {
        guarded([this, frame] {
            if (!CreditsRunning() && frame == 0)
                playSound("MOTOR");
        })();
    });
    connect(SecretPanel1, &CreditsPanel::stopped, this, guarded([this] {
                SecretPanel1->hide();
                ImageBlendOnSecret->hide();
            }));

    CenterForm(this);
}

TSkarbVersionsBox::~TSkarbVersionsBox()
{
    try {
        FormDestroy();
    } catch (...) {
        reportLibraryError();
    }
}

bool TSkarbVersionsBox::CreditsRunning() const
{
    return SecretPanel1->isActive();
}

void TSkarbVersionsBox::playSound(const char *name)
{
    if (m_sound == 1)
        dialogSound().PlayWaveResource(QString::fromLatin1(name));
}

void TSkarbVersionsBox::showEvent(QShowEvent *event)
{
    SkarbDialog::showEvent(event);
    update();
    VerInfofcLabel->setText(ProgramVersion());
    TimerSecretPanel->start();
    TimerWavefile->start();
}

void TSkarbVersionsBox::FormActivate()
{
    update();
    if (CreditsRunning())
        return;
    playSound("MOTOR");
    StartAnimations();
}

void TSkarbVersionsBox::StartAnimations()
{
    if (CreditsRunning())
        return;
    RxGIFAnimator1->setAnimate(true);
    MJWStar1->StartWarp();
}

void TSkarbVersionsBox::StopAnimations()
{
    RxGIFAnimator1->setAnimate(false);
    MJWStar1->StopWarp();
}

void TSkarbVersionsBox::StartCredits()
{
    if (CreditsRunning())
        return;
    SecretPanel1->setInterval(CreditsInterval(dialogSound().GetCpuClockMHz()));
    SecretPanel1->show();
    SecretPanel1->raise();
    SecretPanel1->setActive(true);
    ImageBlendOnSecret->show();
    playSound("SCREAM");
}

void TSkarbVersionsBox::TimerWavefileTimer()
{
    TimerWavefile->stop();
    if (m_sound != 1)
        return;
    DialogSound &sound = dialogSound();
    const QString next = sound.GetNextMidFileName();
    sound.PlayMidi(next.isEmpty() ? OwnMidiFile() : next);
}

void TSkarbVersionsBox::FormDestroy()
{
    TimerSecretPanel->stop();
    TimerWavefile->stop();
    StopAnimations();
    if (m_sound == 1) {
        DialogSound &sound = dialogSound();
        sound.StopMusik();
        sound.DeleteHandedOutMidiFile(sound.GetLastLastMidiFileName(), OwnMidiFile());
    }
}

void ShowVersionsBox(int sound)
{
    LibraryRuntime &runtime = LibraryRuntime::instance();
    ScopedForm<TSkarbVersionsBox> form(SkarbVersionsBox, sound);
    runtime.runModal(*form);
}

} // namespace dlg
