#include "core/schema/SchemaUpgrade.h"

#include "core/schema/InterimSchemaTexts.h"
#include "core/schema/SchemaScripts.h"
#include "core/schema/WaitIndicator.h"
#include "core/sql/SqlMetadata.h"

#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/system/RegistryStore.h"
#include "platform/widgets/ApplicationObject.h"

namespace {

const QString kVersionGenerator = QStringLiteral("SKARBDBVERSION");
const QString kStoryCascadeGenerator = QStringLiteral("COMEFROMGESCHICHTEN");
const QString kGridsKey = QStringLiteral("\\Software\\VarnekDrosta\\Skarb\\Grids");

QString waitText()
{
    return QStringLiteral("Datenbankupdate wird durchgeführt. Bitte warten....");
}

QString createTrigger(const QString &name)
{
    return QStringLiteral("CREATE OR ALTER TRIGGER ") + name;
}

} // namespace

SchemaVersionError::SchemaVersionError(int databaseVersion)
    : std::runtime_error(QStringLiteral("Programm älter als Datenbankversion.\r"
                                        "Sie benötigen ein Programmupdate zur Datenbank Version %1 .")
                             .arg(databaseVersion)
                             .toStdString())
    , m_databaseVersion(databaseVersion)
{
}

NotACollectionError::NotACollectionError(const QString &database, const QStringList &missingTables)
    : std::runtime_error((QStringLiteral("Die Datenbank \"%1\" ist keine Sammlung von Heftarchiv: ").arg(database)
                          + (missingTables.size() == 1 ? QStringLiteral("ihr fehlt die Tabelle %1.")
                                                       : QStringLiteral("ihr fehlen die Tabellen %1."))
                                .arg(missingTables.join(QStringLiteral(", ")))
                          + QStringLiteral("\rAn der Datenbank wurde nichts verändert."))
                             .toStdString())
{
}

SchemaUpgrade::SchemaUpgrade(fb::Attachment &connection, fb::ConnectParams params, WaitIndicator &wait,
                             sys::RegistryStore &registry)
    : m_connection(connection)
    , m_params(std::move(params))
    , m_wait(wait)
    , m_registry(registry)
    , m_catalogue(connection)
{
}

void SchemaUpgrade::UpdateDatabase()
{
    if (!m_connection.isAttached())
        m_connection = fb::Attachment::attach(m_params);

    requireCollection();
    int version = GetDBVersion();
    if (version == kSchemaVersion)
        return;
    if (version > kSchemaVersion)
        throw SchemaVersionError(version);

    m_wait.show(waitText());
    try {
        for (int from = 0; from < kSchemaVersion; ++from) {
            if (version != from)
                continue;
            runStep(from);
            version = from + 1;
            SetDBVersion(version);
        }
        SetDBVersion(kSchemaVersion);
        DeleteGridsRegistryKey();
    } catch (...) {
        m_wait.hide();
        throw;
    }
    m_wait.hide();
    m_connection.detach();
}

int SchemaUpgrade::GetDBVersion()
{
    CreateGenerator(m_connection, kVersionGenerator, 0);
    return int(GetGeneratorValue(m_connection, kVersionGenerator));
}

void SchemaUpgrade::SetDBVersion(int version)
{
    SetGeneratorValue(m_connection, kVersionGenerator, version);
}

void SchemaUpgrade::requireCollection()
{
    if (GeneratorExists(m_connection, kVersionGenerator))
        return;
    QStringList missing;
    for (const char *table : {"SERIEN", "HEFTE", "GESCHICHTEN", "KUENSTLER", "HELDEN", "SKARBLOOKUP"}) {
        if (!m_catalogue.tableExists(QString::fromLatin1(table)))
            missing.append(QString::fromLatin1(table));
    }
    if (!missing.isEmpty())
        throw NotACollectionError(m_params.database, missing);
}

