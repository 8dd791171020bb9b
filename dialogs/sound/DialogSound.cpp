#include "dialogs/sound/DialogSound.h"

namespace dlg {

namespace {

// Until the library links the music unit and the media library, the dialogs
// stay silent: no music, no file names, nothing deleted.
class SilentSound : public DialogSound
{
public:
    void PlayWaveResource(const QString &) override {}
    void PlayMidi(const QString &) override {}
    void StopMusik() override {}
    bool HasMediaForm() const override { return false; }
    void ReplayMidi() override {}
    QString GetNextMidFileName() override { return {}; }
    QString GetLastLastMidiFileName() override { return {}; }
    void DeleteMidiFile(const QString &) override {}
    int GetCpuClockMHz() override { return 100; }
};

DialogSound *s_sound = nullptr;

} // namespace

DialogSound &dialogSound()
{
    static SilentSound silent;
    return s_sound ? *s_sound : silent;
}

ScopedDialogSound::ScopedDialogSound(DialogSound &sound)
    : m_previous(s_sound)
{
    s_sound = &sound;
}

ScopedDialogSound::~ScopedDialogSound()
{
    s_sound = m_previous;
}

void DeleteLastMidiFileUnless(DialogSound &sound, const QString &ownDefault)
{
    const QString last = sound.GetLastLastMidiFileName();
    if (last.compare(ownDefault, Qt::CaseSensitive) != 0)
        sound.DeleteMidiFile(last);
}

} // namespace dlg
