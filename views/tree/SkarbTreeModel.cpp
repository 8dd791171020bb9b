#include "views/tree/SkarbTreeModel.h"

#include "core/sql/SqlText.h"
#include "platform/data/Locator.h"
#include "platform/data/Query.h"
#include "platform/widgets/ApplicationObject.h"
#include "views/tree/StateImages.h"
#include "views/tree/TreeSelects.h"

using treeview::Level;

struct SkarbTreeModel::Node
{
    Level level = Level::Series;
    Node *parent = nullptr;
    int row = 0;
    data::Record record; // issues and stories; a series reads its dataset's row
    std::vector<std::unique_ptr<Node>> children;
    bool read = false;
};

namespace {

void configure(data::Query &reader, data::Connection &connection, const QString &sql)
{
    reader.setConnection(&connection);
    reader.setPacketRecords(0);
    reader.setSql(sql);
}

QString keyFieldsOf(Level level)
{
    switch (level) {
    case Level::Series: return treeview::seriesKeyFields();
    case Level::Issue: return treeview::issueKeyFields();
    case Level::Story: return treeview::storyKeyFields();
    }
    return {};
}

} // namespace

SkarbTreeModel::SkarbTreeModel(data::DataSet &series, data::Connection &connection, const QString &issuesSql,
                               const QString &storiesSql, QObject *parent)
    : QAbstractItemModel(parent), m_series(series), m_issueReader(std::make_unique<data::Query>()),
      m_storyReader(std::make_unique<data::Query>())
{
    configure(*m_issueReader, connection, issuesSql);
    configure(*m_storyReader, connection, storiesSql);
    reload();
}

SkarbTreeModel::~SkarbTreeModel() = default;

void SkarbTreeModel::reload()
{
    beginResetModel();
    m_seriesNodes.clear();
    if (m_series.isActive())
        m_seriesNodes.resize(size_t(m_series.fetchedRecordCount()));
    endResetModel();
}

Level SkarbTreeModel::levelOf(const QModelIndex &index)
{
    const auto *node = static_cast<const Node *>(index.internalPointer());
    return node ? node->level : Level::Series;
}

SkarbTreeModel::Node *SkarbTreeModel::nodeOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<Node *>(index.internalPointer()) : nullptr;
}

SkarbTreeModel::Node *SkarbTreeModel::seriesNode(int row) const
{
    if (row < 0 || row >= int(m_seriesNodes.size()))
        return nullptr;
    std::unique_ptr<Node> &node = m_seriesNodes[size_t(row)];
    if (!node) {
        node = std::make_unique<Node>();
        node->row = row;
    }
    return node.get();
}

QModelIndex SkarbTreeModel::seriesIndex(int row) const
{
    Node *node = seriesNode(row);
    return node ? createIndex(row, 0, node) : QModelIndex();
}

QVariant SkarbTreeModel::nodeValue(const Node &node, const QString &field) const
{
    const QString name = field.toUpper();
    switch (node.level) {
    case Level::Series: {
        const data::Field *f = m_series.findField(name);
        return f ? m_series.recordValue(node.row, f->index()) : QVariant();
    }
    case Level::Issue:
    case Level::Story: {
        const LevelFields &fields = node.level == Level::Issue ? m_issueFields : m_storyFields;
        const auto it = fields.index.constFind(name);
        return it == fields.index.constEnd() ? QVariant() : node.record.value(*it);
    }
    }
    return {};
}

QVariant SkarbTreeModel::value(const QModelIndex &index, const QString &field) const
{
    const Node *node = nodeOf(index);
    return node ? nodeValue(*node, field) : QVariant();
}

QVariantList SkarbTreeModel::keyValues(const QModelIndex &index) const
{
    QVariantList values;
    const Node *node = nodeOf(index);
    if (!node)
        return values;
    for (const QString &field : SplitKeyFields(keyFieldsOf(node->level)))
        values.append(nodeValue(*node, field));
    return values;
}

QList<treeview::NodeColumn> SkarbTreeModel::columns(const QModelIndex &index) const
{
    const Node *node = nodeOf(index);
    if (!node)
        return {};
    auto v = [&](const char *field) { return nodeValue(*node, QLatin1String(field)); };
    switch (node->level) {
    case Level::Series: return treeview::seriesColumns(v("TITEL"), v("SERIENUNTERTITEL"), v("VERLAG"), v("ANZAHLHEFTE"));
    case Level::Issue:
        return treeview::issueColumns(v("NRBEZ"), v("ANZAHLGESCHICHTEN"), v("ERSCHEINUNGSDATUM"), v("HEFTTITEL"));
    case Level::Story: return treeview::storyColumns(v("GESCHICHTENNR"), v("GESCHICHTENTITEL"), v("SEITENANZAHL"));
    }
    return {};
}

bool SkarbTreeModel::isExpandable(const QModelIndex &index) const
{
    const Node *node = nodeOf(index);
    if (!node)
        return false;
    switch (node->level) {
    case Level::Series: return treeview::seriesExpandable(nodeValue(*node, QStringLiteral("ANZAHLHEFTE")));
    case Level::Issue: return treeview::issueExpandable(nodeValue(*node, QStringLiteral("ANZAHLGESCHICHTEN")));
    case Level::Story: return false;
    }
    return false;
}

bool SkarbTreeModel::childrenRead(const QModelIndex &index) const
{
    const Node *node = nodeOf(index);
    return node && node->read;
}