void SchemaUpgrade::runStep(int fromVersion)
{
    switch (fromVersion) {
    case 0: upgradeToVersion1(); break;
    case 1: upgradeToVersion2(); break;
    case 2: upgradeToVersion3(); break;
    case 3: upgradeToVersion4(); break;
    case 4: upgradeToVersion5(); break;
    case 5: upgradeToVersion6(); break;
    case 6: upgradeToVersion7(); break;
    case 7: upgradeToVersion8(); break;
    case 8: upgradeToVersion9(); break;
    case 9: upgradeToVersion10(); break;
    case 10: upgradeToVersion11(); break;
    case 11: upgradeToVersion12(); break;
    case 12: InsertLookupDefaults(); break;
    case 13: UpgradeToVersion14(); break;
    case 14: UpgradeToVersion15(); break;
    default: break;
    }
}

// ------------------------------------------------------------------ steps

void SchemaUpgrade::upgradeToVersion1()
{
    SetVarcharLength(m_connection, QStringLiteral("HEFTE"), QStringLiteral("NRBEZ"), 12);
}

void SchemaUpgrade::upgradeToVersion2()
{
    if (!m_catalogue.domainExists(QStringLiteral("BOOL_TYPE")))
        execute(QStringLiteral("CREATE DOMAIN BOOL_TYPE AS  INTEGER DEFAULT 0 CHECK (VALUE in (0,1))"));
    if (!FieldExists(m_connection, QStringLiteral("SERIEN"), QStringLiteral("KOMPLETT")))
        execute(QStringLiteral("alter table serien  add komplett BOOL_TYPE"));
    execute(QStringLiteral("update serien  set komplett=0"));
    if (!FieldExists(m_connection, QStringLiteral("HEFTE"), QStringLiteral("HEFTVORHANDEN")))
        execute(QStringLiteral("alter table Hefte  add Heftvorhanden BOOL_TYPE"));
    // Every issue that was in the collection so far counts as present.
    execute(QStringLiteral("update Hefte  set Heftvorhanden=1"));
}

void SchemaUpgrade::upgradeToVersion3()
{
    execute(InterimSchemaTexts::beforeDeleteHefteV3());
}

void SchemaUpgrade::upgradeToVersion4()
{
    // The issue triggers read it from now on.
    CreateGenerator(m_connection, kStoryCascadeGenerator, 0);
    execute(InterimSchemaTexts::updateSerienV4());
    execute(InterimSchemaTexts::beforeUpdateHefteV4());
    execute(InterimSchemaTexts::afterUpdateHefteV4());
}

void SchemaUpgrade::upgradeToVersion5()
{
    execute(schemaStatement(createTrigger(QStringLiteral("VUZURE_DELETE_SERIEN"))));
    dropTriggerIfExists(QStringLiteral("VUZURE_BEFORE_DELETE_HEFTE"));
    execute(InterimSchemaTexts::afterDeleteHefteV5());
}

void SchemaUpgrade::upgradeToVersion6()
{
    execute(schemaStatement(createTrigger(QStringLiteral("VUZURE_BEFOREUPDATE_HEFTE"))));
}

void SchemaUpgrade::upgradeToVersion7()
{
    execute(schemaStatement(createTrigger(QStringLiteral("VUZURE_AFTERUPDATE_HEFTE"))));
    execute(schemaStatement(createTrigger(QStringLiteral("VUZURE_AFTER_DELETE_HEFTE"))));
    // Touches every issue, so that the triggers compute every series' totals anew.
    execute(QStringLiteral("update Hefte set Test=0"));
}

