#pragma once

#include "core/datamodule/DMSkarb.h"
#include "core/datamodule/StartupSplash.h"

#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/MessageService.h"
#include "tests/support/TestDatabase.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

// A collection database in a temporary folder, the settings file and the
// application-data folder pointing there, and a data module started on it.
class DataModuleFixture
{
public:
    DataModuleFixture();
    ~DataModuleFixture();

    QString databasePath() const { return m_folder.path(QStringLiteral("skarb.fdb")); }
    QString iniPath() const { return m_folder.path(QStringLiteral("skarb.INI")); }
    QString path(const QString &name) const { return m_folder.path(name); }

    // A fresh copy of the collection database at databasePath().
    void createDatabase();
    // The settings file with the database path (nothing written for an empty path).
    void writeSettings(const QString &databasePath);

    // Starts a module on the database with a sufficient screen.
    std::unique_ptr<TDMSkarb> start();
    // Ends the module and hides the wait window its end shows.
    static void finish(std::unique_ptr<TDMSkarb> &module);

    // Statements on a connection of the test's own.
    void exec(const QString &sql, const QVariantList &params = {});
    QVariant value(const QString &sql, const QVariantList &params = {});

    // Rows of the collection.
    void insertSeries(const QString &owner, const QString &title, const QDateTime &von,
                      const QString &publisher = QStringLiteral("Verlag"),
                      const QString &subtitle = QStringLiteral(" "));
    void insertIssue(const QString &owner, const QString &title, const QDateTime &von, int number,
                     const QString &edition = QStringLiteral("Standard"),
                     const QString &publisher = QStringLiteral("Verlag"),
                     const QString &subtitle = QStringLiteral(" "), int stories = 3);
    void insertStory(const QString &owner, const QString &title, const QDateTime &von, int issueNumber, int storyNumber,
                     const QString &edition = QStringLiteral("Standard"),
                     const QString &publisher = QStringLiteral("Verlag"),
                     const QString &subtitle = QStringLiteral(" "));

    static QDateTime date(int year, int month, int day);

    ui::MessageScript messages;

private:
    testsupport::TempFolder m_folder;
    fb::Attachment m_attachment;
};

// One test's world: the application object that shows the errors, the
// database and the settings file, and the module once it is started.
class DataModuleSession
{
public:
    void begin();
    void end();
    // Starts the module; the messages of the start are dropped.
    void startModule();

    DataModuleFixture &db() { return *m_fixture; }
    TDMSkarb &dm() { return *m_module; }
    ui::MessageScript &messages() { return m_fixture->messages; }
    int count(const QString &sql, const QVariantList &params = {}) { return m_fixture->value(sql, params).toInt(); }

private:
    std::unique_ptr<ui::ApplicationObject> m_application;
    std::unique_ptr<DataModuleFixture> m_fixture;
    std::unique_ptr<TDMSkarb> m_module;
};

// The message of the error the action raises, "<abort>" for the silent
// abort, empty when it raises none.
QString errorOf(const std::function<void()> &action);

// Counts the splash steps and notes which start datasets were open at each.
class RecordingSplash : public StartupSplash
{
public:
    explicit RecordingSplash(TDMSkarb *module = nullptr) : m_module(module) {}
    void setModule(TDMSkarb *module) { m_module = module; }
    void ShowSplash() override { ++shown; }
    void StepSplash() override;

    int shown = 0;
    QStringList openAtStep; // per step: the names of the open start datasets

private:
    TDMSkarb *m_module;
};
