#pragma once

#include "mainwin/transfer/TransferCommands.h"
#include "mainwin/transfer/TransferDialogs.h"
#include "mainwin/transfer/TransferHost.h"
#include "tests/core/datamodule/DataModuleFixture.h"

#include "core/datamodule/DMSkarb.h"
#include "core/exchange/DBXExportDialog.h"
#include "dialogs/api/ShortString.h"
#include "platform/data/Table.h"
#include "platform/tables/DestTableDlg.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace transfertest {

// The main window as the transfer commands see it: the page tables of the
// data module, scripted print options and choices, and the export component
// whose run the test decides.
class FakeHost : public TransferHost
{
public:
    explicit FakeHost(TDMSkarb &dm) : m_dm(dm), m_master(dm.TblSerien) {}

    data::DataSet *masterDataSet() override { return m_master; }
    QString masterTableName() override
    {
        auto *table = dynamic_cast<data::Table *>(m_master);
        return table ? table->tableName().toUpper() : QString();
    }
    bool selectPage(Page page) override
    {
        pagesSelected.append(page);
        if (!pageSwitchAllowed)
            return false;
        m_master = pageTable(m_dm, page);
        return true;
    }
    bool showPrintOptions(const QString &caption) override
    {
        printOptionCaptions.append(caption);
        return printOptionsAccepted;
    }
    void repaintChildControls() override { ++repaints; }
    QWidget *window() override { return nullptr; }

    TDBXExportDialog &exchangeDialog() override { return component; }
    bool executeExchange() override
    {
        ++runs;
        return run ? run(component) : TransferHost::executeExchange();
    }

    QString chooseOfficeFile(const QString &title, const QStringList &filters, int &filterIndex) override
    {
        officeTitle = title;
        officeFilters = filters;
        filterIndex = int(filters.indexOf(officeFilter));
        return officeFile;
    }
    bool chooseDestinationTable(DestTableSettings &settings) override
    {
        proposed = settings;
        if (!destination)
            return false;
        settings = *destination;
        return true;
    }

    void setMaster(data::DataSet *dataSet) { m_master = dataSet; }

    TDBXExportDialog component;
    // The fake export component: nothing set runs the real one.
    std::function<bool(TDBXExportDialog &)> run;
    int runs = 0;
    int repaints = 0;
    bool pageSwitchAllowed = true;
    bool printOptionsAccepted = true;
    QList<Page> pagesSelected;
    QStringList printOptionCaptions;
    // The office export's choice.
    QString officeFile;
    QString officeFilter;
    QString officeTitle;
    QStringList officeFilters;
    // The destination table's choice; nothing: cancelled.
    std::optional<DestTableSettings> destination;
    DestTableSettings proposed;

private:
    TDMSkarb &m_dm;
    data::DataSet *m_master;
};

// The dialog library's calls, answered by the test; each call keeps the arguments it got.
class ScriptedDialogs : public TransferDialogs
{
public:
    struct Call
    {
        QString name;
        int maxLen = -1;
        QStringList texts; // the in-strings, in the order of the parameters
        int sound = -1;
    };
    QList<Call> calls;

    bool answer = true;
    QString file;
    int32_t onlyNewer = 1;
    int32_t takeOwner = 0;
    int32_t combination = -1;
    // Runs inside the call (to look at the program's state then); may raise.
    std::function<void()> during;

    bool ShowAndGetImportGDBFileName(int32_t *newer, int32_t *owner, int32_t maxLen, unsigned char *importFile,
                                     const unsigned char *dbPath) override
    {
        calls.append({QStringLiteral("ShowAndGetImportGDBFileName"), maxLen, {skarbdlg::fromShortString(dbPath)}});
        // As the library does: the start values first.
        *newer = 1;
        *owner = 0;
        skarbdlg::clearShortString(importFile);
        inside();
        if (!answer)
            return false;
        *newer = onlyNewer;
        *owner = takeOwner;
        skarbdlg::toShortString(file, maxLen, importFile);
        return true;
    }
    bool ShowAndGetExportGDBFileName(int32_t maxLen, unsigned char *exportFile, const unsigned char *password,
                                     const unsigned char *user, const unsigned char *dbPath) override
    {
        calls.append({QStringLiteral("ShowAndGetExportGDBFileName"), maxLen,
                      {skarbdlg::fromShortString(password), skarbdlg::fromShortString(user),
                       skarbdlg::fromShortString(dbPath)}});
        skarbdlg::clearShortString(exportFile);
        inside();
        if (answer)
            skarbdlg::toShortString(file, maxLen, exportFile);
        return answer;
    }
    int32_t ExportKombinationen(int32_t sound) override
    {
        calls.append({QStringLiteral("ExportKombinationen"), -1, {}, sound});
        inside();
        return combination;
    }
    bool ShowSkarbBackUpFromDLL(int32_t maxLen, unsigned char *backupFile, const unsigned char *dbPath) override
    {
        return backupCall(QStringLiteral("ShowSkarbBackUpFromDLL"), maxLen, backupFile, dbPath);
    }
    bool ShowSkarbRestoreFromDLL(int32_t maxLen, unsigned char *backupFile, const unsigned char *dbPath) override
    {
        return backupCall(QStringLiteral("ShowSkarbRestoreFromDLL"), maxLen, backupFile, dbPath);
    }

private:
    bool backupCall(const QString &name, int32_t maxLen, unsigned char *backupFile, const unsigned char *dbPath)
    {
        calls.append({name, maxLen, {skarbdlg::fromShortString(dbPath)}});
        skarbdlg::clearShortString(backupFile);
        inside();
        if (answer)
            skarbdlg::toShortString(file, maxLen, backupFile);
        return answer;
    }
    void inside()
    {
        if (during)
            during();
    }
};

// One test's world: a fresh collection (filled by the test before the data
// module starts on it), the fake main window, the scripted dialogs and the
// commands on them.
class TransferTest : public QObject
{
protected:
    void beginSession(const std::function<void(DataModuleFixture &)> &fill = {})
    {
        session.begin();
        if (fill)
            fill(session.db());
        session.startModule();
        host = std::make_unique<FakeHost>(session.dm());
        dialogs = ScriptedDialogs();
        commands = std::make_unique<TransferCommands>(session.dm(), *host, dialogs);
    }
    void endSession()
    {
        commands.reset();
        host.reset();
        session.end();
    }
    TDMSkarb &dm() { return session.dm(); }

    DataModuleSession session;
    std::unique_ptr<FakeHost> host;
    ScriptedDialogs dialogs;
    std::unique_ptr<TransferCommands> commands;
};

} // namespace transfertest
