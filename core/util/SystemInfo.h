#pragma once

#include <QString>

// Facts about the system the program runs on. The program was written for
// several generations of one desktop system and asks which one it is; this
// platform answers as the newest generation (per-user data folder, ".fdb"
// database files). Tests put other answers in place with ScopedSystemVersion.
struct SystemVersion
{
    bool vista = true; // the newest generation: data files in the common application-data folder
    bool winXP = false;
    bool winME = false;
    // Whether the system slows down access to ".gdb" files, so that renaming
    // the database is worth offering. Never on this platform.
    bool slowsGdbFiles = false;
};

const SystemVersion &CurrentSystemVersion();

class ScopedSystemVersion
{
public:
    explicit ScopedSystemVersion(const SystemVersion &version);
    ~ScopedSystemVersion();
    ScopedSystemVersion(const ScopedSystemVersion &) = delete;
    ScopedSystemVersion &operator=(const ScopedSystemVersion &) = delete;

private:
    SystemVersion m_previous;
};

bool IsVista();
bool IsWinXP();
bool IsWinME();
// Visual styles are active: always, with Qt's styles.
bool IsThemed();
// The screen shows more than 256 colours.
bool IsHighColor();

// The login name of the current user in upper case; empty when it cannot be found.
QString GetNetUserName();
