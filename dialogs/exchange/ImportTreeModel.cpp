#include "dialogs/exchange/ImportTreeModel.h"

#include "dialogs/frame/LibraryRuntime.h"

#include "platform/data/Connection.h"
#include "platform/data/GermanFormat.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QBrush>
#include <QColor>
#include <QHash>
#include <QRegularExpression>

namespace dlg {

namespace {

const QStringList kSeriesKey = {QStringLiteral("OWNER"), QStringLiteral("TITEL"), QStringLiteral("VON"),
                                QStringLiteral("VERLAG"), QStringLiteral("SERIENUNTERTITEL")};
const QStringList kIssueSeries = {QStringLiteral("OWNER"), QStringLiteral("SERIENTITEL"),
                                  QStringLiteral("SERIENERSCHDATUM"), QStringLiteral("VERLAG"),
                                  QStringLiteral("SERIENUNTERTITEL")};

const ImportLevel kLevels[ImportLevelCount] = {
    {QStringLiteral("SERIEN"), kSeriesKey, {},
     QStringLiteral("\"TITEL\",\"VERLAG\" , Untertitel->\"SERIENUNTERTITEL\" ,  Anzahl Hefte( \"ANZAHLHEFTE\" )"),
     QStringLiteral("TITEL, OWNER, VON, VERLAG, SERIENUNTERTITEL")},
    {QStringLiteral("HEFTE"), kIssueSeries + QStringList{QStringLiteral("HEFTNR"), QStringLiteral("AUSGABE")},
     kIssueSeries,
     QStringLiteral("\"SERIENTITEL\" \"VERLAG\" \"SERIENUNTERTITEL\" Heftnr.( \"HEFTNR\" ) ,\"ERSCHEINUNGSDATUM\""),
     QStringLiteral("HEFTNR, AUSGABE")},
    {QStringLiteral("GESCHICHTEN"),
     kIssueSeries
         + QStringList{QStringLiteral("HEFTNUMMER"), QStringLiteral("AUSGABE"), QStringLiteral("GESCHICHTENNR")},
     kIssueSeries + QStringList{QStringLiteral("HEFTNUMMER"), QStringLiteral("AUSGABE")},
     QStringLiteral("\"GESCHICHTENTITEL\" zu Heft \"HEFTNUMMER\""), QStringLiteral("GESCHICHTENNR")},
};

const QRegularExpression &quotedColumn()
{
    static const QRegularExpression expression(QStringLiteral("\"([^\"]*)\""));
    return expression;
}

// The columns a level reads: its key, then what its nodes show.
QStringList levelColumns(const ImportLevel &level)
{
    QStringList columns = level.keyColumns;
    for (const QString &column : ImportDisplayColumns(level.display)) {
        if (!columns.contains(column))
            columns.append(column);
    }
    return columns;
}

QString levelSelect(const ImportLevel &level)
{
    QString sql = QStringLiteral("SELECT ") + levelColumns(level).join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                  + level.table;
    QStringList conditions;
    for (const QString &column : level.parentColumns)
        conditions.append(column + QStringLiteral(" IS NOT DISTINCT FROM ?"));
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return sql + QStringLiteral(" ORDER BY ") + level.orderBy;
}

QString valueText(const fb::ResultSet &rows, int column)
{
    if (rows.isNull(column))
        return {};
    const QVariant value = rows.value(column);
    switch (rows.column(column).kind) {
    case fb::ValueKind::Timestamp:
    case fb::ValueKind::Date:
        return data::german::formatDateTime(value.toDateTime());
    case fb::ValueKind::Float:
    case fb::ValueKind::Double:
        return data::german::formatGeneral(value.toDouble());
    case fb::ValueKind::Text:
        // A CHAR column comes padded.
        return value.toString().trimmed();
    default:
        return value.toString();
    }
}

// The value as the file keeps it, so that it finds its row again exactly.
QVariant keyValue(const fb::ResultSet &rows, int column)
{
    if (rows.isNull(column))
        return {};
    if (rows.column(column).kind == fb::ValueKind::Timestamp)
        return QVariant::fromValue(rows.timestamp(column));
    return rows.value(column);
}

} // namespace

const ImportLevel &importLevel(int level)
{
    return kLevels[level];
}

QString ImportDisplayText(const QString &pattern, const std::function<QString(const QString &)> &text)
{
    QString result;
    qsizetype from = 0;
    QRegularExpressionMatchIterator matches = quotedColumn().globalMatch(pattern);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += pattern.mid(from, match.capturedStart() - from);
        result += text(match.captured(1));
        from = match.capturedEnd();
    }
    return result + pattern.mid(from);
}

