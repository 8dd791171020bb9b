#include "core/datamodule/DMSkarb.h"

#include "core/currency/MultiCurrency.h"
#include "core/datamodule/StartupSplash.h"
#include "core/datamodule/WaitEnd.h"
#include "core/connection/ConnectionFactory.h"
#include "core/dbserver/BdeAlias.h"
#include "core/dbserver/BdeDatabase.h"
#include "core/dbserver/ServerStart.h"
#include "core/schema/SchemaUpgrade.h"
#include "core/settings/ProgIni.h"
#include "core/util/AppError.h"
#include "core/util/DatabaseFiles.h"
#include "platform/system/RegistryStore.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/ApplicationObject.h"

#include <QFileInfo>

TDMSkarb *DMSkarb = nullptr;
QString CurrentOwner = QStringLiteral("0001");
QString AdminPassword;

namespace {

const QString kAlias = QStringLiteral("IBVUZURE");
const QString kDatabaseName = QStringLiteral("DBVUZURE");

QString screenMessage()
{
    return QStringLiteral("Dieses Programm sollte eine\rAuflösung von 1024 x 768 Pixel\rund eine Highcolor Farbpalette\rhaben.");
}

// Neither the settings file nor the alias names the collection.
QString missingPathMessage(const QString &iniFile)
{
    const QFileInfo file(iniFile);
    if (file.isFile() && file.isReadable())
        return QStringLiteral("In der Einstellungsdatei %1 fehlt der Pfad der Sammlung "
                              "(Abschnitt [DATABASEPATH], Eintrag IBVUZURE).")
            .arg(iniFile);
    return QStringLiteral("Die Einstellungsdatei %1 kann nicht gelesen werden, "
                          "daher fehlt der Pfad der Sammlung (Abschnitt [DATABASEPATH], Eintrag IBVUZURE).")
        .arg(iniFile);
}

data::Query *makeQuery(QObject *owner, const QString &name, const QString &sql, data::Connection *connection)
{
    auto *query = new data::Query(owner);
    query->setObjectName(name);
    query->setConnection(connection);
    if (!sql.isEmpty())
        query->setSql(sql);
    return query;
}

data::CachedDataSet *makeCachedDataSet(QObject *owner, const QString &name, const QString &commandText,
                                       data::Connection *connection)
{
    auto *dataSet = new data::CachedDataSet(owner);
    dataSet->setObjectName(name);
    dataSet->setConnection(connection);
    dataSet->setCommandText(commandText);
    return dataSet;
}

data::DataSource *makeSource(QObject *owner, const QString &name, data::DataSet *dataSet)
{
    auto *source = new data::DataSource(dataSet, owner);
    source->setObjectName(name);
    return source;
}

} // namespace

TDMSkarb::TDMSkarb(QObject *parent)
    : QObject(parent)
    , m_screenFacts(PrimaryScreenFacts)
{
    setObjectName(QStringLiteral("DMSkarb"));
    if (AdminPassword.isEmpty())
        AdminPassword = DefaultSysdbaPassword();
    createComponents();
    createFields();
    wireHandlers();
    DMSkarb = this;
}

TDMSkarb::~TDMSkarb()
{
    DMSkarbDestroy();
    if (DMSkarb == this)
        DMSkarb = nullptr;
}

