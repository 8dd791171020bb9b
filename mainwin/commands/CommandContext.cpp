#include "mainwin/commands/CommandContext.h"

#include "mainwin/commands/CommandHost.h"

#include "core/dbserver/BdeAlias.h"
#include "core/util/DataSetEdit.h"
#include "platform/widgets/navigator/Navigator.h"

QString CollectionDatabasePath()
{
    return GetAliasServerName(QStringLiteral("IBVUZURE"));
}

bool PostPageEdit(CommandHost &host)
{
    ui::Navigator *navigator = host.navigator();
    data::DataSet *dataSet = navigator ? navigator->dataSet() : nullptr;
    return !dataSet || PostIfModified(*dataSet);
}