QStringList ImportDisplayColumns(const QString &pattern)
{
    QStringList columns;
    QRegularExpressionMatchIterator matches = quotedColumn().globalMatch(pattern);
    while (matches.hasNext())
        columns.append(matches.next().captured(1));
    return columns;
}

struct ImportTreeModel::Node
{
    int level = -1; // the invisible root
    Node *parent = nullptr;
    int row = 0;
    QVariantList key;
    QHash<QString, QString> texts;
    QString display;
    bool marked = false;
    bool loaded = false;
    std::vector<std::unique_ptr<Node>> children;
};

ImportTreeModel::ImportTreeModel(data::Connection &connection, QObject *parent)
    : QAbstractItemModel(parent)
    , m_connection(connection)
    , m_root(std::make_unique<Node>())
{
}

ImportTreeModel::~ImportTreeModel() = default;

int ImportTreeModel::load()
{
    beginResetModel();
    m_root = std::make_unique<Node>();
    m_levels = 0;
    m_markCount = 0;
    // A level counts when its table answers with every column the tree needs
    // from it; the levels below a missing one are left out as well.
    for (int level = 0; level < ImportLevelCount; ++level) {
        try {
            m_connection.read([&](fb::Transaction &transaction) {
                fb::Statement probe(m_connection.attachment(), transaction, levelSelect(kLevels[level]));
            });
        } catch (const std::exception &) {
            break;
        }
        m_levels = level + 1;
    }
    if (m_levels > 0) {
        m_root->children = readRows(SeriesLevel, m_root.get());
        m_root->loaded = true;
    }
    endResetModel();
    return m_levels;
}

std::vector<std::unique_ptr<ImportTreeModel::Node>> ImportTreeModel::readRows(int level, Node *parent)
{
    const ImportLevel &def = kLevels[level];
    const QStringList columns = levelColumns(def);
    std::vector<std::unique_ptr<Node>> rows;
    m_connection.read([&](fb::Transaction &transaction) {
        fb::Statement select(m_connection.attachment(), transaction, levelSelect(def));
        for (int i = 0; i < def.parentColumns.size(); ++i)
            select.setParam(i, parent->key.value(i));
        fb::ResultSet result = select.openCursor();
        while (result.next()) {
            auto row = std::make_unique<Node>();
            row->level = level;
            row->parent = parent;
            row->row = int(rows.size());
            for (int c = 0; c < columns.size(); ++c) {
                if (c < def.keyColumns.size())
                    row->key.append(keyValue(result, c));
                row->texts.insert(columns[c], valueText(result, c));
            }
            row->display = ImportDisplayText(def.display, [&](const QString &column) { return row->texts.value(column); });
            rows.push_back(std::move(row));
        }
    });
    return rows;
}

ImportTreeModel::Node *ImportTreeModel::node(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<Node *>(index.internalPointer()) : m_root.get();
}

QModelIndex ImportTreeModel::indexOf(Node *node) const
{
    return !node || node == m_root.get() ? QModelIndex() : createIndex(node->row, 0, node);
}

QModelIndex ImportTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    const Node *above = node(parent);
    if (column != 0 || row < 0 || row >= int(above->children.size()))
        return {};
    return createIndex(row, 0, above->children[size_t(row)].get());
}

QModelIndex ImportTreeModel::parent(const QModelIndex &child) const
{
    return child.isValid() ? indexOf(node(child)->parent) : QModelIndex();
}

int ImportTreeModel::rowCount(const QModelIndex &parent) const
{
    return parent.column() > 0 ? 0 : int(node(parent)->children.size());
}

int ImportTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

bool ImportTreeModel::hasChildren(const QModelIndex &parent) const
{
    const Node *above = node(parent);
    if (above->level + 1 >= m_levels)
        return false;
    return !above->loaded || !above->children.empty();
}

bool ImportTreeModel::canFetchMore(const QModelIndex &parent) const
{
    const Node *above = node(parent);
    return above->level + 1 < m_levels && !above->loaded;
}

void ImportTreeModel::fetchMore(const QModelIndex &parent)
{
    // The view asks while it handles an event: an error is reported here, and
    // the node stays without children rather than failing again at every look.
    Node &above = *node(parent);
    try {
        loadChildren(above);
    } catch (...) {
        above.loaded = true;
        reportLibraryError();
    }
}

void ImportTreeModel::loadChildren(Node &above)
{
    if (above.loaded || above.level + 1 >= m_levels)
        return;
    std::vector<std::unique_ptr<Node>> rows = readRows(above.level + 1, &above);
    above.loaded = true;
    const QModelIndex at = indexOf(&above);
    if (rows.empty()) {
        // The expand button goes away.
        emit dataChanged(at, at);
        return;
    }
    beginInsertRows(at, 0, int(rows.size()) - 1);
    above.children = std::move(rows);
    endInsertRows();
}

QVariant ImportTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Node *item = node(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return item->display;
    case Qt::ForegroundRole:
        return item->marked ? QBrush(QColor(255, 64, 64)) : QBrush(Qt::white);
    default:
        return {};
    }
}

int ImportTreeModel::level(const QModelIndex &index) const
{
    return index.isValid() ? node(index)->level : -1;
}

QVariantList ImportTreeModel::keyValues(const QModelIndex &index) const
{
    return index.isValid() ? node(index)->key : QVariantList();
}

QString ImportTreeModel::columnText(const QModelIndex &index, const QString &column) const
{
    return index.isValid() ? node(index)->texts.value(column) : QString();
}

int ImportTreeModel::childCount(const QModelIndex &index)
{
    Node &item = *node(index);
    loadChildren(item);
    return int(item.children.size());
}

bool ImportTreeModel::isMarked(const QModelIndex &index) const
{
    return index.isValid() && node(index)->marked;
}

void ImportTreeModel::setMark(Node &item, bool mark)
{
    if (item.marked == mark)
        return;
    item.marked = mark;
    m_markCount += mark ? 1 : -1;
    const QModelIndex at = indexOf(&item);
    emit dataChanged(at, at, {Qt::ForegroundRole});
}

void ImportTreeModel::setMarkDeep(Node &item, bool mark)
{
    setMark(item, mark);
    loadChildren(item);
    for (const std::unique_ptr<Node> &child : item.children)
        setMarkDeep(*child, mark);
}

void ImportTreeModel::markNode(const QModelIndex &index, bool mark)
{
    if (!index.isValid())
        return;
    Node &item = *node(index);
    if (item.level == StoryLevel) {
        setMark(item, mark);
        // A story kept needs its issue kept.
        if (mark && item.parent)
            setMark(*item.parent, true);
        return;
    }
    // Everything below the node goes with it, so that keeping a series
    // keeps all of its issues with all their stories.
    setMarkDeep(item, mark);
}

void ImportTreeModel::collectMarks(const Node &item, int level, QList<QVariantList> &keys) const
{
    if (item.level == level) {
        if (item.marked)
            keys.append(item.key);
        return;
    }
    for (const std::unique_ptr<Node> &child : item.children)
        collectMarks(*child, level, keys);
}

QList<QVariantList> ImportTreeModel::markedKeys(int level) const
{
    QList<QVariantList> keys;
    collectMarks(*m_root, level, keys);
    return keys;
}

QModelIndex ImportTreeModel::findSeriesTitle(const QString &text) const
{
    if (text.isEmpty())
        return {};
    for (const std::unique_ptr<Node> &series : m_root->children) {
        if (series->texts.value(QStringLiteral("TITEL")).startsWith(text, Qt::CaseInsensitive))
            return indexOf(series.get());
    }
    return {};
}

} // namespace dlg
