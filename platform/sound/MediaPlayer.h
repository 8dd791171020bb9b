#pragma once

#include <QElapsedTimer>
#include <QString>

#include <stdexcept>

typedef struct _Mix_Music Mix_Music;

namespace snd {

// A device error while opening or playing, with the device's own text.
class MediaError : public std::runtime_error
{
public:
    explicit MediaError(const QString &message);
};

enum class MediaMode { NotReady, Stopped, Playing, Paused, Open };

// A media player for MIDI files: open a file, play, pause, stop, rewind and
// close it, with the state and the last error of its device. One tune plays
// at a time in the whole program; a player that starts takes over the music.
// Without a sound device the player goes through its states silently.
class MediaPlayer
{
public:
    MediaPlayer() = default;
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer &) = delete;
    MediaPlayer &operator=(const MediaPlayer &) = delete;

    const QString &fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    // Whether the device opens itself when the file name is set. The player
    // never does so; callers use the flag to remember that they opened it.
    bool autoOpen() const { return m_autoOpen; }
    void setAutoOpen(bool on) { m_autoOpen = on; }

    // Each raises MediaError on a device error; error() then is not 0.
    void open();
    void play();
    // Pauses a playing tune and resumes a paused one.
    void pause();
    void stop();
    void rewind();
    void close();

    MediaMode mode() const;
    // Milliseconds; a tune that has played to its end stands at its length.
    qint64 position() const;
    qint64 length() const;
    // 0 when the last operation succeeded.
    int error() const { return m_error; }
    const QString &errorMessage() const { return m_errorMessage; }
    // True while the player runs without a sound device.
    bool isSilent() const { return m_silent; }

private:
    void fail(const QString &message);
    void succeed();
    bool ownsMusic() const;

    QString m_fileName;
    bool m_autoOpen = false;
    bool m_open = false;
    bool m_silent = false;
    bool m_started = false;
    Mix_Music *m_music = nullptr;
    QElapsedTimer m_clock;
    qint64 m_pausedAt = -1;
    qint64 m_length = 0;
    int m_error = 0;
    QString m_errorMessage;
};

} // namespace snd
