#pragma once

#include "dialogs/frame/SkarbDialog.h"

#include <QTimer>

class TfcImageBtn;

namespace dlg {

class FrameAnimator;

// The closing question: a waving picture, music, and two buttons, one that
// lets the program end and one that keeps it open.
class TProgrammende : public SkarbDialog
{
    Q_OBJECT

public:
    // Sound 1 turns the sounds on; any other value keeps the dialog silent.
    TProgrammende(int sound, QWidget *parent = nullptr);
    ~TProgrammende() override;

    bool sound() const { return m_sound; }

    FrameAnimator *Animation = nullptr;
    TfcImageBtn *Roundflat = nullptr;
    TfcImageBtn *fcImageBtn1 = nullptr;
    QTimer *MusikTimer = nullptr;

    // The handlers, reachable for tests.
    void FormActivate() override;
    void MusikTimerTimer();

    static constexpr QSize kSize{340, 320};
    // The tune that comes with the program; it is never deleted.
    static QString OwnMidiFile() { return QStringLiteral("SKARBENDE.MID"); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormDestroy();

    bool m_sound;
};

// The closing question while ProgEndeDlg shows it, else none.
extern TProgrammende *Programmende;

// ProgEndeDlg: true when the program may end.
bool AskProgrammende(int sound);

} // namespace dlg