void SkarbTreeModel::read(Node &node, const QModelIndex &index)
{
    node.read = true;
    if (node.level == Level::Story)
        return;
    const bool issues = node.level == Level::Series;
    data::Query &reader = issues ? *m_issueReader : *m_storyReader;
    LevelFields &fields = issues ? m_issueFields : m_storyFields;
    reader.close();
    for (const QString &name : reader.paramNames())
        reader.setParam(name, nodeValue(node, name));
    reader.open();
    ++m_levelReads;
    while (reader.canFetchMore())
        reader.fetchMore(1000);
    if (fields.index.isEmpty()) {
        for (int f = 0; f < reader.fieldCount(); ++f) {
            fields.index.insert(reader.fieldAt(f).fieldName().toUpper(), f);
            fields.types.push_back(reader.fieldAt(f).dataType());
        }
    }
    const int rows = reader.fetchedRecordCount();
    std::vector<std::unique_ptr<Node>> children;
    children.reserve(size_t(rows));
    for (int r = 0; r < rows; ++r) {
        auto child = std::make_unique<Node>();
        child->level = issues ? Level::Issue : Level::Story;
        child->parent = &node;
        child->row = r;
        child->record = reader.fetchedRecord(r);
        children.push_back(std::move(child));
    }
    reader.close();
    if (children.empty())
        return;
    beginInsertRows(index, 0, int(children.size()) - 1);
    node.children = std::move(children);
    endInsertRows();
}

void SkarbTreeModel::readChildren(const QModelIndex &index)
{
    Node *node = nodeOf(index);
    if (!node || node->read)
        return;
    try {
        read(*node, index);
    } catch (...) {
        ui::reportException();
    }
}

QModelIndex SkarbTreeModel::findChild(const QModelIndex &parent, const QVariantList &key)
{
    Node *node = nodeOf(parent);
    if (!node)
        return {};
    readChildren(parent);
    for (const auto &child : node->children) {
        const QModelIndex index = createIndex(child->row, 0, child.get());
        const QVariantList values = keyValues(index);
        if (values.size() != key.size())
            continue;
        const LevelFields &fields = child->level == Level::Issue ? m_issueFields : m_storyFields;
        const QStringList names = SplitKeyFields(keyFieldsOf(child->level));
        bool same = true;
        for (int i = 0; same && i < values.size(); ++i) {
            const int f = fields.index.value(names[i], -1);
            const data::FieldType type = f >= 0 ? fields.types[size_t(f)] : data::FieldType::String;
            same = data::compareValues(values[i], key[i], type) == 0;
        }
        if (same)
            return index;
    }
    return {};
}

QModelIndex SkarbTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return seriesIndex(row);
    const Node *node = nodeOf(parent);
    if (!node || row >= int(node->children.size()))
        return {};
    return createIndex(row, 0, node->children[size_t(row)].get());
}

QModelIndex SkarbTreeModel::parent(const QModelIndex &child) const
{
    const Node *node = nodeOf(child);
    if (!node || !node->parent)
        return {};
    return createIndex(node->parent->row, 0, node->parent);
}

int SkarbTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(m_seriesNodes.size());
    const Node *node = nodeOf(parent);
    return node ? int(node->children.size()) : 0;
}

int SkarbTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant SkarbTreeModel::data(const QModelIndex &index, int role) const
{
    const Node *node = nodeOf(index);
    if (!node)
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        QStringList texts;
        for (const treeview::NodeColumn &column : columns(index))
            texts.append(column.text);
        return texts.join(QStringLiteral("  "));
    }
    case Qt::ToolTipRole: {
        // The node's hint: its texts in full.
        auto v = [&](const char *field) { return nodeValue(*node, QLatin1String(field)).toString().trimmed(); };
        switch (node->level) {
        case Level::Series: return v("TITEL") + u'\n' + v("SERIENUNTERTITEL") + u'\n' + v("VERLAG");
        case Level::Issue: return v("NRBEZ") + u'\n' + v("HEFTTITEL");
        case Level::Story: return v("GESCHICHTENTITEL");
        }
        return {};
    }
    case Qt::DecorationRole: {
        const int image = data(index, StateImageRole).toInt();
        return image < 0 ? QVariant() : QVariant(treeview::stateImage(image));
    }
    case Qt::ForegroundRole:
        return node->level == Level::Issue ? treeview::issueTextColour(isExpandable(index)) : treeview::nodeTextColour();
    case Qt::BackgroundRole: return treeview::nodeBackground();
    case LevelRole: return int(node->level);
    case StateImageRole:
        switch (node->level) {
        case Level::Series: return treeview::seriesStateImage(nodeValue(*node, QStringLiteral("ANZAHLHEFTE")));
        case Level::Issue:
            return treeview::issueStateImage(nodeValue(*node, QStringLiteral("HEFTVORHANDEN")),
                                             nodeValue(*node, QStringLiteral("HEFTGELESEN")));
        case Level::Story: return -1;
        }
        return -1;
    case ExpandableRole: return isExpandable(index);
    default: return {};
    }
}

Qt::ItemFlags SkarbTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!isExpandable(index))
        flags |= Qt::ItemNeverHasChildren;
    return flags;
}

bool SkarbTreeModel::hasChildren(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return !m_seriesNodes.empty();
    const Node *node = nodeOf(parent);
    if (!node || !isExpandable(parent))
        return false;
    // Once read, a node without rows has nothing to open.
    return !node->read || !node->children.empty();
}

bool SkarbTreeModel::canFetchMore(const QModelIndex &parent) const
{
    const Node *node = nodeOf(parent);
    return node && !node->read && isExpandable(parent);
}

void SkarbTreeModel::fetchMore(const QModelIndex &parent)
{
    readChildren(parent);
}
