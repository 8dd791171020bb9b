#include "core/settings/ProgIni.h"

#include "core/util/AppError.h"
#include "core/util/DataFiles.h"
#include "core/util/Strings.h"
#include "core/util/SystemInfo.h"
#include "platform/data/GermanFormat.h"
#include "platform/widgets/ApplicationObject.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <memory>
#include <optional>

bool SoundOn = true;

namespace {

// The one place of the built-in administrator password.
constexpr char kBuiltInSysdbaPassword[] = "plumbvine";
// The owner column holds four characters.
constexpr int kOwnerLength = 4;

std::unique_ptr<sys::IniFile> s_iniFile;
std::optional<QString> s_iniFileName;

QString section(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace

IniUse::IniUse(const QString &fileName)
    : m_opened(!s_iniFile && OpenIni(fileName))
{
}

IniUse::~IniUse()
{
    if (m_opened)
        CloseIni();
}

bool IniUse::isOpen() const
{
    return s_iniFile != nullptr;
}

QString ini::HistoryDataSetSection(const QString &tableName)
{
    return QString::fromLatin1(HistoryDataSetPrefix) + u'_' + tableName;
}

const QString &IniFileName()
{
    if (!s_iniFileName)
        s_iniFileName = GetDataFileName(QStringLiteral(".INI"));
    return *s_iniFileName;
}

void SetIniFileName(const QString &fileName)
{
    s_iniFileName = fileName;
}

sys::IniFile *ProgIniFile()
{
    return s_iniFile.get();
}

QString ProgramVersion()
{
    return GetFileVersionStr(QCoreApplication::applicationFilePath());
}

QString ExportDBName()
{
    return IsWinXP() || IsWinME() || IsVista() ? QStringLiteral("skarbexport.fdb") : QStringLiteral("skarbexport.gdb");
}

bool OpenIni(const QString &fileName)
{
    if (s_iniFile)
        return true;
    if (!QFile::exists(fileName)) {
        ui::reportException(
            std::make_exception_ptr(AppError(QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(fileName))));
        return false;
    }
    s_iniFile = std::make_unique<sys::IniFile>(fileName);
    return true;
}

void CloseIni()
{
    s_iniFile.reset();
}

bool ReadProgOptionBool(const QString &key, bool defaultValue)
{
    return s_iniFile && s_iniFile->readBool(section(ini::ProgOptionen), key, defaultValue);
}

int ReadProgOptionInteger(const QString &key, int defaultValue)
{
    return s_iniFile ? s_iniFile->readInteger(section(ini::ProgOptionen), key, defaultValue) : defaultValue;
}

int ReadSearchIncDelay(int defaultValue)
{
    return ReadProgOptionInteger(section(ini::SearchIncDelay), defaultValue);
}

void ReadBackgroundImageFileName(QString &fileName)
{
    if (s_iniFile)
        fileName = s_iniFile->readString(section(ini::ProgOptionen), section(ini::BackgroundImageFileName));
}

void ReadDatabasePath(QString &path)
{
    path.clear();
    if (s_iniFile)
        path = s_iniFile->readString(section(ini::DatabasePath), section(ini::IbVuzure));
}

bool WriteDatabasePath(const QString &path)
{
    if (s_iniFile)
        s_iniFile->writeString(section(ini::DatabasePath), section(ini::IbVuzure), path);
    return true;
}

void ReadSysdbaPassword(QString &password)
{
    password.clear();
    IniUse use;
    if (s_iniFile)
        password = s_iniFile->readString(section(ini::DatabasePath), section(ini::SysdbaPassword), DefaultSysdbaPassword());
}

QString DefaultSysdbaPassword()
{
    const QString builtIn = QString::fromLatin1(kBuiltInSysdbaPassword);
    if (s_iniFile)
        return s_iniFile->readString(section(ini::DatabasePath), section(ini::DefaultSysdbaPassword), builtIn);
    const sys::IniFile file(IniFileName());
    return file.readString(section(ini::DatabasePath), section(ini::DefaultSysdbaPassword), builtIn);
}

bool ReadSoundOn()
{
    IniUse use;
    if (!s_iniFile)
        return true;
    return s_iniFile->readBool(section(ini::ProgOptionen), section(ini::SoundOnKey), true);
}

void ReadLastConvertCharSet(QString &charSet)
{
    if (s_iniFile)
        charSet = s_iniFile->readString(section(ini::ProgOptionen), section(ini::LastConvertCharSet),
                                        section(ini::DefaultLastConvertCharSet));
}

void WriteLastConvertCharSet(const QString &charSet)
{
    if (s_iniFile)
        s_iniFile->writeString(section(ini::ProgOptionen), section(ini::LastConvertCharSet), charSet);
}

bool ReadOwner(QString &owner)
{
    if (!s_iniFile)
        return false;
    const QString text = s_iniFile->readString(section(ini::Besitzer), section(ini::Owner), section(ini::OwnerMissing));
    owner = text;
    const auto number = sys::parseInteger(text);
    if (!number || *number == -1 || text.size() > kOwnerLength) {
        throw AppError(QStringLiteral("Fehler beim Lesen von %1%2%3: %4")
                           .arg(IniFileName(), QStringLiteral(" [SECTION] "), section(ini::Besitzer), text));
    }
    return true;
}

bool WriteIniString(const QString &sectionName, const QString &value, const QString &key)
{
    if (!s_iniFile)
        return false;
    s_iniFile->writeString(sectionName, key, value);
    return true;
}

bool TryReadIniSection(const QString &sectionName, QStringList *lines)
{
    if (!s_iniFile || !lines)
        return false;
    try {
        *lines = s_iniFile->readSectionValues(sectionName);
        return !lines->isEmpty();
    } catch (...) {
        return false;
    }
}

bool IsScreenSufficient()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || !IsHighColor())
        return false;
    return IsScreenSufficient(screen->size(), screen->depth());
}