void TDMSkarb::createComponents()
{
    // The tables find their connection by its database name; its database
    // file comes from the alias when the connection is set up.
    DatabaseVuzure = new data::Database(this);
    DatabaseVuzure->setObjectName(QStringLiteral("DatabaseVuzure"));
    DatabaseVuzure->setDatabaseName(kDatabaseName);
    fb::ConnectParams login;
    login.user = QStringLiteral("SYSDBA");
    login.password = DefaultSysdbaPassword();
    DatabaseVuzure->setConnectParams(login);

    auto makeTable = [this](const QString &name, const QString &table, const QString &index) {
        auto *t = new data::Table(this);
        t->setObjectName(name);
        t->setDatabase(DatabaseVuzure);
        t->setTableName(table);
        if (!index.isEmpty())
            t->setIndexName(index);
        return t;
    };
    TblSerien = makeTable(QStringLiteral("TblSerien"), QStringLiteral("SERIEN"), QString());
    TblHefte = makeTable(QStringLiteral("TblHefte"), QStringLiteral("HEFTE"), QString());
    // The issues keep their own index definitions.
    const QStringList issueKey = {QStringLiteral("OWNER"), QStringLiteral("SERIENTITEL"), QStringLiteral("SERIENERSCHDATUM"),
                                  QStringLiteral("VERLAG"), QStringLiteral("SERIENUNTERTITEL"), QStringLiteral("HEFTNR"),
                                  QStringLiteral("AUSGABE")};
    TblHefte->setIndexDefs({
        {QStringLiteral("HEFTEEXPORT"), {QStringLiteral("EXPORT")}, false},
        {QStringLiteral("HEFTE_SERIE_ED_V_UT_NR_AUSG"), issueKey, true},
        {QStringLiteral("HEFTE_SERIE_ED_V_UT"), issueKey.mid(0, 5), false},
    });
    TblHefte->setIndexName(QStringLiteral("HEFTE_SERIE_ED_V_UT_NR_AUSG"));
    TblGeschichten = makeTable(QStringLiteral("TblGeschichten"), QStringLiteral("GESCHICHTEN"),
                               QStringLiteral("GESCHI_S_ED_V_UT_NR_AUSG_GNR"));
    TblKuenstler = makeTable(QStringLiteral("TblKuenstler"), QStringLiteral("KUENSTLER"),
                             QStringLiteral("KUENSTLER_NACHN_VORN_KNAME"));
    TblHelden = makeTable(QStringLiteral("TblHelden"), QStringLiteral("HELDEN"), QStringLiteral("HELDEN_OWNER_NAME"));
    TblZubehoer = makeTable(QStringLiteral("TblZubehoer"), QStringLiteral("ZUBEHOER"), QStringLiteral("ZUBEHOER_PRIMIDX"));

    DSSerien = makeSource(this, QStringLiteral("DSSerien"), TblSerien);
    DSHefte = makeSource(this, QStringLiteral("DSHefte"), TblHefte);
    DSGeschichten = makeSource(this, QStringLiteral("DSGeschichten"), TblGeschichten);
    DSKuenstler = makeSource(this, QStringLiteral("DSKuenstler"), TblKuenstler);
    DSHelden = makeSource(this, QStringLiteral("DSHelden"), TblHelden);
    DSZubehoer = makeSource(this, QStringLiteral("DSZubehoer"), TblZubehoer);

    QryCount = makeQuery(this, QStringLiteral("QryCount"), QString(), DatabaseVuzure);
    QryBatchMoveHefte = makeQuery(this, QStringLiteral("QryBatchMoveHefte"),
                                  QStringLiteral("SELECT * from hefte\r\n"
                                                 "where\r\n"
                                                 "HEFTE.OWNER = :OWNER and\r\n"
                                                 "HEFTE.SERIENTITEL = :TITEL and\r\n"
                                                 "HEFTE.SERIENERSCHDATUM = :VON and\r\n"
                                                 "HEFTE.VERLAG = :VERLAG and\r\n"
                                                 "HEFTE.SERIENUNTERTITEL = :SERIENUNTERTITEL"),
                                  DatabaseVuzure);
    QryBatchMoveHefte->setDataSource(DSSerien);
    DSBatchMoveHefte = makeSource(this, QStringLiteral("DSBatchMoveHefte"), QryBatchMoveHefte);
    QryBatchMoveGeschichten = makeQuery(this, QStringLiteral("QryBatchMoveGeschichten"),
                                        QStringLiteral("SELECT * from GESCHICHTEN\r\n"
                                                       "where\r\n"
                                                       "GESCHICHTEN.OWNER = :OWNER and\r\n"
                                                       "GESCHICHTEN.SERIENTITEL = :SERIENTITEL and\r\n"
                                                       "GESCHICHTEN.SERIENERSCHDATUM = :SERIENERSCHDATUM and\r\n"
                                                       "GESCHICHTEN.VERLAG = :VERLAG and\r\n"
                                                       "GESCHICHTEN.SERIENUNTERTITEL = :SERIENUNTERTITEL and\r\n"
                                                       "GESCHICHTEN.HEFTNUMMER = :HEFTNR"),
                                        DatabaseVuzure);
    QryBatchMoveGeschichten->setDataSource(DSBatchMoveHefte);
    // The issue of the current story by its key, with its picture. A table
    // rather than a query of the picture, so that the picture is read by key
    // when a control shows it and moving through the stories reads none.
    QRYSuchBildInHefte = makeTable(QStringLiteral("QRYSuchBildInHefte"), QStringLiteral("HEFTE"),
                                   QStringLiteral("HEFTE_SERIE_ED_V_UT_NR_AUSG"));
    QRYSuchBildInHefte->setMasterSource(DSGeschichten);
    QRYSuchBildInHefte->setMasterFields(
        QStringLiteral("OWNER;SERIENTITEL;SERIENERSCHDATUM;VERLAG;SERIENUNTERTITEL;HEFTNUMMER;AUSGABE"));
    DSSuchBildInHefte = makeSource(this, QStringLiteral("DSSuchBildInHefte"), QRYSuchBildInHefte);

    SkarbSQLConnection = new data::SqlConnection(this);
    SkarbSQLConnection->setObjectName(QStringLiteral("SkarbSQLConnection"));
    SkarbSQLConnection->setComponentName(QStringLiteral("SkarbSQLConnection"));
    SkarbSQLConnection->setConnectionName(kAlias);
    SkarbSQLConnection->setParams({
        {QStringLiteral("DriverName"), QStringLiteral("Interbase")},
        {QStringLiteral("BlobSize"), QStringLiteral("-1")},
        {QStringLiteral("CommitRetain"), QStringLiteral("False")},
        {QStringLiteral("LocaleCode"), QStringLiteral("1031")},
        {QStringLiteral("ServerCharSet"), QStringLiteral("WIN1252")},
        {QStringLiteral("SQLDialect"), QStringLiteral("1")},
        {QStringLiteral("Interbase TransIsolation"), QStringLiteral("ReadCommited")},
        {QStringLiteral("WaitOnLocks"), QStringLiteral("True")},
        {QStringLiteral("RoleName"), QStringLiteral("RoleName")},
        {QStringLiteral("ErrorResourceFile"), QString()},
        {QStringLiteral("User_Name"), QStringLiteral("sysdba")},
        {QStringLiteral("Password"), DefaultSysdbaPassword()},
    });

    TblLookup = makeCachedDataSet(this, QStringLiteral("TblLookup"), QStringLiteral("select * from skarblookup order by lookupvalue"),
                                  SkarbSQLConnection);
    SDS_SearchIncTitel = makeCachedDataSet(this, QStringLiteral("SDS_SearchIncTitel"),
                                           QStringLiteral("select TITEL from serien\r\ngroup by titel\r\norder by TITEL collate pxw_intl850"),
                                           SkarbSQLConnection);
    SDS_KHZ_Search = makeCachedDataSet(this, QStringLiteral("SDS_KHZ_Search"),
                                       QStringLiteral("select TITEL from serien \r\norder by TITEL collate pxw_intl850"),
                                       SkarbSQLConnection);
    SDS_KHZ_Search->setPacketRecords(100);
    SDSLookupBeilage = makeCachedDataSet(this, QStringLiteral("SDSLookupBeilage"),
                                         QStringLiteral("select Bezeichnung,vorhanden from zubehoer where comicbeilage=1 order by owner,bezeichnung"),
                                         SkarbSQLConnection);

    DSLookup = makeSource(this, QStringLiteral("DSLookup"), TblLookup);
    DSBDECDS_SearchIncTitel = makeSource(this, QStringLiteral("DSBDECDS_SearchIncTitel"), SDS_SearchIncTitel);
    DSBDECDS_KH_Search = makeSource(this, QStringLiteral("DSBDECDS_KH_Search"), SDS_KHZ_Search);
    DSLookupBeilage = makeSource(this, QStringLiteral("DSLookupBeilage"), SDSLookupBeilage);

    MultiCurrency = new TMultiCurrency(this);
    MultiCurrency->setObjectName(QStringLiteral("MultiCurrency"));
    MultiCurrency->SetDataSet(TblHefte);
    MultiCurrency->SetEuroSign(QStringLiteral("€"));
    MultiCurrency->SetShowAsMulti(false);
}

