#pragma once

#include "platform/fb/ServiceManager.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace dlg {

// One row of an option grid: its name, its value at start, the values the
// drop-down offers.
struct ServiceOptionRow
{
    QString name;
    QString defaultValue;
    QStringList choices;
};

// The rows of the backup and the restore option grid, in grid order.
const QList<ServiceOptionRow> &BackupOptionRows();
const QList<ServiceOptionRow> &RestoreOptionRows();

// What the service is asked for, from the value column of each grid (one
// value per row, in grid order; a missing row counts as empty). Verbose is
// decided anew for every run.
fb::BackupOptions BackupOptionsFromValues(const QStringList &values);
// Raises AppError when the page size is not a number.
fb::RestoreOptions RestoreOptionsFromValues(const QStringList &values);

} // namespace dlg
