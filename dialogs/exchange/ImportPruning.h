#pragma once

#include <QList>
#include <QVariantList>

namespace data {
class Connection;
}

namespace dlg {

// Keeps in the import file only the issues and stories given by their keys
// (as the import tree keeps them) and deletes every other issue and story;
// series stay as they are. The EXPORT column serves as the keep-mark on the
// way. The keys go into the statements as parameters and are compared
// NULL-safe, so a key part that is empty in the file still finds its row.
// All of it happens in one transaction: after an error the file is as it was.
//
// withIssues / withStories: the file's HEFTE / GESCHICHTEN table is there.
void PruneImportFile(data::Connection &connection, const QList<QVariantList> &issueKeys,
                     const QList<QVariantList> &storyKeys, bool withIssues, bool withStories);

} // namespace dlg
