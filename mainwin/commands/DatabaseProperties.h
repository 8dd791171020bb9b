#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class QTreeWidget;

namespace fb {
struct ConnectParams;
}

// One line of the database properties: what it is and its value.
using PropertyRow = QPair<QString, QString>;

// The connection settings the program opens the collection with: the path,
// whether the embedded engine or a server reaches it, the user, the SQL
// dialect and the character set. The password is never among them.
QList<PropertyRow> DatabasePropertyRows(const fb::ConnectParams &params);

// The database properties of the help group: the rows above in a read-only
// list, closed with "Schließen" or Esc.
class TFrmDatabaseProperties : public QDialog
{
    Q_OBJECT

public:
    TFrmDatabaseProperties(const QList<PropertyRow> &rows, QWidget *parent = nullptr);

    QTreeWidget *ListProperties = nullptr;
};