void SchemaUpgrade::upgradeToVersion8()
{
    // The old artist trigger may still use the columns that go now.
    dropTriggerIfExists(QStringLiteral("VUZURE_UPDATE_KUENSTLER"));

    if (!m_catalogue.tableExists(QStringLiteral("ZUBEHOER")))
        execute(schemaStatement(QStringLiteral("CREATE TABLE ZUBEHOER")));
    createIndexIfMissing(QStringLiteral("ZUBEHOER_PRIMIDX"),
                         schemaStatement(QStringLiteral("CREATE UNIQUE ASCENDING INDEX ZUBEHOER_PRIMIDX")));

    for (const char *column : {"AUTOREINS", "ZEICHNEREINS", "TUSCHEREINS", "AUTORZWEI", "ZEICHNERZWEI",
                               "TUSCHERZWEI", "AUTORDREI", "ZEICHNERDREI", "TUSCHERDREI"})
        dropColumnIfExists(QStringLiteral("GESCHICHTEN"), QString::fromLatin1(column));
    addMissingColumns(nullptr, QStringLiteral("GESCHICHTEN"),
                      {{"HEFTNRBEZ", "VARCHAR(12)"},
                       {"TEXTER", "VARCHAR(30)"},
                       {"ZEICHNER", "VARCHAR(30)"},
                       {"TUSCHER", "VARCHAR(30)"},
                       {"COLORIST", "VARCHAR(30)"},
                       {"UEBERSETZER", "VARCHAR(30)"},
                       {"ORIGVERLAG", "VARCHAR(40)"},
                       {"ORIGSERIENUNTERTITEL", "VARCHAR(40)"},
                       {"ORIGSEITENANZAHL", "SMALLINT"},
                       {"TEILNR", "SMALLINT"},
                       {"TEILGESAMT", "SMALLINT"}});

    dropColumnIfExists(QStringLiteral("KUENSTLER"), QStringLiteral("BERUF"));
    addMissingColumns(nullptr, QStringLiteral("KUENSTLER"),
                      {{"TEXTER", "BOOL_TYPE"},
                       {"ZEICHNER", "BOOL_TYPE"},
                       {"TUSCHER", "BOOL_TYPE"},
                       {"COLORIST", "BOOL_TYPE"},
                       {"UEBERSETZER", "BOOL_TYPE"},
                       {"NVKNCOMBI", "VARCHAR(60)"}});
    execute(QStringLiteral("update kuenstler set texter=0, zeichner=0, tuscher=0, colorist=0, uebersetzer=0"));

    execute(schemaStatement(createTrigger(QStringLiteral("VUZURE_UPDATE_KUENSTLER"))));
    execute(schemaStatement(createTrigger(QStringLiteral("VUZURE_INSERT_KUENSTLER"))));
    // Fires the update trigger for every artist, which fills NVKNCOMBI.
    execute(QStringLiteral("update kuenstler set texter=0"));

    addMissingColumns(nullptr, QStringLiteral("HEFTE"), {{"HEFTTITEL", "VARCHAR(60)"}, {"HEFTGELESEN", "BOOL_TYPE"}});
    execute(QStringLiteral("update Hefte set HEFTGELESEN=0"));

    execute(schemaStatement(createTrigger(QStringLiteral("VUZURE_BEFOREUPDATE_ZUBEHOER"))));
    execute(InterimSchemaTexts::statisticsV8());
    execute(InterimSchemaTexts::updateSerienV8());
    CopyCategoriesToZubehoer();

    // The condition scale gets a best grade of 130: 100 becomes 130, then 90
    // becomes 100. Run twice it would raise a 90 to 130, so it comes last,
    // in one transaction, right before the step's version is recorded.
    fb::Transaction transaction(m_connection);
    execute(transaction, QStringLiteral("update Hefte set zustand=130 where zustand=100"));
    execute(transaction, QStringLiteral("update Hefte set zustand=100 where zustand=90"));
    transaction.commit();
}

void SchemaUpgrade::upgradeToVersion9()
{
    addMissingColumns(nullptr, QStringLiteral("GESCHICHTEN"), {{"NRFORTSETZUNG", "VARCHAR(12)"}});
    addMissingColumns(nullptr, QStringLiteral("HEFTE"), {{"ISBN", "VARCHAR(20)"}});
}

void SchemaUpgrade::upgradeToVersion10()
{
    const auto price = m_catalogue.column(QStringLiteral("HEFTE"), QStringLiteral("COVERPREIS"));
    if (!price || price->typeName != QLatin1String("DOUBLE PRECISION"))
        execute(QStringLiteral("ALTER TABLE hefte\r\nalter coverpreis type double precision"));
    execute(schemaStatement(QStringLiteral("CREATE OR ALTER PROCEDURE SKARBSTATISTIK")));
}

