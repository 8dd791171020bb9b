#pragma once

#include "core/datamodule/GridTexts.h"
#include "core/datamodule/KeyChangeWatch.h"
#include "core/datamodule/ScreenFacts.h"

#include "platform/data/CachedDataSet.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/Table.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

class TMultiCurrency;

// The owner code every own record gets: "0001" until the main window reads
// it from the settings file.
extern QString CurrentOwner;
// The administrator password of every connection of the data module; the
// connection set-up takes it from the settings file.
extern QString AdminPassword;

// Forgets the cached row count, so that the next count asks the server.
void ClearRowCountCache();

// How a batch move writes its rows.
enum class BatchMode {
    Append, // into the existing table
    Copy,   // the table is created (replaced) with the source's fields first
};

// The program's one data module: every connection and dataset through which
// the main window, the views and the reports reach the collection database,
// the record rules of the six data tables and the data services around them.
//
// Two connections reach the same database: the table connection
// DatabaseVuzure with the six editable tables and four queries, and the SQL
// connection SkarbSQLConnection with the pick lists and title searches, on
// which the schema upgrade and the bulk update run.
class TDMSkarb : public QObject
{
public:
    explicit TDMSkarb(QObject *parent = nullptr);
    ~TDMSkarb() override;
    TDMSkarb(const TDMSkarb &) = delete;
    TDMSkarb &operator=(const TDMSkarb &) = delete;

    // ---- Start and end
    // The start: screen test, splash, connection, schema upgrade, datasets.
    // A failure is shown, the main window is not to be shown and the program
    // ends; then false.
    bool DMSkarbCreate();
    // The end: wait window, connections and datasets closed. Runs once (the
    // destructor runs it when nobody did).
    void DMSkarbDestroy();
    void ConnectDatabase();
    void OpenAllDataSets();
    bool CloseAllDataSets();
    void RefreshAllDataSets();

    // Where the screen test gets its facts (the primary screen by default).
    void setScreenFactsSource(ScreenFactsSource source) { m_screenFacts = std::move(source); }

    // ---- Record rules
    void RememberKeyValues(data::DataSet &dataSet, const QString &keyFields);
    void CheckKeyChange(data::DataSet &dataSet);
    bool HandleKeyViolation(data::DataSet &dataSet, const data::DatabaseError &error, bool detailed);
    void MergeForeignHefte(const QVariantList &seriesKey);

    bool keyWatch() const { return m_keyWatch.isOn(); }
    void setKeyWatch(bool on) { m_keyWatch.setOn(on); }
    bool copyFlag() const { return m_copyFlag; }
    void setCopyFlag(bool on) { m_copyFlag = on; }
    const KeyChangeWatch &keyChangeWatch() const { return m_keyWatch; }

    // ---- Keeping series, issues and stories together
    void SyncHefte(bool fromStory);
    void SyncSerien(bool fromStory);
    void SyncGeschichten(bool fromSeries);

    // ---- Issue numbers
    void GetNextHeftNr(const QString &owner, const QString &seriesTitle, const QVariant &seriesDate,
                       const QString &publisher, const QString &subtitle, int currentNumber, int &newNumber,
                       QString &format);
    bool HeftExists(const QString &owner, const QString &seriesTitle, const QVariant &seriesDate,
                    const QString &publisher, const QString &subtitle, int number);
    // The latest publication date of the current series' issues; invalid when there is none.
    QDateTime GetLastHeftDatum();

    // ---- Pick lists
    void SetLookupFilter(data::DataSet &dataSet, const QString &listCode);
    bool IsLookupFilterFor(const data::DataSet &dataSet, const QString &listCode) const;
    void ClearLookupFilter(data::DataSet &dataSet);

    // ---- Saved index
    void SaveTableIndex(data::Table &table);
    void RestoreTableIndex(data::Table &table);

    // ---- Row count, cached per table until a record is inserted or deleted
    int GetTableRecordCount(const QString &tableName, bool force);

    // ---- The current record in the settings file
    void SaveHistoryDataSet(const QString &iniFileName, data::Table &table);
    void LoadHistoryDataSet(const QString &iniFileName, data::Table &table);
    bool GetIndexKeyValues(data::DataSet &dataSet, QString &fields, QStringList &values, bool flag);

    // ---- Deleting and updating by key
    bool DeleteByIndexKey(data::Table &table);
    bool DeleteByQueryKey(data::Query &query);
    void SetValueForAllHefte(data::Table &table, const QString &fieldName, const QString &value,
                             const QString &fromNumber);

    // ---- Tables and rows for the change-export database
    bool CreateTableLike(data::Table &source, data::Table &destination);
    int CountBdeRecords(const QString &databaseName, const QString &tableName, const QString &whereLine);
    int BatchMoveDataSet(data::DataSet &source, data::Table &destination, BatchMode mode, int recordCount);
    QString GetExportDatabasePath() const;
    bool CreateSkarbExportDataBaseFile(const QString &path);
    bool TableExistsInDatabase(const QString &tableName, data::Database &database);
    bool ExportDataSetToExportDB(data::DataSet &dataSet, const QString &caption);

    // ---- Small look-ups
    // While editing or inserting: empties every picture and memo field.
    void ClearBlobFields(data::DataSet &dataSet);
    QString GetDataSetStateName(const data::DataSource *source) const;
    QString GetDataSourceOwner(const data::DataSource *source) const;

