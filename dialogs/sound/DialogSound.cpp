#include "dialogs/sound/DialogSound.h"

#include "dialogs/api/ShortString.h"

#include "platform/sound/MidiFiles.h"
#include "platform/sound/Musik.h"
#include "platform/system/CpuClock.h"
#include "skarbmedia/SkarbMedia.h"

namespace dlg {

namespace {

// The music unit, the media library and the processor clock themselves.
class SystemSound : public DialogSound
{
public:
    void PlayWaveResource(const QString &name) override { ::PlayWaveResource(name, false); }
    void PlayMidi(const QString &fileName) override { ::PlayMidi(fileName, false, true); }
    void StopMusik() override { ::StopMusik(); }
    bool HasMediaForm() const override { return MediaForm() != nullptr; }
    void ReplayMidi() override
    {
        if (TMediaForm *form = MediaForm())
            ::ReplayMidi(&form->MyMediaPlayer, form->MyMediaPlayer.fileName());
    }
    QString GetNextMidFileName() override { return mediaName(&::GetNextMidFileName); }
    QString GetLastLastMidiFileName() override { return mediaName(&::GetLastLastMidiFileName); }
    void DeleteHandedOutMidiFile(const QString &fileName, const QString &keepName) override
    {
        snd::DeleteHandedOutMidiFile(fileName, keepName);
    }
    int GetCpuClockMHz() override { return ::GetCpuClockMHz(); }

private:
    static QString mediaName(void (*call)(unsigned char *))
    {
        skarbdlg::ShortString name;
        call(name.data());
        return name.text();
    }
};

DialogSound *s_sound = nullptr;

} // namespace

DialogSound &dialogSound()
{
    static SystemSound system;
    return s_sound ? *s_sound : system;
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

} // namespace dlg
