#pragma once

#include <QAbstractItemModel>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

namespace data {
class Connection;
}

namespace dlg {

// The three levels of the import tree: series, their issues, the stories of
// each issue. A level's rows are found by the key of the row above it,
// compared NULL-safe.
struct ImportLevel
{
    QString table;
    // The record key, in the order the values are kept.
    QStringList keyColumns;
    // The columns that hold the key of the row above, in the order of that row's key.
    QStringList parentColumns;
    // The text of a node: a column name in double quotes stands for its value,
    // any other text is shown as it stands.
    QString display;
    QString orderBy;
};

enum ImportLevelIndex { SeriesLevel = 0, IssueLevel = 1, StoryLevel = 2, ImportLevelCount = 3 };
const ImportLevel &importLevel(int level);

// The node text of a display pattern, with each quoted column name replaced by
// the text the function gives for it.
QString ImportDisplayText(const QString &pattern, const std::function<QString(const QString &column)> &text);
// The column names a display pattern shows.
QStringList ImportDisplayColumns(const QString &pattern);

// The tree of an import file, read level by level as the nodes open, and
// the marks the user sets on its records. A level is there only when its
// table (and the levels above it) can be read from the file.
class ImportTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit ImportTreeModel(data::Connection &connection, QObject *parent = nullptr);
    ~ImportTreeModel() override;

    // Tries each level's table and reads the series. Returns the number of levels there.
    int load();
    int levelCount() const { return m_levels; }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The level of a node (series 0, issue 1, story 2), -1 for none.
    int level(const QModelIndex &index) const;
    // The node's record key, typed as the file keeps it (dates exact to the
    // ten-thousandth of a second).
    QVariantList keyValues(const QModelIndex &index) const;
    // The text the node's record has in a column it shows or keys on.
    QString columnText(const QModelIndex &index, const QString &column) const;
    // The rows below the node, read when needed.
    int childCount(const QModelIndex &index);

    // "Alle markieren" and "Markierung aufheben" on the node: a series with
    // all its issues and all their stories; an issue with its stories; a
    // story alone, and when marking also its issue.
    void markNode(const QModelIndex &index, bool mark);
    bool isMarked(const QModelIndex &index) const;
    int markCount() const { return m_markCount; }
    // The keys of the marked records of a level.
    QList<QVariantList> markedKeys(int level) const;

    // The first series whose title starts with the text (case ignored).
    QModelIndex findSeriesTitle(const QString &text) const;

private:
    struct Node;
    Node *node(const QModelIndex &index) const;
    QModelIndex indexOf(Node *node) const;
    void loadChildren(Node &node);
    void setMark(Node &node, bool mark);
    void setMarkDeep(Node &node, bool mark);
    void collectMarks(const Node &node, int level, QList<QVariantList> &keys) const;
    std::vector<std::unique_ptr<Node>> readRows(int level, Node *parent);

    data::Connection &m_connection;
    std::unique_ptr<Node> m_root;
    int m_levels = 0;
    int m_markCount = 0;
};

} // namespace dlg
