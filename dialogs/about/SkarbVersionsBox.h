#pragma once

#include "dialogs/frame/SkarbDialog.h"

#include <QTimer>

class QLabel;
class TfcImageBtn;
class TMJWStar;

namespace dlg {

class CreditsPanel;
class FrameAnimator;

// The version box: the program's version, a comic book turning in a
// starfield, music, and after a while (or on a click on the little picture)
// the credits scrolling by.
class TSkarbVersionsBox : public SkarbDialog
{
    Q_OBJECT

public:
    // Sound 1 turns the sounds on; any other value keeps the box silent.
    explicit TSkarbVersionsBox(int sound, QWidget *parent = nullptr);
    ~TSkarbVersionsBox() override;

    int sound() const { return m_sound; }

    QLabel *VerInfofcLabel = nullptr;
    ::TMJWStar *MJWStar1 = nullptr;
    FrameAnimator *RxGIFAnimator1 = nullptr;
    CreditsPanel *SecretPanel1 = nullptr;
    QLabel *ImageBlendOnSecret = nullptr;
    TfcImageBtn *ProgramIcon = nullptr;
    QTimer *TimerSecretPanel = nullptr;
    QTimer *TimerWavefile = nullptr;
    TfcImageBtn *fcImageBtn1 = nullptr;

    bool CreditsRunning() const;
    void StartAnimations();
    void StopAnimations();
    void StartCredits();

    // The handlers, reachable for tests.
    void FormActivate() override;
    void TimerWavefileTimer();

    static constexpr QSize kSize{440, 380};
    // The tune that comes with the program; it is never deleted.
    static QString OwnMidiFile() { return QStringLiteral("SKARBINFO.MID"); }
    // Milliseconds per pixel of the credits on a processor of that clock.
    static int CreditsInterval(int cpuClockMHz) { return cpuClockMHz <= 200 ? 30 : 50; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormDestroy();
    void playSound(const char *name);

    int m_sound;
};

// The version box while ShowSkarbVersionsBox shows it, else none.
extern TSkarbVersionsBox *SkarbVersionsBox;

// ShowSkarbVersionsBox.
void ShowVersionsBox(int sound);

} // namespace dlg
