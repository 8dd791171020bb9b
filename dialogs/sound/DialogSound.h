#pragma once

#include <QString>

namespace dlg {

// What the library's dialogs ask of the music unit, of the media library that
// hands out MIDI file names, and of the processor clock. The dialogs use only
// this; the one in place forwards to those units, and tests put a recorder
// in its place.
class DialogSound
{
public:
    virtual ~DialogSound() = default;

    // One of the library's WAVE sounds ("MOTOR", "SCREAM", "ZISCHEN"), not waited for.
    virtual void PlayWaveResource(const QString &name) = 0;
    // Starts the MIDI file unless music is already there (the dialogs' flags: false, true).
    virtual void PlayMidi(const QString &fileName) = 0;
    virtual void StopMusik() = 0;
    // Whether the music unit holds its player (from PlayMidi until StopMusik).
    virtual bool HasMediaForm() const = 0;
    // Starts the player's current file again when it has finished.
    virtual void ReplayMidi() = 0;

    virtual QString GetNextMidFileName() = 0;
    virtual QString GetLastLastMidiFileName() = 0;
    // Deletes a MIDI file the media library handed out, unless it is exactly
    // keepName; only the media library's own copies are ever deleted, and a
    // failure is ignored.
    virtual void DeleteHandedOutMidiFile(const QString &fileName, const QString &keepName) = 0;

    virtual int GetCpuClockMHz() = 0;
};

// The one in place.
DialogSound &dialogSound();
// For tests: puts another in place while it lives.
class ScopedDialogSound
{
public:
    explicit ScopedDialogSound(DialogSound &sound);
    ~ScopedDialogSound();
    ScopedDialogSound(const ScopedDialogSound &) = delete;
    ScopedDialogSound &operator=(const ScopedDialogSound &) = delete;

private:
    DialogSound *m_previous;
};

} // namespace dlg