void SchemaUpgrade::upgradeToVersion11()
{
    const struct
    {
        const char *name;
        const char *table;
        const char *columns;
    } indexes[] = {
        {"SERIEN_TITEL", "SERIEN", "TITEL"},
        {"SERIEN_TITEL_VON", "SERIEN", "TITEL,VON"},
        {"KUENSTLER_NAME", "KUENSTLER", "NACHNAME"},
        {"HEFTE_SERIE_ED_V_UT", "HEFTE", "OWNER,SERIENTITEL,SERIENERSCHDATUM,VERLAG,SERIENUNTERTITEL"},
        {"HEFTE_SERIEN_TITEL", "HEFTE", "SERIENTITEL"},
        {"HEFTE_OWNER_SERIEN_TITEL", "HEFTE", "OWNER,SERIENTITEL"},
        {"HEFTE_SERIEN_TITEL_ED", "HEFTE", "SERIENTITEL,ERSCHEINUNGSDATUM"},
        {"GESCHI_SERIEN_TITEL", "GESCHICHTEN", "SERIENTITEL"},
    };
    for (const auto &index : indexes) {
        createIndexIfMissing(QString::fromLatin1(index.name),
                             QStringLiteral("CREATE ASCENDING INDEX %1 ON %2 (%3)")
                                 .arg(QLatin1String(index.name), QLatin1String(index.table),
                                      QLatin1String(index.columns)));
    }
}

void SchemaUpgrade::upgradeToVersion12()
{
    {
        fb::Transaction transaction(m_connection);
        addMissingColumns(&transaction, QStringLiteral("SERIEN"), {{"VONCOLOR", "BOOL_TYPE"}, {"BISCOLOR", "BOOL_TYPE"}});
        addMissingColumns(&transaction, QStringLiteral("HEFTE"), {{"ERSCHDATUMCOLOR", "BOOL_TYPE"}});
        transaction.commit();
    }
    fb::Transaction transaction(m_connection);
    execute(transaction, QStringLiteral("update serien set voncolor=0, biscolor=0"));
    execute(transaction, QStringLiteral("update Hefte set ERSCHDATUMCOLOR=0"));
    transaction.commit();
}

void SchemaUpgrade::CopyCategoriesToZubehoer()
{
    const QString owner = firstSeriesOwner();
    QStringList categories;
    {
        fb::Transaction transaction(m_connection, fb::Transaction::ReadOnly);
        fb::Statement query(m_connection, transaction,
                            QStringLiteral("select lookupvalue from skarblookup where lookupID=4"));
        fb::ResultSet rows = query.openCursor();
        while (rows.next())
            categories.append(rows.value(0).toString());
    }
    for (const QString &category : categories) {
        try {
            execute(QStringLiteral("Insert into zubehoer(owner,kategorie,bezeichnung,comicbeilage) values(?,?,?,1)"),
                    {owner, category, category});
        } catch (const fb::Error &) {
            // A category that is already an accessory, or does not fit, stays out.
        }
    }
}

void SchemaUpgrade::InsertLookupDefaults()
{
    const QString countEntries =
        QStringLiteral("select count(*) Anzahl from skarblookup where lookupid=? and lookupvalue=?");
    const QString insertEntry = QStringLiteral("insert into skarblookup (lookupid, lookupvalue) values (?, ?)");
    const QString edition = QStringLiteral("Standard");
    const QString noCategory = QStringLiteral("Keine Kategorie");
    if (queryCount(countEntries, {8, edition}) == 0)
        execute(insertEntry, {8, edition});
    if (queryCount(countEntries, {4, noCategory}) == 0)
        execute(insertEntry, {4, noCategory});

    const QString owner = firstSeriesOwner();
    const QString noSupplement = QStringLiteral("Keine Beilage");
    if (queryCount(QStringLiteral("select count(*) Anzahl from zubehoer where bezeichnung=?"), {noSupplement}) == 0) {
        execute(QStringLiteral("Insert into ZUBEHOER (OWNER,KATEGORIE,COMICBEILAGE,BEZEICHNUNG,BESONDERHEITEN) "
                               "values (?,?,1,?,?)"),
                {owner, noCategory, noSupplement,
                 QStringLiteral("Basiswert der Beilagenanzeige. Wird in den Heften verwendet.")});
    }
}

