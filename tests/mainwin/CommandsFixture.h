#pragma once

// What the tests of the print, view, extras and help commands give them: a
// main window of their own (the working page, a navigator on the data
// module's table, counters of the displays refreshed), the dialog library's
// calls and the views' windows answered by the test.

#include "mainwin/DialogLibrary.h"
#include "mainwin/commands/CommandContext.h"
#include "mainwin/commands/CommandHost.h"
#include "mainwin/commands/CommandWindows.h"
#include "mainwin/pages/PageIndex.h"
#include "tests/core/datamodule/DataModuleFixture.h"
#include "tests/support/RecordingExceptionHandler.h"

#include "core/datamodule/DMSkarb.h"
#include "core/settings/ProgIni.h"
#include "platform/widgets/navigator/Navigator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Runs the action on the next modal window once it is shown, from inside its
// modal loop, the way a user would answer it; gives up after ten seconds.
inline void whenModal(std::function<void(QWidget &)> action)
{
    auto *poll = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, started, action = std::move(action)] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            action(*modal);
        } else if (started->elapsed() > 10000) {
            poll->stop();
            poll->deleteLater();
            qWarning("no modal window appeared");
        }
    });
    poll->start();
}

class ScriptedHost : public CommandHost
{
public:
    QWidget mainWindow;
    ui::Navigator nav;
    Page page = Page::Serien;
    // What the commands asked of the window, in order ("GotoPage 1", "RepaintChildControls", ...).
    QStringList calls;
    // GotoPage and SelectPageButton answer this, and move `page` when true.
    bool pageChanges = true;
    // The data set that a page makes the navigator's master, when the test gives one.
    std::function<data::DataSource *(Page)> pageSource;
    bool trayAnimates = true;

    QWidget *window() override { return &mainWindow; }
    ui::Navigator *navigator() override { return &nav; }
    Page currentPage() const override { return page; }
    bool GotoPage(Page to) override { return changePage(QStringLiteral("GotoPage"), to); }
    bool SelectPageButton(Page to) override { return changePage(QStringLiteral("SelectPageButton"), to); }
    void PrintPageList(Page to) override { calls.append(QStringLiteral("PrintPageList %1").arg(int(to))); }
    QString GetMasterTableName() const override
    {
        const auto *table = dynamic_cast<const data::Table *>(const_cast<ui::Navigator &>(nav).dataSet());
        return table ? table->tableName().toUpper() : QString();
    }
    void RepaintChildControls() override { calls.append(QStringLiteral("RepaintChildControls")); }
    void ApplyDisplaySettings() override { calls.append(QStringLiteral("ApplyDisplaySettings")); }
    void ShowRecordCount(int count, int position) override
    {
        calls.append(QStringLiteral("ShowRecordCount %1 %2").arg(count).arg(position));
    }
    void UpdateOwnerLabel() override { calls.append(QStringLiteral("UpdateOwnerLabel")); }
    void UpdateLetterButton() override { calls.append(QStringLiteral("UpdateLetterButton")); }
    void stopTrayAnimation() override
    {
        trayAnimates = false;
        calls.append(QStringLiteral("stopTrayAnimation"));
    }
    void startTrayAnimation() override
    {
        trayAnimates = true;
        calls.append(QStringLiteral("startTrayAnimation"));
    }

    int count(const QString &call) const { return int(calls.count(call)); }

private:
    bool changePage(const QString &name, Page to)
    {
        calls.append(QStringLiteral("%1 %2").arg(name).arg(int(to)));
        if (!pageChanges)
            return false;
        page = to;
        if (pageSource)
            nav.setMasterSource(pageSource(to));
        return true;
    }
};

class ScriptedDialogs : public DialogLibrary
{
public:
    QStringList calls;
    std::function<void()> onOptions;
    std::function<void()> onVersionBox;
    int statistikResult = 2;
    QString helpText;

