#include "mainwin/aids/ListFilters.h"

#include "mainwin/aids/AidSupport.h"

#include "core/datamodule/DMSkarb.h"
#include "platform/widgets/dbcontrols/DBLookupComboBox.h"

#include <QPointer>

void AttachPickListFilter(TDMSkarb &module, ui::DBLookupComboBox *combo, const QString &listCode)
{
    if (!combo)
        return;
    QPointer<TDMSkarb> dm(&module);
    QObject::connect(combo->events(), &ui::DataControlEvents::entered, combo, [dm, listCode] {
        if (dm)
            aidGuarded([&] { dm->SetLookupFilter(*dm->TblLookup, listCode); });
    });
    QObject::connect(combo->events(), &ui::DataControlEvents::exited, combo, [dm] {
        if (dm)
            aidGuarded([&] { dm->ClearLookupFilter(*dm->TblLookup); });
    });
}

QString ArtistRoleFilterText(int role)
{
    switch (role) {
    case 0: return QStringLiteral("Texter=1");
    case 1: return QStringLiteral("zeichner=1");
    case 2: return QStringLiteral("tuscher=1");
    case 3: return QStringLiteral("colorist=1");
    case 4: return QStringLiteral("uebersetzer=1");
    default: return QString();
    }
}

void SetArtistRoleFilter(data::DataSet &artists, int role)
{
    const QString filter = ArtistRoleFilterText(role);
    if (!filter.isEmpty()) {
        artists.setFilter(filter);
        artists.setFiltered(true);
        return;
    }
    if (artists.isFiltered() || !artists.filter().isEmpty()) {
        artists.setFiltered(false);
        artists.setFilter(QString());
    }
}

void AttachArtistRoleFilter(data::DataSet &artists, ui::DBLookupComboBox *combo, ArtistRole role)
{
    if (!combo)
        return;
    QPointer<data::DataSet> table(&artists);
    QObject::connect(combo->events(), &ui::DataControlEvents::entered, combo, [table, role] {
        if (table)
            aidGuarded([&] { SetArtistRoleFilter(*table, int(role)); });
    });
    QObject::connect(combo->events(), &ui::DataControlEvents::exited, combo, [table] {
        if (table)
            aidGuarded([&] { SetArtistRoleFilter(*table, -1); });
    });
}
