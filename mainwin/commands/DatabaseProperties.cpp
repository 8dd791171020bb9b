#include "mainwin/commands/DatabaseProperties.h"

#include "core/dbserver/DatabasePath.h"
#include "platform/fb/Attachment.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

QList<PropertyRow> DatabasePropertyRows(const fb::ConnectParams &params)
{
    const QString server = ExtractServerName(params.database);
    const QString access = server.isEmpty() ? QStringLiteral("Eingebettet (ohne Server)")
                                            : QStringLiteral("Server %1").arg(server);
    return {
        {QStringLiteral("Datenbank"), params.database},
        {QStringLiteral("Zugriff"), access},
        {QStringLiteral("Benutzer"), params.user},
        {QStringLiteral("SQL-Dialekt"), QString::number(params.dialect)},
        {QStringLiteral("Zeichensatz"), params.charset},
    };
}

TFrmDatabaseProperties::TFrmDatabaseProperties(const QList<PropertyRow> &rows, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmDatabaseProperties"));
    setWindowTitle(QStringLiteral("Datenbank-Eigenschaften"));
    auto *layout = new QVBoxLayout(this);
    ListProperties = new QTreeWidget(this);
    ListProperties->setObjectName(QStringLiteral("ListProperties"));
    ListProperties->setColumnCount(2);
    ListProperties->setHeaderLabels({QStringLiteral("Eigenschaft"), QStringLiteral("Wert")});
    ListProperties->setRootIsDecorated(false);
    ListProperties->setSelectionMode(QAbstractItemView::SingleSelection);
    ListProperties->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (const PropertyRow &row : rows) {
        auto *item = new QTreeWidgetItem(ListProperties, {row.first, row.second});
        item->setToolTip(1, row.second);
    }
    ListProperties->resizeColumnToContents(0);
    ListProperties->header()->setStretchLastSection(true);
    layout->addWidget(ListProperties);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *close = buttons->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("BtnClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(520, 220);
}