    int ShowStatistik(const QString &password, const QString &user, const QString &path, const QString &owner) override
    {
        calls.append(QStringLiteral("ShowStatistik %1 %2 %3 %4").arg(password, user, path, owner));
        return statistikResult;
    }
    void ShowProgOptionenFromDll(const QString &owner) override
    {
        calls.append(QStringLiteral("ShowProgOptionenFromDll %1").arg(owner));
        if (onOptions)
            onOptions();
    }
    void ShowSkarbLookUpDialog(bool sound, const QString &path) override
    {
        calls.append(QStringLiteral("ShowSkarbLookUpDialog %1 %2").arg(int(sound)).arg(path));
    }
    void ShowHelp(const QString &text) override
    {
        calls.append(QStringLiteral("ShowHelp"));
        helpText = text;
    }
    void ShowSkarbVersionsBox(bool sound) override
    {
        calls.append(QStringLiteral("ShowSkarbVersionsBox %1").arg(int(sound)));
        if (onVersionBox)
            onVersionBox();
    }
    bool ProgEndeDlg(bool) override { return true; }

    int count(const QString &prefix) const
    {
        int n = 0;
        for (const QString &call : calls)
            n += call.startsWith(prefix);
        return n;
    }
};

class ScriptedWindows : public CommandWindows
{
public:
    QStringList calls;
    bool printOptionsAnswer = true;
    std::function<void(QVariant &, QString &, QString &)> onTableView;
    std::function<void(int &)> onTreeView;
    // The level and the key the views were opened with.
    int treeLevelIn = -2;
    QVariant keyValuesIn;
    QString keyFieldsIn;
    QString tableNameIn;

    bool ShowPrintOptions(data::DataSet *dataSet, const QString &caption) override
    {
        const auto *table = dynamic_cast<const data::Table *>(dataSet);
        calls.append(QStringLiteral("ShowPrintOptions %1 [%2]").arg(table ? table->tableName().toUpper() : QString(), caption));
        return printOptionsAnswer;
    }
    void ShowSkarbDBTreeView(QWidget *, int &level) override
    {
        treeLevelIn = level;
        calls.append(QStringLiteral("ShowSkarbDBTreeView %1").arg(level));
        if (onTreeView)
            onTreeView(level);
    }
    void ShowSkarbTblView(QVariant &keyValues, QString &keyFields, QString &tableName, const QString &path) override
    {
        keyValuesIn = keyValues;
        keyFieldsIn = keyFields;
        tableNameIn = tableName;
        calls.append(QStringLiteral("ShowSkarbTblView %1 %2").arg(tableName, path));
        if (onTableView)
            onTableView(keyValues, keyFields, tableName);
    }
    void PrintStatistik(QObject *, const QString &path, const QString &owner, const QString &password,
                        const QString &user) override
    {
        calls.append(QStringLiteral("PrintStatistik %1 %2 %3 %4").arg(path, owner, password, user));
    }
    void ShowCalculator(QWidget *) override { calls.append(QStringLiteral("ShowCalculator")); }
    void ShowDatabaseProperties(QWidget *) override { calls.append(QStringLiteral("ShowDatabaseProperties")); }
};

// A started data module on a collection of its own, the scripted window,
// dialogs and views, and the errors handed to the exception handling.
struct CommandsSession
{
    DataModuleSession session;
    testsupport::RecordingExceptionHandler errors;
    ScriptedHost host;
    ScriptedDialogs dialogs;
    ScriptedWindows windows;

    CommandsSession()
    {
        session.begin();
        ui::ApplicationObject::current()->installExceptionHandler(&errors);
    }
    ~CommandsSession()
    {
        host.nav.setMasterSource(nullptr);
        CloseIni();
        ui::ApplicationObject::current()->removeExceptionHandler(&errors);
        session.end();
    }
    void start()
    {
        session.startModule();
        host.nav.setMasterSource(dm().DSSerien);
    }
    TDMSkarb &dm() { return session.dm(); }
    DataModuleFixture &db() { return session.db(); }
    CommandContext context() { return CommandContext{host, dm(), dialogs, windows}; }
};