QList<data::DataSet *> TDMSkarb::startDataSets() const
{
    return {TblLookup,    TblSerien, TblHefte,  TblGeschichten,     QRYSuchBildInHefte,
            TblKuenstler, TblHelden, TblZubehoer, SDS_SearchIncTitel, SDSLookupBeilage};
}

// ---------------------------------------------------------------- start

bool TDMSkarb::DMSkarbCreate()
{
    m_keyWatch.setOn(false);
    try {
        SoundOn = ReadSoundOn();
        m_copyFlag = false;
        m_keyWatch.clear();
        const ScreenFacts screen = m_screenFacts ? m_screenFacts() : PrimaryScreenFacts();
        if (!IsScreenSufficient(screen.size, screen.colourDepth))
            throw AppError(screenMessage());
        CurrentStartupSplash().ShowSplash();
        ConnectDatabase();
        UpdateDatabase();
        data::Field &lookupId = TblLookup->fieldByName(QStringLiteral("LOOKUPID"));
        lookupId.setMinValue(1);
        lookupId.setMaxValue(9);
        MultiCurrency->SetShowAsMulti(true);
        OpenAllDataSets();
        QryBatchMoveHefte->prepare();
        QryBatchMoveGeschichten->prepare();
        return true;
    } catch (...) {
        if (ui::Application *application = ui::Application::instance())
            application->setShowMainForm(false);
        ui::reportException();
        if (ui::ApplicationObject *application = ui::ApplicationObject::current())
            application->terminate();
        return false;
    }
}

