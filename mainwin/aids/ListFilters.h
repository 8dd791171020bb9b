#pragma once

#include <QString>

class TDMSkarb;

namespace data {
class DataSet;
}

namespace ui {
class DBLookupComboBox;
}

// The pick-list codes of the combos that show one pick list.
namespace picklist {
inline const QString Genre = QStringLiteral("1");
inline const QString Format = QStringLiteral("3");
inline const QString Kategorie = QStringLiteral("4");
inline const QString Sprache = QStringLiteral("5");
inline const QString Nationalitaet = QStringLiteral("7");
inline const QString Ausgabe = QStringLiteral("8");
inline const QString Verlag = QStringLiteral("9");
} // namespace picklist

// While the combo has the focus, the pick-list dataset holds only its list.
void AttachPickListFilter(TDMSkarb &module, ui::DBLookupComboBox *combo, const QString &listCode);

// The artists' roles of the five artist combos of the stories page.
enum class ArtistRole { Texter = 0, Zeichner = 1, Tuscher = 2, Colorist = 3, Uebersetzer = 4, None = -1 };

// The filter text of a role ("Texter=1" ...); empty for none.
QString ArtistRoleFilterText(int role);
// Role 0 to 4: the artists table lists only the artists of that role; -1
// lists them all again (nothing happens when it does already).
void SetArtistRoleFilter(data::DataSet &artists, int role);
// While the combo has the focus, the artists table lists only that role.
void AttachArtistRoleFilter(data::DataSet &artists, ui::DBLookupComboBox *combo, ArtistRole role);