void SchemaUpgrade::UpgradeToVersion14()
{
    addFlagColumn(QStringLiteral("HEFTE"), QStringLiteral("KPIMPORT"), 1000);

    // Publishers are at most 40 characters long from now on.
    guardedTransaction([this](fb::Transaction &transaction) {
        QList<std::pair<int, QString>> publishers;
        {
            fb::Statement query(m_connection, transaction,
                                QStringLiteral("select lookupid, lookupvalue from skarblookup where  lookupid=9"));
            fb::ResultSet rows = query.openCursor();
            while (rows.next()) {
                if (!rows.isNull(1))
                    publishers.append({rows.value(0).toInt(), rows.value(1).toString()});
            }
        }
        for (const auto &[id, value] : publishers) {
            const QString cut = value.left(40);
            if (cut == value)
                continue;
            execute(transaction, QStringLiteral("update skarblookup set lookupvalue = ? where lookupid=? and lookupvalue = ?"),
                    {cut, id, value});
            execute(transaction, QStringLiteral("update SERIEN set VERLAG = ? where verlag = ?"), {cut, value});
        }
    });

    guardedTransaction([this](fb::Transaction &transaction) {
        if (m_catalogue.indexExists(QStringLiteral("SERIENEXPORT")))
            execute(transaction, QStringLiteral("DROP INDEX SERIENEXPORT"));
        execute(transaction, QStringLiteral("CREATE INDEX SERIENEXPORT ON SERIEN (EXPORT)"));
    });

    guardedTransaction([this](fb::Transaction &transaction) {
        const struct
        {
            const char *table;
            const char *keyIndex;
        } tables[] = {
            {"SERIEN", "SERIEN_TITEL_ED_VERLAG_UT"},
            {"HEFTE", "HEFTE_SERIE_ED_V_UT_NR_AUSG"},
            {"GESCHICHTEN", "GESCHI_S_ED_V_UT_NR_AUSG_GNR"},
        };
        for (const auto &table : tables) {
            const QString name = QString::fromLatin1(table.table);
            execute(transaction, QStringLiteral("alter index %1 inactive").arg(QLatin1String(table.keyIndex)));
            SetVarcharLength(m_connection, name, QStringLiteral("VERLAG"), 40, &transaction);
            SetVarcharLength(m_connection, name, QStringLiteral("SERIENUNTERTITEL"), 50, &transaction);
            execute(transaction, QStringLiteral("alter index %1 active").arg(QLatin1String(table.keyIndex)));
            m_wait.pause(100);
        }
    });
}

void SchemaUpgrade::UpgradeToVersion15()
{
    addFlagColumn(QStringLiteral("SERIEN"), QStringLiteral("SAMMELSERIE"), 100);
    addFlagColumn(QStringLiteral("HEFTE"), QStringLiteral("SAMMELSERIE"), 100);
    for (const char *trigger : {"VUZURE_UPDATE_SERIEN", "VUZURE_BEFOREINSERT_HEFTE"}) {
        const QString sql = schemaStatement(createTrigger(QString::fromLatin1(trigger)));
        guardedTransaction([&](fb::Transaction &transaction) { execute(transaction, sql); });
    }

    // The pick lists get a key; entries that stand twice are kept once.
    guardedTransaction([this](fb::Transaction &transaction) { removeDuplicateLookupEntries(transaction); });
    guardedTransaction([this](fb::Transaction &transaction) {
        if (!m_catalogue.indexExists(QStringLiteral("SKARBLOOKUP_ID_VALUE")))
            execute(transaction, schemaStatement(QStringLiteral("CREATE UNIQUE INDEX SKARBLOOKUP_ID_VALUE")));
    });
}

void SchemaUpgrade::DeleteGridsRegistryKey()
{
    try {
        if (m_registry.openKey(kGridsKey, false))
            m_registry.deleteKey(kGridsKey);
        m_registry.closeKey();
    } catch (const std::exception &) {
        // Old grid layouts left behind do no harm.
    }
}

// ---------------------------------------------------------------- helpers

bool SchemaUpgrade::addMissingColumns(fb::Transaction *transaction, const QString &table,
                                      std::initializer_list<NewColumn> columns)
{
    const QString name = fb::catalogue::checkedName(table);
    QStringList additions;
    for (const NewColumn &column : columns) {
        const QString field = QString::fromLatin1(column.name);
        if (!FieldExists(m_connection, name, field))
            additions.append(QStringLiteral("ADD %1 %2").arg(field, QLatin1String(column.type)));
    }
    if (additions.isEmpty())
        return false;
    const QString sql = QStringLiteral("ALTER TABLE %1 %2").arg(name, additions.join(QStringLiteral(", ")));
    if (transaction)
        execute(*transaction, sql);
    else
        execute(sql);
    return true;
}

