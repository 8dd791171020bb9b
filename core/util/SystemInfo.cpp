#include "core/util/SystemInfo.h"

#include <QGuiApplication>
#include <QScreen>

#include <pwd.h>
#include <unistd.h>

namespace {
SystemVersion &systemVersion()
{
    static SystemVersion version;
    return version;
}
} // namespace

const SystemVersion &CurrentSystemVersion()
{
    return systemVersion();
}

ScopedSystemVersion::ScopedSystemVersion(const SystemVersion &version)
    : m_previous(systemVersion())
{
    systemVersion() = version;
}

ScopedSystemVersion::~ScopedSystemVersion()
{
    systemVersion() = m_previous;
}

bool IsVista()
{
    return CurrentSystemVersion().vista;
}

bool IsWinXP()
{
    return CurrentSystemVersion().winXP;
}

bool IsWinME()
{
    return CurrentSystemVersion().winME;
}

bool IsThemed()
{
    return true;
}

bool IsHighColor()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen && screen->depth() > 8;
}

QString GetNetUserName()
{
    const long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buffer(size > 0 ? size_t(size) : 16384, '\0');
    passwd entry{};
    passwd *found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name)
        return {};
    return QString::fromLocal8Bit(found->pw_name).toUpper();
}
