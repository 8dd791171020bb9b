#pragma once

#include "platform/data/Field.h"
#include "platform/data/Record.h"
#include "views/tree/TreeNodes.h"

#include <QAbstractItemModel>
#include <QHash>

#include <memory>
#include <vector>

namespace data {
class Connection;
class DataSet;
class Query;
} // namespace data

// The collection as a tree of three levels: the series (the rows of the
// series dataset), the issues of a series and the stories of an issue. A
// level is read when its node is opened, with the statement of the level's
// dataset and the parent's values as parameters; a node that has nothing to
// open (no issues, no stories) has no expand button.
class SkarbTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Role {
        LevelRole = Qt::UserRole + 1,
        StateImageRole, // -1 for stories
        ExpandableRole,
    };

    // The issues and stories are read with these statements (":NAME" takes
    // the parent's field NAME).
    SkarbTreeModel(data::DataSet &series, data::Connection &connection, const QString &issuesSql,
                   const QString &storiesSql, QObject *parent = nullptr);
    ~SkarbTreeModel() override;

    // The series rows were read anew: every node goes.
    void reload();

    static treeview::Level levelOf(const QModelIndex &index);
    QModelIndex seriesIndex(int row) const;
    // A field of the node's own record; invalid for a field it lacks.
    QVariant value(const QModelIndex &index, const QString &field) const;
    // The node's key ("A;B" of its level) as values.
    QVariantList keyValues(const QModelIndex &index) const;
    // The columns the node draws.
    QList<treeview::NodeColumn> columns(const QModelIndex &index) const;
    bool isExpandable(const QModelIndex &index) const;
    // Reads the node's children now, as opening it does (errors go to the
    // application's exception handling; the node then has none).
    void readChildren(const QModelIndex &index);
    bool childrenRead(const QModelIndex &index) const;
    // The child whose key has these values (its children read first); invalid when none.
    QModelIndex findChild(const QModelIndex &parent, const QVariantList &key);
    // How many levels were read from the database so far.
    int levelReads() const { return m_levelReads; }

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    struct Node;
    // The fields of the rows a level's reader gives, by name.
    struct LevelFields {
        QHash<QString, int> index;
        std::vector<data::FieldType> types;
    };
    Node *nodeOf(const QModelIndex &index) const;
    Node *seriesNode(int row) const;
    QVariant nodeValue(const Node &node, const QString &field) const;
    void read(Node &node, const QModelIndex &index);

    data::DataSet &m_series;
    std::unique_ptr<data::Query> m_issueReader;
    std::unique_ptr<data::Query> m_storyReader;
    LevelFields m_issueFields;
    LevelFields m_storyFields;
    mutable std::vector<std::unique_ptr<Node>> m_seriesNodes;
    int m_levelReads = 0;
};
