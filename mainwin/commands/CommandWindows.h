#pragma once

#include <QString>
#include <QVariant>

class QObject;
class QWidget;

namespace data {
class DataSet;
}

// The windows of the views and reports that the commands open, each called
// the way its unit offers it. The program opens the real ones
// (ProgramWindows); the tests put scripted answers in place.
class CommandWindows
{
public:
    virtual ~CommandWindows() = default;

    // The print options before a print; true when the user accepted them.
    virtual bool ShowPrintOptions(data::DataSet *dataSet, const QString &caption) = 0;
    // The tree view. In: 0 series, 1 issue, 2 story to be positioned on, else
    // none. Out: the level the user jumped to, or -1.
    virtual void ShowSkarbDBTreeView(QWidget *mainWindow, int &level) = 0;
    // The table view. In: the table and the current record's key; out, after
    // a jump only: the chosen row's table, key fields and values.
    virtual void ShowSkarbTblView(QVariant &keyValues, QString &keyFields, QString &tableName,
                                  const QString &databasePath) = 0;
    // Reads the owner's figures and prints the statistics sheet.
    virtual void PrintStatistik(QObject *ownerForm, const QString &databasePath, const QString &owner,
                                const QString &password, const QString &userName) = 0;
    virtual void ShowCalculator(QWidget *parent) = 0;
    virtual void ShowDatabaseProperties(QWidget *parent) = 0;
};

// The program's windows.
class ProgramWindows : public CommandWindows
{
public:
    bool ShowPrintOptions(data::DataSet *dataSet, const QString &caption) override;
    void ShowSkarbDBTreeView(QWidget *mainWindow, int &level) override;
    void ShowSkarbTblView(QVariant &keyValues, QString &keyFields, QString &tableName,
                          const QString &databasePath) override;
    void PrintStatistik(QObject *ownerForm, const QString &databasePath, const QString &owner,
                        const QString &password, const QString &userName) override;
    void ShowCalculator(QWidget *parent) override;
    void ShowDatabaseProperties(QWidget *parent) override;
};
