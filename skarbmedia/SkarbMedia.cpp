#include "skarbmedia/SkarbMedia.h"

#include "platform/sound/MidiFiles.h"
#include "platform/system/ShortString.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <unistd.h>

// The library hands out fresh copies of the shipped tunes in a cache folder
// of its own, so that whoever plays one may delete it afterwards. Copies are
// named NAME-PID-N.MID; copies left behind by processes that are gone are
// removed at the first call.

namespace {

QMutex s_lock;
bool s_started = false;
int s_next = 0;
int s_copies = 0;
QString s_last;

bool processRuns(qint64 pid)
{
    if (pid <= 0 || pid == qint64(getpid()))
        return false; // our own number on a copy made before this start
    return kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

void removeStaleCopies(const QString &folder)
{
    static const QRegularExpression copyName(QStringLiteral("^.+-(\\d+)-\\d+\\.[^.]+$"));
    const QDir dir(folder);
    for (const QFileInfo &file : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        if (!snd::HasMidiExtension(file.fileName()))
            continue;
        const QRegularExpressionMatch match = copyName.match(file.fileName());
        if (match.hasMatch() && processRuns(match.captured(1).toLongLong()))
            continue;
        QFile::remove(file.absoluteFilePath());
    }
}

QStringList shippedTunes()
{
    QStringList tunes;
    const QDir dir(snd::ShippedMidiFolder());
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        if (snd::HasMidiExtension(name))
            tunes.append(name);
    return tunes;
}

void start()
{
    if (s_started)
        return;
    s_started = true;
    const QString folder = snd::MidiCacheFolder();
    if (QDir().mkpath(folder))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    removeStaleCopies(folder);
}

// A fresh copy of the shipped tune; the shipped name itself when no copy can be made.
QString handOut(const QString &tune)
{
    const QFileInfo shipped(snd::ShippedMidiFolder() + u'/' + tune);
    const QString copy = QStringLiteral("%1/%2-%3-%4.%5")
                             .arg(snd::MidiCacheFolder(), shipped.completeBaseName())
                             .arg(qint64(getpid()))
                             .arg(++s_copies)
                             .arg(shipped.suffix());
    if (copy.toUtf8().size() <= 255 && QFile::copy(shipped.filePath(), copy)) {
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        s_last = copy;
    } else {
        s_last = tune;
    }
    return s_last;
}

template <typename Choice>
void answer(unsigned char *buffer, Choice choose)
{
    if (!buffer)
        return;
    buffer[0] = 0;
    try {
        QMutexLocker locker(&s_lock);
        start();
        sys::ToShortString(choose(), buffer);
    } catch (...) {
        buffer[0] = 0;
    }
}

} // namespace

extern "C" {

void GetRandomMidiFileName(unsigned char *buffer)
{
    answer(buffer, [] {
        const QStringList tunes = shippedTunes();
        if (tunes.isEmpty())
            return QString();
        return handOut(tunes.at(int(QRandomGenerator::global()->bounded(qsizetype(tunes.size())))));
    });
}

void GetNextMidFileName(unsigned char *buffer)
{
    answer(buffer, [] {
        const QStringList tunes = shippedTunes();
        if (tunes.isEmpty())
            return QString();
        return handOut(tunes.at(s_next++ % tunes.size()));
    });
}

void GetLastLastMidiFileName(unsigned char *buffer)
{
    answer(buffer, [] { return s_last; });
}

} // extern "C"
