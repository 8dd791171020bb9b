#include "core/exchange/ExportSwitches.h"

#include <QCoreApplication>

#include <optional>

namespace {

std::optional<ExportSwitches> &storedSwitches()
{
    static std::optional<ExportSwitches> switches;
    return switches;
}

bool isSwitch(const QString &argument, const QString &name)
{
    if (argument.size() < 2 || (argument.at(0) != u'-' && argument.at(0) != u'/'))
        return false;
    return argument.mid(1).compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

ExportSwitches ParseExportSwitches(const QStringList &arguments)
{
    ExportSwitches switches;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (isSwitch(arguments[i], QStringLiteral("SERVICE")))
            switches.service = true;
        else if (isSwitch(arguments[i], QStringLiteral("NU")))
            switches.testMode = true;
    }
    return switches;
}

const ExportSwitches &CurrentExportSwitches()
{
    static const ExportSwitches none;
    std::optional<ExportSwitches> &switches = storedSwitches();
    if (!switches) {
        // Before the application object exists the command line is not known yet.
        if (!QCoreApplication::instance())
            return none;
        switches = ParseExportSwitches(QCoreApplication::arguments());
    }
    return *switches;
}

void SetExportSwitches(const ExportSwitches &switches)
{
    storedSwitches() = switches;
}
