#include "platform/tables/LanguageDriver.h"

namespace tables {

const QList<LanguageDriver> &LanguageDrivers()
{
    static const QList<LanguageDriver> drivers = {
        {QStringLiteral("ascii"), QStringLiteral("Paradox ASCII (Codepage 437)"), QStringLiteral("CP437"), 437, 0x01},
        {QStringLiteral("intl"), QStringLiteral("Paradox INTL (Codepage 437)"), QStringLiteral("CP437"), 437, 0x01},
        {QStringLiteral("intl850"), QStringLiteral("Paradox INTL 850 (Codepage 850)"), QStringLiteral("CP850"), 850, 0x02},
        {QStringLiteral("nordan"), QStringLiteral("Paradox Nordan (Codepage 865)"), QStringLiteral("CP865"), 865, 0x66},
        {QStringLiteral("ansi"), QStringLiteral("Windows ANSI (Codepage 1252)"), QStringLiteral("CP1252"), 1252, 0x03},
    };
    return drivers;
}

const LanguageDriver *FindLanguageDriver(const QString &name)
{
    for (const LanguageDriver &driver : LanguageDrivers())
        if (driver.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return &driver;
    return nullptr;
}

} // namespace tables
