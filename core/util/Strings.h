#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Small text routines shared by both deliverables.

QString ReplaceChar(const QString &text, QChar oldChar, QChar newChar);
// The character put in front until the text is at least `length` long; never shortens.
QString PadLeft(const QString &text, QChar fill, int length);
// Trimmed, then padded with "0" on the left: " 7" to 3 gives "007".
QString ZeroPad(const QString &text, int length);
QString ReplicateChar(QChar c, int count);
// Trimmed, first character in upper case.
QString CapitalizeFirst(const QString &text);

// Folder part of a file name, up to and including the last "\" or ":". A name
// written with "/" keeps "/" as its separator ("srv:/data/x.fdb" gives "srv:/data/").
QString ExtractFilePathSlash(const QString &fileName);

// True when the date is a calendar date the program can hold (years 1 to 9999).
bool IsValidDateValue(const QDate &date);
bool IsValidDateValue(const QDateTime &dateTime);

