#pragma once

#include "platform/sound/MediaPlayer.h"

#include <QObject>
#include <QString>

// The background music and the short sounds of both deliverables.
//
// PlayMidi starts a MIDI file once: while its hidden media form exists,
// further calls do nothing, until StopMusik frees it (which stops the music).
// Errors of the sound device leave PlayMidi and reach the caller's handler;
// a missing file and a machine without sound are silent.

// The hidden holder of the one media player. Freeing it stops and closes the device.
class TMediaForm : public QObject
{
public:
    explicit TMediaForm(QObject *owner);
    ~TMediaForm() override;

    snd::MediaPlayer MyMediaPlayer;
};

// The media form while music is on, else nullptr.
TMediaForm *MediaForm();

// Looks the file up in the current folder, then as given, then in the folder
// of the shipped tunes, and plays the first that exists. When both flags are
// false the music is stopped again at the end. Every caller passes false and true.
void PlayMidi(const QString &fileName, bool flag1, bool flag2);
// Frees the media form; nothing without one.
void StopMusik();
// Restarts the music once it has played to its end; used by a timer.
void ReplayMidi(snd::MediaPlayer *player, const QString &fileName);
// Plays the WAVE sound of that name (MOTOR, SCREAM, ZISCHEN) from the
// resources; waits for its end when wait is set. An unknown name plays nothing.
void PlayWaveResource(const QString &name, bool wait);
// Points the player at the file and starts it.
void StartMidiPlayer(snd::MediaPlayer &player, const QString &path);
