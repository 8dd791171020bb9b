#pragma once

// What the backup and restore tests share: a settings file where the
// library looks for it, a small collection database, the folders of a test,
// and the way to reach the windows a call shows.

#include "DialogTestSupport.h"

#include "dialogs/backup/FormIBXBackup.h"
#include "dialogs/backup/FrmDBBackup.h"
#include "dialogs/backup/FrmVerbose.h"
#include "dialogs/backup/ServiceOptions.h"
#include "dialogs/backup/StringGrid.h"

#include "core/settings/ProgIni.h"
#include "platform/fb/Fb.h"
#include "platform/system/IniFile.h"
#include "tests/support/TestDatabase.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace dlgtest {

// The settings file of the library (the test program's name, ".INI").
class SettingsFile
{
public:
    // A file with the lines given (none: an empty file).
    void write(const QStringList &lines = {}) const
    {
        QFile file(IniFileName());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the settings file");
        file.write(lines.join(u'\n').toUtf8() + '\n');
    }
    void remove() const { QFile::remove(IniFileName()); }
    QString lastBackup() const
    {
        return sys::IniFile(IniFileName()).readString(QStringLiteral("PROGOPTIONEN"), QStringLiteral("LASTBACKUPFILEANDDATE"));
    }
};

// The folders of a backup or restore test on the embedded engine: the
// library's data folder with its settings file, and a folder with the
// collection database and its backup file.
class BackupTestFolders
{
protected:
    DataFolder m_data;
    SettingsFile m_settings;
    testsupport::TempFolder m_folder;

    QString database() const { return m_folder.path(QStringLiteral("skarb.fdb")); }
    QString backupFile() const { return m_folder.path(QStringLiteral("skarb.gbk")); }
};

// A collection database with a few titles.
inline void makeCollection(const fb::ConnectParams &params, const QStringList &titles)
{
    fb::Attachment db = fb::Attachment::create(params);
    fb::executeAutocommit(db, QStringLiteral("CREATE TABLE SERIEN (TITEL VARCHAR(60))"));
    for (const QString &title : titles)
        fb::executeAutocommit(db, QStringLiteral("INSERT INTO SERIEN VALUES (?)"), {title});
    db.detach();
}

inline QStringList titles(const fb::ConnectParams &params)
{
    fb::Attachment db = fb::Attachment::attach(params);
    QStringList out;
    {
        fb::Transaction tr(db, fb::Transaction::ReadOnly);
        fb::Statement st(db, tr, QStringLiteral("SELECT TITEL FROM SERIEN ORDER BY TITEL"));
        fb::ResultSet rs = st.openCursor();
        while (rs.next())
            out.append(rs.value(0).toString());
    }
    db.detach();
    return out;
}

template <typename Form>
Form &shownAs(QDialog &dialog)
{
    auto *form = qobject_cast<Form *>(&dialog);
    if (!form)
        qFatal("not the expected window: %s", qPrintable(dialog.objectName()));
    return *form;
}

// Chooses the value of an option row the way a user does: the drop-down
// over the row and a choice from its list.
inline void chooseOption(dlg::TFormIBXBackup &form, dlg::StringGrid *grid, int row, const QString &value)
{
    grid->setCurrentCell(row, 1);
    QComboBox *combo = grid == form.sgBackupOptions ? form.cbBackupOptions : form.cbRestoreOptions;
    QCOMPARE(combo->property("optionRow").toInt(), row);
    const int index = combo->findText(value);
    QVERIFY2(index >= 0, qPrintable(value));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    QCOMPARE(grid->text(row, 1), value);
}

// The default values of the option rows, the row (if any) set to the value,
// which must be one of its choices.
inline QStringList optionValues(const QList<dlg::ServiceOptionRow> &rows, int row, const QString &value)
{
    QStringList values;
    for (const dlg::ServiceOptionRow &option : rows)
        values.append(option.defaultValue);
    if (row >= 0) {
        if (!rows.at(row).choices.contains(value))
            qFatal("no choice of its row: %s", qPrintable(value));
        values[row] = value;
    }
    return values;
}

// The options set in a backup or restore request, by name.
inline QStringList flagsOf(const fb::BackupOptions &o)
{
    QStringList set;
    if (o.nonTransportable) set << "nonTransportable";
    if (o.metadataOnly) set << "metadataOnly";
    if (o.noGarbageCollect) set << "noGarbageCollect";
    if (o.ignoreLimbo) set << "ignoreLimbo";
    if (o.ignoreChecksums) set << "ignoreChecksums";
    if (o.convertExternalTables) set << "convertExternalTables";
    if (o.oldDescriptions) set << "oldDescriptions";
    if (o.verbose) set << "verbose";
    return set;
}

inline QStringList flagsOf(const fb::RestoreOptions &o)
{
    QStringList set;
    set << QStringLiteral("pageSize=%1").arg(o.pageSize);
    if (o.replace) set << "replace";
    if (o.oneAtATime) set << "oneAtATime";
    if (o.noShadow) set << "noShadow";
    if (o.deactivateIndexes) set << "deactivateIndexes";
    if (o.noValidity) set << "noValidity";
    if (o.useAllSpace) set << "useAllSpace";
    if (o.metadataOnly) set << "metadataOnly";
    if (o.verbose) set << "verbose";
    return set;
}

} // namespace dlgtest
