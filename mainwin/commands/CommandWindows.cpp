#include "mainwin/commands/CommandWindows.h"

#include "mainwin/commands/Calculator.h"
#include "mainwin/commands/DatabaseProperties.h"

#include "core/datamodule/DMSkarb.h"
#include "core/util/UiHelpers.h"
#include "views/report/PrintOptions.h"
#include "views/reports/PRNStatistik.h"

bool ProgramWindows::ShowPrintOptions(data::DataSet *dataSet, const QString &caption)
{
    return ::ShowPrintOptions(dataSet, caption);
}

void ProgramWindows::ShowSkarbDBTreeView(QWidget *, int &)
{
    // The tree view is not part of the program yet.
    NotImplemented();
}

void ProgramWindows::ShowSkarbTblView(QVariant &, QString &, QString &, const QString &)
{
    // The table view is not part of the program yet.
    NotImplemented();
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