void SchemaUpgrade::addFlagColumn(const QString &table, const QString &column, int pauseAfterAdd)
{
    const QString name = fb::catalogue::checkedName(table);
    const QString field = fb::catalogue::checkedName(column);
    bool added = false;
    guardedTransaction([&](fb::Transaction &transaction) {
        if (FieldExists(m_connection, name, field))
            return;
        execute(transaction, QStringLiteral("alter table %1 add %2 BOOL_TYPE").arg(name, field));
        m_wait.pause(pauseAfterAdd);
        added = true;
    });
    if (!added)
        return;
    guardedTransaction([&](fb::Transaction &transaction) {
        execute(transaction, QStringLiteral("Update %1 SET %2=0").arg(name, field));
        m_wait.pause(1000);
    });
}

void SchemaUpgrade::dropColumnIfExists(const QString &table, const QString &field)
{
    if (FieldExists(m_connection, table, field)) {
        execute(QStringLiteral("ALTER TABLE %1 drop %2")
                    .arg(fb::catalogue::checkedName(table), fb::catalogue::checkedName(field)));
    }
}

void SchemaUpgrade::dropTriggerIfExists(const QString &trigger)
{
    if (m_catalogue.triggerExists(trigger))
        execute(QStringLiteral("DROP TRIGGER ") + fb::catalogue::checkedName(trigger));
}

void SchemaUpgrade::createIndexIfMissing(const QString &index, const QString &sql)
{
    if (!m_catalogue.indexExists(index))
        execute(sql);
}

void SchemaUpgrade::removeDuplicateLookupEntries(fb::Transaction &transaction)
{
    QList<std::pair<int, QString>> duplicates;
    {
        fb::Statement query(m_connection, transaction,
                            QStringLiteral("select lookupid, lookupvalue from skarblookup "
                                           "where lookupid is not null and lookupvalue is not null "
                                           "group by lookupid, lookupvalue having count(*) > 1"));
        fb::ResultSet rows = query.openCursor();
        while (rows.next())
            duplicates.append({rows.value(0).toInt(), rows.value(1).toString()});
    }
    for (const auto &[id, value] : duplicates) {
        execute(transaction, QStringLiteral("delete from skarblookup where lookupid = ? and lookupvalue = ?"), {id, value});
        execute(transaction, QStringLiteral("insert into skarblookup (lookupid, lookupvalue) values (?, ?)"), {id, value});
    }
}

QString SchemaUpgrade::firstSeriesOwner()
{
    fb::Transaction transaction(m_connection, fb::Transaction::ReadOnly);
    fb::Statement query(m_connection, transaction, QStringLiteral("select owner from serien"));
    fb::ResultSet rows = query.openCursor();
    return rows.next() ? rows.value(0).toString() : QString();
}

QString SchemaUpgrade::schemaStatement(const QString &head) const
{
    return CollectionSchemaScript().statement(head);
}

void SchemaUpgrade::execute(const QString &sql, const QVariantList &params)
{
    fb::executeAutocommit(m_connection, sql, params);
}

void SchemaUpgrade::execute(fb::Transaction &transaction, const QString &sql, const QVariantList &params)
{
    fb::Statement statement(m_connection, transaction, sql);
    for (int i = 0; i < params.size(); ++i)
        statement.setParam(i, params.at(i));
    statement.execute();
}

qint64 SchemaUpgrade::queryCount(const QString &sql, const QVariantList &params)
{
    fb::Transaction transaction(m_connection, fb::Transaction::ReadOnly);
    fb::Statement query(m_connection, transaction, sql);
    for (int i = 0; i < params.size(); ++i)
        query.setParam(i, params.at(i));
    fb::ResultSet rows = query.openCursor();
    return rows.next() ? rows.value(0).toLongLong() : 0;
}

void SchemaUpgrade::guardedTransaction(const std::function<void(fb::Transaction &)> &work)
{
    fb::Transaction transaction(m_connection);
    try {
        work(transaction);
        transaction.commit();
    } catch (...) {
        ui::reportException();
        if (transaction.isActive())
            transaction.rollback();
        throw;
    }
}
