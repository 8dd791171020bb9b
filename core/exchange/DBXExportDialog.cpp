#include "core/exchange/DBXExportDialog.h"

#include "core/exchange/ExportProgressForm.h"
#include "core/exchange/ExportTarget.h"
#include "core/util/AppError.h"

#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/widgets/ApplicationObject.h"

#include <QApplication>
#include <QWidget>

TDBXExportDialog::TDBXExportDialog(QObject *owner)
    : QObject(owner)
{
}

TDBXExportDialog::~TDBXExportDialog() = default;

void TDBXExportDialog::SetIcon(const QIcon &icon)
{
    if (!icon.isNull())
        m_icon = icon;
    else if (qApp && !QApplication::windowIcon().isNull())
        m_icon = QApplication::windowIcon();
}

void TDBXExportDialog::SetSQLConnection(data::SqlConnection *connection)
{
    if (m_sqlConnection && m_sqlConnection != connection && m_sqlConnection->isConnected())
        throw data::DatabaseError(QStringLiteral("Bei einer geöffneten Verbindung ist diese Operation nicht möglich"));
    m_sqlConnection = connection;
}

bool TDBXExportDialog::Execute()
{
    if (!m_sqlConnection)
        throw AppError(QString::fromUtf8(exportmsg::NoConnection));
    const QString source = m_sqlConnection->param(QStringLiteral("Database"));
    CheckExportFileNames(source, m_destFileName);
    m_destFileName = CompleteDestFileName(source, m_destFileName);
    RequireDifferentDatabases(source, m_destFileName);

    ExportRunSettings settings;
    settings.sourceFileName = source;
    settings.destFileName = m_destFileName;
    settings.charSet = m_dbCharSet;
    settings.filterField = m_dfueFilterField;
    settings.versionsField = m_versionsField;
    settings.afterExport = m_afterExport;
    settings.tables = m_limitedTblList;
    bool dialectOk = false;
    const int dialect = m_sqlConnection->param(QStringLiteral("SQLDialect")).trimmed().toInt(&dialectOk);
    settings.sourceDialect = dialectOk ? dialect : 1;

    try {
        TVDBXEXPORT form(qobject_cast<QWidget *>(parent()), settings, m_caption, m_modal);
        if (!m_icon.isNull())
            form.setWindowIcon(m_icon);
        return form.exec() == QDialog::Accepted;
    } catch (...) {
        ui::reportException();
        return false;
    }
}
