#pragma once

#include <QString>

#include <optional>

class TDMSkarb;

namespace data {
class Table;
}

// The six pages of the main window, in the order of their register buttons.
enum class FindPage { Serien, Hefte, Geschichten, Kuenstler, Zubehoer, Helden };

// The pages whose incremental search runs over the series titles.
bool IsTitlePage(FindPage page);
// The page's table in the data module.
data::Table& PageTable(TDMSkarb& dm, FindPage page);
// The page of a table name (any case); nothing for a table that has none.
std::optional<FindPage> PageOfTable(const QString& tableName);
