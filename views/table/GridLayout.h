#pragma once

#include <QList>
#include <QString>

namespace sys {
class RegistryStore;
}

namespace tableview {

// One column of a grid as its layout keeps it.
struct GridColumn
{
    QString field;
    int width = 0; // in characters
    QString title;
    bool readOnly = false;
    QString group;

    bool operator==(const GridColumn &other) const = default;
};

// The stored text of a column: width ";;" title ";;" "T" or "F", and ";;"
// with the group when the column belongs to one.
QString gridColumnText(const GridColumn &column);

// The layouts of the table view's grid in the registry: one key per table
// below Software\VarnekDrosta\Skarb\Grids, one string value per column named
// by its field, in column order.
class GridLayoutStore
{
public:
    static QString gridsKey();
    static QString keyOf(const QString &section);

    explicit GridLayoutStore(sys::RegistryStore &store) : m_store(store) {}

    // Erases what the section held, then writes one value per column (nothing
    // is written when the section holds exactly these columns already).
    void save(const QString &section, const QList<GridColumn> &columns);

    struct Loaded
    {
        QList<GridColumn> columns; // empty: nothing stored
        bool delimiterMissing = false; // a value without ";;": nothing is taken
    };
    Loaded load(const QString &section);

    // The warning the grid shows for a value without the delimiter.
    static QString delimiterMissingText() { return QStringLiteral("Key Delimiter Not Found"); }

private:
    sys::RegistryStore &m_store;
};

} // namespace tableview
