#pragma once

#include <QString>

// Where the background music lives. Shared by the program, the dialog
// library and the media library, so that all three agree on the folders.
namespace snd {

// The folder of the tunes shipped with the program: share/heftarchiv/midi
// beside the folder of the binary that holds this code (program or library).
QString ShippedMidiFolder();
// For tests: another folder of shipped tunes (empty: the default again).
void SetShippedMidiFolder(const QString &folder);

// The media library's own folder of the copies it hands out:
// $XDG_CACHE_HOME/Heftarchiv/midi (by default ~/.cache/Heftarchiv/midi).
QString MidiCacheFolder();

// True for a name ending in ".mid" or ".midi", in any case.
bool HasMidiExtension(const QString &fileName);

// Deletes a MIDI file that the media library handed out, once it has been
// played, unless its name is exactly keepName (case-sensitive). Only files
// with a MIDI extension inside MidiCacheFolder() are ever deleted; any other
// name is left alone, so a shipped tune is never lost. True when a file was
// deleted.
bool DeleteHandedOutMidiFile(const QString &fileName, const QString &keepName);

} // namespace snd
