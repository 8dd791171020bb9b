#include "core/schema/CollectionDatabase.h"

#include "core/schema/SchemaScripts.h"
#include "core/schema/ScriptRunner.h"

fb::Attachment CreateCollectionDatabase(const fb::ConnectParams &params)
{
    fb::ConnectParams collection = params;
    collection.charset = QStringLiteral("WIN1252");
    collection.dialect = 1;
    fb::Attachment attachment = fb::Attachment::create(collection, fb::Attachment::kDefaultPageSize);
    try {
        RunSqlScript(attachment, CollectionSchemaScript(), QStringLiteral("schema.sql"));
        RunSqlScript(attachment, CollectionSeedScript(), QStringLiteral("seed.sql"));
    } catch (...) {
        try {
            attachment.dropDatabase();
        } catch (...) {
            // The script's error is the one that matters.
        }
        throw;
    }
    return attachment;
}