void TDMSkarb::UpdateDatabase()
{
    WaitEndIndicator wait;
    sys::RegistryStore registry;
    SchemaUpgrade upgrade(SkarbSQLConnection->attachment(), SkarbSQLConnection->connectParams(), wait, registry);
    upgrade.UpdateDatabase();
}

void TDMSkarb::ConnectDatabase()
{
    const IniUse ini;
    if (!ini.isOpen())
        return;
    QString path;
    ReadDatabasePath(path);
    ReadSysdbaPassword(AdminPassword);
    QString effective;
    if (!path.isEmpty()) {
        ClearReadOnlyAttr(path);
        effective = OfferFdbRename(path);
        if (effective.compare(path, Qt::CaseInsensitive) != 0) {
            WriteDatabasePath(effective);
            path = effective;
        }
        SetupBdeAlias(kAlias, path, QStringLiteral("SYSDBA"), true);
    } else {
        // Older installations keep the path only in the alias.
        const QString aliasPath = GetAliasServerName(kAlias);
        ClearReadOnlyAttr(aliasPath);
        effective = OfferFdbRename(aliasPath);
        if (effective.compare(aliasPath, Qt::CaseInsensitive) != 0) {
            WriteDatabasePath(effective);
            SetupBdeAlias(kAlias, effective, QStringLiteral("SYSDBA"), true);
        }
    }
    if (effective.trimmed().isEmpty())
        throw AppError(missingPathMessage(ProgIniFile()->fileName()));
    // Both connections log in with the settings file's password, whichever
    // way the path was found.
    SetBdeDatabasePassword(*DatabaseVuzure, AdminPassword);
    pointDatabaseAtAlias();
    EnsureDatabaseServer(effective);
    SetSQLConnectionParams(*SkarbSQLConnection, effective, QStringLiteral("SYSDBA"), AdminPassword);
}

void TDMSkarb::pointDatabaseAtAlias()
{
    const QString path = GetAliasServerName(kAlias);
    if (path == DatabaseVuzure->connectParams().database)
        return;
    fb::ConnectParams params = DatabaseVuzure->connectParams();
    params.database = path;
    DatabaseVuzure->setConnectParams(params);
}

void TDMSkarb::OpenAllDataSets()
{
    pointDatabaseAtAlias();
    for (data::DataSet *dataSet : startDataSets()) {
        dataSet->open();
        CurrentStartupSplash().StepSplash();
    }
}

bool TDMSkarb::CloseAllDataSets()
{
    try {
        DatabaseVuzure->close();
        SkarbSQLConnection->close();
        SDS_SearchIncTitel->setActive(false);
        SDSLookupBeilage->close();
        SDS_KHZ_Search->close();
        TblLookup->close();
        return true;
    } catch (...) {
        ui::reportException();
        return false;
    }
}

void TDMSkarb::RefreshAllDataSets()
{
    for (data::DataSet *dataSet : {static_cast<data::DataSet *>(TblSerien), static_cast<data::DataSet *>(TblHefte),
                                   static_cast<data::DataSet *>(TblGeschichten), static_cast<data::DataSet *>(TblKuenstler),
                                   static_cast<data::DataSet *>(TblHelden), static_cast<data::DataSet *>(TblZubehoer),
                                   static_cast<data::DataSet *>(SDSLookupBeilage),
                                   static_cast<data::DataSet *>(SDS_SearchIncTitel)})
        dataSet->refresh();
    if (SDS_KHZ_Search->isActive())
        SDS_KHZ_Search->refresh();
}

// ---------------------------------------------------------------- end

void TDMSkarb::DMSkarbDestroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    ShowWaitEnd(true, QString(), true);
    try {
        CloseAllDataSets();
        for (data::Query *query : {QryBatchMoveHefte, QryBatchMoveGeschichten}) {
            if (query->isActive())
                query->close();
            if (query->isPrepared())
                query->unprepare();
        }
        m_keyWatch.clear();
    } catch (...) {
        ui::reportException();
    }
}
