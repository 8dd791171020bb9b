#include "core/schema/ScriptRunner.h"

#include "platform/fb/Error.h"
#include "platform/fb/Transaction.h"

void RunSqlScript(fb::Attachment &attachment, const SqlScript &script, const QString &scriptName)
{
    for (const SqlScript::Statement &statement : script.statements()) {
        try {
            fb::executeAutocommit(attachment, statement.text);
        } catch (const fb::Error &error) {
            throw fb::Error(QStringLiteral("%1, Zeile %2: %3").arg(scriptName).arg(statement.line).arg(error.message()),
                            error.gdsCodes(), error.sqlCode());
        }
    }
}
