#include "dialogs/exchange/ImportPruning.h"

#include "dialogs/exchange/ImportTreeModel.h"

#include "platform/data/Connection.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

namespace dlg {

namespace {

void keepOnly(fb::Attachment &db, fb::Transaction &transaction, const ImportLevel &level,
              const QList<QVariantList> &keys)
{
    // The EXPORT values of the file count for nothing here; rows without one are cleared too.
    fb::Statement(db, transaction,
                  QStringLiteral("UPDATE ") + level.table + QStringLiteral(" SET EXPORT = 0 WHERE EXPORT IS DISTINCT FROM 0"))
        .execute();
    QStringList conditions;
    for (const QString &column : level.keyColumns)
        conditions.append(column + QStringLiteral(" IS NOT DISTINCT FROM ?"));
    fb::Statement keep(db, transaction,
                       QStringLiteral("UPDATE ") + level.table + QStringLiteral(" SET EXPORT = 1 WHERE ")
                           + conditions.join(QStringLiteral(" AND ")));
    for (const QVariantList &key : keys) {
        for (int i = 0; i < level.keyColumns.size(); ++i)
            keep.setParam(i, key.value(i));
        keep.execute();
    }
    fb::Statement(db, transaction,
                  QStringLiteral("DELETE FROM ") + level.table + QStringLiteral(" WHERE EXPORT IS DISTINCT FROM 1"))
        .execute();
}

} // namespace

void PruneImportFile(data::Connection &connection, const QList<QVariantList> &issueKeys,
                     const QList<QVariantList> &storyKeys, bool withIssues, bool withStories)
{
    connection.write([&](fb::Transaction &transaction) {
        fb::Attachment &db = connection.attachment();
        if (withIssues)
            keepOnly(db, transaction, importLevel(IssueLevel), issueKeys);
        if (withStories)
            keepOnly(db, transaction, importLevel(StoryLevel), storyKeys);
    });
}

} // namespace dlg
