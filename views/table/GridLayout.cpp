#include "views/table/GridLayout.h"

#include "platform/system/RegistryStore.h"

namespace tableview {

namespace {

const QString kDelimiter = QStringLiteral(";;");

} // namespace

QString gridColumnText(const GridColumn &column)
{
    QString text = QString::number(column.width) + kDelimiter + column.title + kDelimiter
        + (column.readOnly ? u'T' : u'F');
    if (!column.group.isEmpty())
        text += kDelimiter + column.group;
    return text;
}

QString GridLayoutStore::gridsKey()
{
    return QStringLiteral("Software\\VarnekDrosta\\Skarb\\Grids");
}

QString GridLayoutStore::keyOf(const QString &section)
{
    return gridsKey() + u'\\' + section.trimmed().toUpper();
}

void GridLayoutStore::save(const QString &section, const QList<GridColumn> &columns)
{
    // Every value goes straight to the file: a layout as it is stored already is left alone.
    const Loaded stored = load(section);
    if (!stored.delimiterMissing && stored.columns == columns && !columns.isEmpty())
        return;
    const QString key = keyOf(section);
    m_store.deleteKey(key);
    m_store.openKey(key, true);
    for (const GridColumn &column : columns)
        m_store.writeString(column.field, gridColumnText(column));
    m_store.closeKey();
}

GridLayoutStore::Loaded GridLayoutStore::load(const QString &section)
{
    Loaded loaded;
    if (!m_store.openKey(keyOf(section), false))
        return loaded;
    QList<GridColumn> columns;
    for (const QString &name : m_store.valueNames()) {
        const QString text = m_store.readString(name);
        if (!text.contains(kDelimiter)) {
            loaded.delimiterMissing = true;
            m_store.closeKey();
            return loaded;
        }
        const QStringList parts = text.split(kDelimiter);
        GridColumn column;
        column.field = name;
        column.width = parts.value(0).trimmed().toInt();
        column.title = parts.value(1);
        column.readOnly = parts.value(2).trimmed() == QLatin1String("T");
        column.group = parts.mid(3).join(kDelimiter);
        columns.append(column);
    }
    m_store.closeKey();
    loaded.columns = columns;
    return loaded;
}

} // namespace tableview