bool IsScreenSufficient(const QSize &size, int colourDepth)
{
    return colourDepth > 8 && size.width() >= 1024 && size.height() >= 768;
}

void ClearReadOnlyAttr(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
        QFile::setPermissions(fileName, info.permissions() | QFileDevice::WriteOwner);
}

void AppendLogFile(const QString &fileName, const QString &text)
{
    QFile file(QDir(GetProgramDir()).filePath(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const QByteArray lines = (data::german::formatDateTime(QDateTime::currentDateTime()) + u'\n' + text + u'\n' + u'\n').toUtf8();
    const bool written = file.write(lines) == lines.size() && file.flush();
    file.close();
    if (!written)
        throw AppError(QStringLiteral("E/A-Fehler beim Schreiben von %1").arg(file.fileName()));
}

void WriteProgOptionBool(const QString &key, bool value)
{
    if (s_iniFile)
        s_iniFile->writeBool(section(ini::ProgOptionen), key, value);
}

void WriteProgOptionInteger(const QString &key, int value)
{
    if (s_iniFile)
        s_iniFile->writeInteger(section(ini::ProgOptionen), key, value);
}

void WriteSearchIncDelay(int value)
{
    WriteProgOptionInteger(section(ini::SearchIncDelay), value);
}

void WriteBackgroundImageFileName(const QString &fileName)
{
    if (s_iniFile)
        s_iniFile->writeString(section(ini::ProgOptionen), section(ini::BackgroundImageFileName), fileName);
}

void ReadLastBackupFileAndDate(QString &text)
{
    if (!s_iniFile)
        return;
    text = s_iniFile->readString(section(ini::ProgOptionen), section(ini::LastBackupFileAndDate));
    if (text.isEmpty())
        text = section(ini::BackupUnknown);
}

void WriteLastBackupFileAndDate(const QString &text)
{
    if (s_iniFile)
        s_iniFile->writeString(section(ini::ProgOptionen), section(ini::LastBackupFileAndDate), text);
}

void GetExportDBFileName(const QString &databasePath, QString &fileName)
{
    fileName = ExtractFilePathSlash(databasePath) + QFileInfo(ExportDBName()).fileName();
}
