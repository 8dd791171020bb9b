#include "core/datamodule/QueryRoutines.h"

#include "core/sql/SqlText.h"
#include "core/sql/SqlTokenizer.h"
#include "core/util/AppError.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Query.h"
#include "platform/widgets/ApplicationObject.h"

#include <QCoreApplication>

namespace {

bool endsOrderBy(const SqlToken &token)
{
    return token.isSectionKeyword() || (token.kind == SqlToken::Symbol && token.text == u";");
}

} // namespace

std::optional<data::IndexDef> GetOrderByIndexDef(const QString &sql)
{
    const QList<SqlToken> tokens = TokenizeSql(sql);
    qsizetype i = 0;
    while (i < tokens.size() && tokens[i].kind != SqlToken::OrderBy)
        ++i;
    if (i == tokens.size())
        return std::nullopt;
    data::IndexDef def;
    QString item;
    bool itemDone = false;
    for (++i; i < tokens.size() && !endsOrderBy(tokens[i]); ++i) {
        const SqlToken &token = tokens[i];
        if (token.kind == SqlToken::Symbol && token.text == u",") {
            if (!item.isEmpty())
                def.fields.append(item.toUpper());
            item.clear();
            itemDone = false;
        } else if (itemDone) {
            continue; // ASC, DESC, COLLATE ..., NULLS ...
        } else if (token.kind == SqlToken::Name) {
            item = token.text; // "A.OWNER" keeps the last name
            itemDone = !(i + 1 < tokens.size() && tokens[i + 1].text == u".");
        } else if (token.kind != SqlToken::Symbol || token.text != u".") {
            itemDone = true; // a position or an expression names no field
        }
    }
    if (!item.isEmpty())
        def.fields.append(item.toUpper());
    if (def.fields.isEmpty())
        return std::nullopt;
    return def;
}

void GetTableNameOfSQL(const QString &sql, QString &tableName)
{
    tableName = GetSQLTableName(sql);
}

void GetQueryKeyFields(data::DataSet &dataSet, QString &fields)
{
    fields.clear();
    const auto *query = dynamic_cast<const data::Query *>(&dataSet);
    const std::optional<data::IndexDef> order = query ? GetOrderByIndexDef(query->sql()) : std::nullopt;
    if (!order)
        throw AppError(QStringLiteral("[KeyFields Empty Order by is needed]"));
    fields = order->fieldNames();
}

void SplitFieldNames(QStringList *list, const QString &fields)
{
    if (!list)
        return;
    for (const QString &name : fields.split(u';', Qt::SkipEmptyParts))
        list->append(name.trimmed());
}

void GetQueryKeyValues(data::DataSet &dataSet, QString fields, QVariantList &values)
{
    values.clear();
    if (fields.isEmpty())
        GetQueryKeyFields(dataSet, fields);
    if (fields.isEmpty())
        data::abort();
    QStringList names;
    SplitFieldNames(&names, fields);
    for (const QString &name : names)
        values.append(dataSet.fieldByName(name).value());
}

data::Database *OpenBdeIBDatabase(const QString &server, const QString &userName, const QString &password,
                                  const QString &databaseName, bool showError)
{
    auto *database = new data::Database(QCoreApplication::instance());
    try {
        database->setObjectName(databaseName);
        database->setDatabaseName(databaseName);
        fb::ConnectParams params;
        params.database = server;
        params.user = userName;
        params.password = password;
        database->setConnectParams(params);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        database->open();
        return database;
    } catch (...) {
        delete database;
        if (showError)
            ui::reportException();
        return nullptr;
    }
}

bool TestBdeIBDatabase(const QString &server, const QString &userName, const QString &password)
{
    data::Database *database = OpenBdeIBDatabase(server, userName, password, QStringLiteral("IBTMPDatabase"), false);
    const bool opened = database != nullptr;
    delete database;
    return opened;
}
