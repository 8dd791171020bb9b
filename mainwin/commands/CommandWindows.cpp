#include "mainwin/commands/CommandWindows.h"

#include "mainwin/commands/Calculator.h"
#include "mainwin/commands/DatabaseProperties.h"

#include "core/datamodule/DMSkarb.h"
#include "views/report/PrintOptions.h"
#include "views/reports/PRNStatistik.h"
#include "views/table/SkarbTblView.h"
#include "views/tree/SkarbDBTreeView.h"

bool ProgramWindows::ShowPrintOptions(data::DataSet *dataSet, const QString &caption)
{
    return ::ShowPrintOptions(dataSet, caption);
}

void ProgramWindows::ShowSkarbDBTreeView(QWidget *mainWindow, int &level)
{
    ::ShowSkarbDBTreeView(mainWindow, level);
}

void ProgramWindows::ShowSkarbTblView(QVariant &keyValues, QString &keyFields, QString &tableName,
                                      const QString &databasePath)
{
    ::ShowSkarbTblView(keyValues, keyFields, tableName, databasePath);
}

void ProgramWindows::PrintStatistik(QObject *ownerForm, const QString &databasePath, const QString &owner,
                                    const QString &password, const QString &userName)
{
    ::PrintStatistik(ownerForm, databasePath, owner, password, userName);
}

void ProgramWindows::ShowCalculator(QWidget *parent)
{
    TFrmCalculator calculator(parent);
    calculator.exec();
}

void ProgramWindows::ShowDatabaseProperties(QWidget *parent)
{
    if (!DMSkarb)
        return;
    TFrmDatabaseProperties properties(DatabasePropertyRows(DMSkarb->DatabaseVuzure->connectParams()), parent);
    properties.exec();
}