    // ---- Components
    data::Database *DatabaseVuzure;
    data::Table *TblSerien;
    data::Table *TblHefte;
    data::Table *TblGeschichten;
    data::Table *TblKuenstler;
    data::Table *TblHelden;
    data::Table *TblZubehoer;
    data::Query *QryCount;
    data::Query *QryBatchMoveHefte;
    data::Query *QryBatchMoveGeschichten;
    // The cover of the current story's issue; the picture is read only when it is shown.
    data::Table *QRYSuchBildInHefte;

    data::SqlConnection *SkarbSQLConnection;
    data::CachedDataSet *TblLookup;
    data::CachedDataSet *SDS_SearchIncTitel;
    data::CachedDataSet *SDS_KHZ_Search;
    data::CachedDataSet *SDSLookupBeilage;

    data::DataSource *DSSerien;
    data::DataSource *DSHefte;
    data::DataSource *DSGeschichten;
    data::DataSource *DSKuenstler;
    data::DataSource *DSHelden;
    data::DataSource *DSZubehoer;
    data::DataSource *DSLookup;
    data::DataSource *DSSuchBildInHefte;
    data::DataSource *DSBatchMoveHefte;
    data::DataSource *DSBDECDS_SearchIncTitel;
    data::DataSource *DSBDECDS_KH_Search;
    data::DataSource *DSLookupBeilage;

    TMultiCurrency *MultiCurrency;
    const TwwIntl wwIntl1;

    // The ten datasets that OpenAllDataSets opens, in its order.
    QList<data::DataSet *> startDataSets() const;

    // ---- Handlers of the tables (wired to their events)
    void TblSerienAfterInsert(data::DataSet &dataSet);
    void TblSerienBeforeEdit(data::DataSet &dataSet);
    void TblSerienBeforePost(data::DataSet &dataSet);
    void TblSerienAfterPost(data::DataSet &dataSet);
    void TblSerienAfterDelete(data::DataSet &dataSet);
    void TblSerienPostError(data::DataSet &dataSet, const data::DatabaseError &error, data::DataAction &action);

    void TblHefteAfterInsert(data::DataSet &dataSet);
    void TblHefteBeforeEdit(data::DataSet &dataSet);
    void TblHefteBeforePost(data::DataSet &dataSet);
    void TblHefteAfterPost(data::DataSet &dataSet);
    void TblHefteAfterDelete(data::DataSet &dataSet);

    void TblGeschichtenAfterInsert(data::DataSet &dataSet);
    void TblGeschichtenBeforeEdit(data::DataSet &dataSet);
    void TblGeschichtenBeforePost(data::DataSet &dataSet);
    void TblGeschichtenAfterPost(data::DataSet &dataSet);
    void TblGeschichtenAfterDelete(data::DataSet &dataSet);
    void TblGeschichtenGESCHICHTENNRChange(data::Field &field);

    void TblKuenstlerAfterInsert(data::DataSet &dataSet);
    void TblKuenstlerBeforeEdit(data::DataSet &dataSet);
    void TblKuenstlerBeforePost(data::DataSet &dataSet);
    void TblKuenstlerAfterPost(data::DataSet &dataSet);
    void TblKuenstlerAfterDelete(data::DataSet &dataSet);

    void TblHeldenAfterInsert(data::DataSet &dataSet);
    void TblHeldenBeforeEdit(data::DataSet &dataSet);
    void TblHeldenAfterPost(data::DataSet &dataSet);
    void TblHeldenAfterDelete(data::DataSet &dataSet);

    void TblZubehoerAfterInsert(data::DataSet &dataSet);
    void TblZubehoerBeforeEdit(data::DataSet &dataSet);
    void TblZubehoerBeforePost(data::DataSet &dataSet);
    void TblZubehoerAfterPost(data::DataSet &dataSet);
    void TblZubehoerAfterDelete(data::DataSet &dataSet);

    // Post error of HEFTE, GESCHICHTEN, KUENSTLER, HELDEN and ZUBEHOER.
    void TablePostError(data::DataSet &dataSet, const data::DatabaseError &error, data::DataAction &action);

private:
    void createComponents();
    void createFields();
    void wireHandlers();
    void UpdateDatabase();
    // The table connection on the alias's database with the administrator's login.
    void pointDatabaseAtAlias();
    // Deletes the existing series row with the key of the series being saved
    // and merges the issues; true when the save is to be tried again.
    bool overwriteSeries(data::DataSet &dataSet);

    KeyChangeWatch m_keyWatch;
    bool m_copyFlag = false;
    bool m_destroyed = false;
    ScreenFactsSource m_screenFacts;
    // Saved index slots.
    QString m_savedIndexName;
    QString m_savedIndexFieldNames;
};

// The data module of the program; nullptr before it is created and after it is gone.
extern TDMSkarb *DMSkarb;

// Opens the table when it can be opened; true when it is open.
bool CanOpenTable(data::Table &table);

// The fields of the table's first unique index ("A;B"), read from the server
// again for a table; empty for a dataset without one.
QString GetUniqueIndexFields(data::DataSet &dataSet);
// The same without OWNER and the separator that followed it.
QString GetUniqueIndexFieldsNoOwner(data::DataSet &dataSet);
void GetUniqueKeyValues(data::DataSet &dataSet, QString &fields, QVariantList &values);
// Moves the destination to the source's current record (by default
// case-insensitive, partial key). An error is shown; then false.
bool LocateSameRecord(data::DataSet *source, data::DataSet *destination,
                      data::LocateOptions options = {true, true});
