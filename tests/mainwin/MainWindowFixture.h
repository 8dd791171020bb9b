#pragma once

#include "mainwin/SkarbMain.h"
#include "tests/core/datamodule/DataModuleFixture.h"

#include "core/settings/ProgIni.h"
#include "platform/system/IniFile.h"

#include <QStringList>

#include <memory>

// A collection with its settings file, a started data module and the main
// window created on it (not shown unless a test shows it). Options are
// PROGOPTIONEN keys as "KEY=value".
struct MainWindowSession
{
    DataModuleFixture db;
    std::unique_ptr<TDMSkarb> dm;
    std::unique_ptr<TFrmMain> main;

    explicit MainWindowSession(const QStringList &options = {}, const QString &owner = QStringLiteral("0001"))
    {
        db.createDatabase();
        db.writeSettings(db.databasePath());
        sys::IniFile ini(db.iniPath());
        ini.writeString(QStringLiteral("BESITZER"), QStringLiteral("OWNER"), owner);
        ini.writeString(QStringLiteral("PROGOPTIONEN"), QStringLiteral("NOBACKGROUND"), QStringLiteral("1"));
        for (const QString &option : options)
            setOption(option);
    }
    ~MainWindowSession()
    {
        main.reset();
        CloseIni();
        DataModuleFixture::finish(dm);
    }

    void setOption(const QString &option)
    {
        sys::IniFile(db.iniPath())
            .writeString(QStringLiteral("PROGOPTIONEN"), option.section(u'=', 0, 0), option.section(u'=', 1));
    }

    // Starts the module and creates the window; the messages of the start are dropped.
    TFrmMain &start()
    {
        dm = db.start();
        main = std::make_unique<TFrmMain>();
        main->FormCreate();
        db.messages.clear();
        return *main;
    }

    int count(const QString &sql, const QVariantList &params = {}) { return db.value(sql, params).toInt(); }
    ui::MessageScript &messages() { return db.messages; }
};
