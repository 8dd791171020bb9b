#pragma once

#include <QStringList>

// The two command-line switches of the change export, "-" or "/" in front,
// in any letter case.
struct ExportSwitches {
    bool service = false;  // SERVICE: the progress window only logs its errors
    bool testMode = false; // NU: the progress window's title says so; nothing else changes
};

// Reads the switches from a program's arguments (the first is the program itself).
ExportSwitches ParseExportSwitches(const QStringList &arguments);

// The switches of this program, read once from its command line.
const ExportSwitches &CurrentExportSwitches();
// For tests: use these switches from now on.
void SetExportSwitches(const ExportSwitches &switches);
