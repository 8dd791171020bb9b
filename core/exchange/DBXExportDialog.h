#pragma once

#include "core/exchange/ExportRun.h"

#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>

namespace data {
class SqlConnection;
}

// Copies tables from the database of an SQL connection (the source) into a
// second database file (the destination) behind a small progress window:
// the flagged rows of tables with the flag column, every row of the others,
// creating the destination and its missing tables on the way. The main
// window runs it both ways: the change export (collection to export file)
// and the change import (import file to collection).
class TDBXExportDialog : public QObject {
    Q_OBJECT

public:
    explicit TDBXExportDialog(QObject *owner = nullptr);
    ~TDBXExportDialog() override;

    TAfterExport AfterExport() const { return m_afterExport; }
    void SetAfterExport(TAfterExport value) { m_afterExport = value; }
    // Title of the progress window.
    const QString &Caption() const { return m_caption; }
    void SetCaption(const QString &value) { m_caption = value; }
    // Default character set of a destination that has to be created.
    const QString &DBCharSet() const { return m_dbCharSet; }
    void SetDBCharSet(const QString &value) { m_dbCharSet = value; }
    // Icon of the progress window; an empty one takes the application's.
    const QIcon &Icon() const { return m_icon; }
    void SetIcon(const QIcon &icon);
    // The source: its parameter Database is the source path. Not owned.
    data::SqlConnection *SQLConnection() const { return m_sqlConnection; }
    // Raises "Bei einer geöffneten Verbindung ist diese Operation nicht
    // möglich" while the connection assigned before is open.
    void SetSQLConnection(data::SqlConnection *connection);
    const QString &DestFileName() const { return m_destFileName; }
    void SetDestFileName(const QString &value) { m_destFileName = value; }
    // Flag column; empty copies all rows.
    const QString &DfueFilterField() const { return m_dfueFilterField; }
    void SetDfueFilterField(const QString &value) { m_dfueFilterField = value; }
    // Record-version column of the copy's version test; empty switches it off.
    const QString &VersionsField() const { return m_versionsField; }
    void SetVersionsField(const QString &value) { m_versionsField = value; }
    bool Modal() const { return m_modal; }
    void SetModal(bool value) { m_modal = value; }
    // The tables to copy, in order; empty copies every user table of the source.
    const QStringList &LimitedTblList() const { return m_limitedTblList; }
    void SetLimitedTblList(const QStringList &tables) { m_limitedTblList = tables; }

    // Checks the settings (raising the message of the first that fails,
    // before anything has run), completes DestFileName with the source's
    // folder and runs the progress window. True when the run went to its
    // end; false when it was stopped, could not start or ended in an error.
    bool Execute();

private:
    TAfterExport m_afterExport = ANoDelete;
    QString m_caption = QStringLiteral("ExpFensterTitel");
    QString m_dbCharSet = QStringLiteral("WIN1252");
    QIcon m_icon;
    data::SqlConnection *m_sqlConnection = nullptr;
    QString m_destFileName;
    QString m_dfueFilterField;
    QString m_versionsField;
    bool m_modal = true;
    QStringList m_limitedTblList;
};
