#pragma once

#include "mainwin/pages/PageIndex.h"

#include <QDateTime>
#include <QString>

class TDMSkarb;

namespace data {
class DataSet;
}

// The rules every record of the main window's pages follows for the change
// exchange between installations, and the presets, warnings and fix-ups of
// the window's insert, delete and record-copy commands.
namespace rules {

// ---- Stamping: runs as a page's record enters insert or edit state.
// A new record: the own owner code, EXPORT 1, SATZVERSION 1.
void StampInsert(data::DataSet &dataSet, const QString &owner);
// An edited record. An own record gets the next version and EXPORT 1; for a
// record of another owner the take-over question is asked: Yes makes it an
// own record (version 1, EXPORT 1), any other answer cancels the edit.
// False when the edit was cancelled.
bool StampEdit(data::DataSet &dataSet, const QString &owner);
// Whether the record belongs to this owner (the CHAR column's padding does not count).
bool IsOwnRecord(const data::DataSet &dataSet, const QString &owner);
QString TakeOverQuestion(const QString &recordOwner, const QString &owner);

// ---- Insert: the presets of a new issue.
void PresetNewIssue(data::DataSet &issue);

// ---- Delete: the warning of the page (empty: the page asks nothing).
QString DeleteWarning(Page page);

// ---- Record copy
// What the copy of an issue keeps from the issue it was made from.
struct IssueCopySource
{
    QVariant heftVorhanden;
    QVariant heftGelesen;
};
IssueCopySource RememberIssue(const data::DataSet &issue);
// How the copy's publication date moves on.
struct CopyDateStep
{
    bool on = false;
    int weeks = 4;
};
// A date moved on by the step: whole months for a multiple of four weeks,
// weeks otherwise. An empty date stays empty.
QDateTime StepCopyDate(const QDateTime &date, int weeks);
// The fix-ups of the page's new copy after the duplication.
void FixUpCopy(Page page, data::DataSet &copy, TDMSkarb &module, const IssueCopySource &source, const CopyDateStep &step);

} // namespace rules
