#pragma once

#include "dialogs/sound/DialogSound.h"

#include "platform/sound/MidiFiles.h"

#include "core/util/AppError.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace dlgtest {

// The pollers of whenModal that have not found their dialog yet.
inline QList<QPointer<QTimer>> &pendingPollers()
{
    static QList<QPointer<QTimer>> pollers;
    return pollers;
}

// Runs the action on the next modal dialog once it is shown and active (the
// way a user would answer it), from inside its modal loop. Gives up after ten
// seconds, so a failing test cannot hang.
inline void whenModal(std::function<void(QDialog &)> action)
{
    auto *poll = new QTimer;
    pendingPollers().append(poll);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, started, action = std::move(action)] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible() && dialog->isActiveWindow()) {
            poll->stop();
            poll->deleteLater();
            action(*dialog);
            return;
        }
        if (started->elapsed() > 10000) {
            poll->stop();
            poll->deleteLater();
            qWarning("no modal dialog appeared");
        }
    });
    poll->start();
}

// Drops the pollers that found no dialog (at the end of each test).
inline void cancelPendingModal()
{
    for (const QPointer<QTimer> &poll : pendingPollers())
        delete poll.data();
    pendingPollers().clear();
}

// Processes events for the given time (timers and animations run).
inline void spin(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Points the settings and error-log folder ($XDG_CONFIG_HOME/Heftarchiv) and
// the media library's folder of tunes ($XDG_CACHE_HOME/Heftarchiv/midi) at a
// temporary folder, and reads the error log there.
class DataFolder
{
public:
    DataFolder()
    {
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
        qputenv("XDG_CACHE_HOME", m_dir.filePath(QStringLiteral("cache")).toLocal8Bit());
    }
    // A MIDI file by that name: "cache" a copy the media library handed out,
    // "outside" a file elsewhere, "bare" the name alone.
    QString tune(const QString &place, const QString &name) const
    {
        QString path = name;
        if (place == QLatin1String("cache")) {
            QDir().mkpath(snd::MidiCacheFolder());
            path = snd::MidiCacheFolder() + u'/' + name;
        } else if (place == QLatin1String("outside")) {
            path = m_dir.filePath(name);
        }
        if (place != QLatin1String("bare")) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write("MThd");
        }
        return path;
    }
    QString errorLogFile() const
    {
        return m_dir.filePath(QStringLiteral("Heftarchiv/") + QCoreApplication::applicationName()
                              + QStringLiteral(".ERR"));
    }
    QString errorLog() const
    {
        QFile file(errorLogFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // One report per handled error; each begins with the "User: " line.
    int reportCount() const { return int(errorLog().count(QStringLiteral("User: "))); }
    void clearErrorLog() const { QFile::remove(errorLogFile()); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// The cases of the rule for the last tune handed out: deleted unless it is
// exactly the dialog's own tune, and only where the media library keeps its copies.
inline void lastTuneRows(const QString &own, const QString &otherDialogs)
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("its own tune") << "bare" << own << false;
    QTest::newRow("own name in lower case") << "cache" << own.toLower() << true;
    QTest::newRow("own name as a copy") << "cache" << own << true;
    QTest::newRow("a tune handed out") << "cache" << QStringLiteral("tune-2.mid") << true;
    QTest::newRow("the other dialog's tune") << "cache" << otherDialogs << true;
    QTest::newRow("a tune elsewhere") << "outside" << QStringLiteral("ABENTEUER.MID") << false;
}

// Records what the dialogs ask of the music unit and the media library, and
// answers with the names and the clock it is given.
class RecordingSound : public dlg::DialogSound
{
public:
    QStringList calls;
    QString nextName = QStringLiteral("/cache/tune-1.mid");
    QString lastName = QStringLiteral("/cache/tune-1.mid");
    int clock = 100;
    bool mediaForm = false;
    // A call of that name ("wave MOTOR", "midi", ...) fails with a device error.
    QString failing;

    void PlayWaveResource(const QString &name) override { record(QStringLiteral("wave ") + name); }
    void PlayMidi(const QString &fileName) override
    {
        mediaForm = true;
        record(QStringLiteral("midi ") + fileName);
    }
    void StopMusik() override
    {
        mediaForm = false;
        record(QStringLiteral("stop"));
    }
    bool HasMediaForm() const override { return mediaForm; }
    void ReplayMidi() override { record(QStringLiteral("replay")); }
    QString GetNextMidFileName() override { return nextName; }
    QString GetLastLastMidiFileName() override { return lastName; }
    // The real rule: only the media library's copies are deleted.
    void DeleteHandedOutMidiFile(const QString &fileName, const QString &keepName) override
    {
        record(QStringLiteral("delete %1 unless %2").arg(fileName, keepName));
        snd::DeleteHandedOutMidiFile(fileName, keepName);
    }
    int GetCpuClockMHz() override { return clock; }

private:
    void record(const QString &call)
    {
        calls.append(call);
        if (!failing.isEmpty() && call.startsWith(failing))
            throw AppError(QStringLiteral("MCI-Gerätefehler"));
    }
};

} // namespace dlgtest
