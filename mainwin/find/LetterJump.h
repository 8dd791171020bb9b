#pragma once

#include "mainwin/find/FindHost.h"

#include <QVariantList>

class TDMSkarb;

namespace data {
class Table;
}

// The letter buttons A to Z: the page's table moves to the first record
// from that letter on (for the own owner code where the page's order begins
// with it). Nothing happens when the current record begins with the letter
// already; otherwise the edit is cleared and the displays refreshed. True
// when the table was asked to move.
bool LetterJump(TDMSkarb& dm, FindHost& host, int selectedButton);

// FindNearest on the table's active index with these leading key values;
// false instead of an error, and the table stays where it was.
bool FindNearestOnPage(data::Table& table, const QVariantList& keys);
