// The record rules of the six data tables: defaults, checks before a save,
// refreshes after a save or a delete, duplicate keys, the overwriting of a
// series and the key-change watch.

#include "core/datamodule/DMSkarb.h"

#include "core/datamodule/QueryRoutines.h"
#include "core/settings/ProgIni.h"
#include "core/util/AppError.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/MessageService.h"

#include <QCoreApplication>

using data::DataSet;

namespace {

const QString kSerienKey = QStringLiteral("OWNER;TITEL;VON;VERLAG;SERIENUNTERTITEL");
const QString kHefteKey = QStringLiteral("OWNER;SERIENTITEL;SERIENERSCHDATUM;VERLAG;SERIENUNTERTITEL;HEFTNR;AUSGABE");
const QString kGeschichtenKey =
    QStringLiteral("OWNER;SERIENTITEL;SERIENERSCHDATUM;VERLAG;SERIENUNTERTITEL;HEFTNUMMER;AUSGABE;GESCHICHTENNR");
const QString kKuenstlerKey = QStringLiteral("OWNER;NACHNAME;VORNAME;KUENSTLERNAME");
const QString kHeldenKey = QStringLiteral("OWNER;NAME");
const QString kZubehoerKey = QStringLiteral("OWNER;BEZEICHNUNG;KATEGORIE");

const QString kBaseSupplement = QStringLiteral("Keine Beilage");

QString duplicateMessage()
{
    return QStringLiteral("Speichern nicht möglich: Doppelter Index.");
}

data::Field &field(DataSet &dataSet, const char *name)
{
    return dataSet.fieldByName(QString::fromLatin1(name));
}

void trimField(DataSet &dataSet, const char *name)
{
    data::Field &f = field(dataSet, name);
    if (!f.isNull())
        f.setAsString(f.asString().trimmed());
}

// The search lists are opened by the pages that need them.
void refreshIfOpen(DataSet *dataSet)
{
    if (dataSet->isActive())
        dataSet->refresh();
}

// The number a field holds as text; an empty text counts as 0.
int numberOf(const data::Field &f)
{
    return f.asString().isEmpty() ? 0 : f.asInteger();
}

} // namespace

void TDMSkarb::wireHandlers()
{
    using namespace std::placeholders;
    auto bind = [this](void (TDMSkarb::*handler)(DataSet &)) {
        return [this, handler](DataSet &dataSet) { (this->*handler)(dataSet); };
    };
    auto postError = [this](DataSet &dataSet, const data::DatabaseError &error, data::DataAction &action) {
        TablePostError(dataSet, error, action);
    };

    TblSerien->afterInsert = bind(&TDMSkarb::TblSerienAfterInsert);
    TblSerien->beforeEdit = bind(&TDMSkarb::TblSerienBeforeEdit);
    TblSerien->beforePost = bind(&TDMSkarb::TblSerienBeforePost);
    TblSerien->afterPost = bind(&TDMSkarb::TblSerienAfterPost);
    TblSerien->afterDelete = bind(&TDMSkarb::TblSerienAfterDelete);
    TblSerien->onPostError = [this](DataSet &dataSet, const data::DatabaseError &error, data::DataAction &action) {
        TblSerienPostError(dataSet, error, action);
    };

    TblHefte->afterInsert = bind(&TDMSkarb::TblHefteAfterInsert);
    TblHefte->beforeEdit = bind(&TDMSkarb::TblHefteBeforeEdit);
    TblHefte->beforePost = bind(&TDMSkarb::TblHefteBeforePost);
    TblHefte->afterPost = bind(&TDMSkarb::TblHefteAfterPost);
    TblHefte->afterDelete = bind(&TDMSkarb::TblHefteAfterDelete);
    TblHefte->onPostError = postError;

    TblGeschichten->afterInsert = bind(&TDMSkarb::TblGeschichtenAfterInsert);
    TblGeschichten->beforeEdit = bind(&TDMSkarb::TblGeschichtenBeforeEdit);
    TblGeschichten->beforePost = bind(&TDMSkarb::TblGeschichtenBeforePost);
    TblGeschichten->afterPost = bind(&TDMSkarb::TblGeschichtenAfterPost);
    TblGeschichten->afterDelete = bind(&TDMSkarb::TblGeschichtenAfterDelete);
    TblGeschichten->onPostError = postError;
    TblGeschichten->fieldByName(QStringLiteral("GESCHICHTENNR")).onChange = [this](data::Field &f) {
        TblGeschichtenGESCHICHTENNRChange(f);
    };

    TblKuenstler->afterInsert = bind(&TDMSkarb::TblKuenstlerAfterInsert);
    TblKuenstler->beforeEdit = bind(&TDMSkarb::TblKuenstlerBeforeEdit);
    TblKuenstler->beforePost = bind(&TDMSkarb::TblKuenstlerBeforePost);
    TblKuenstler->afterPost = bind(&TDMSkarb::TblKuenstlerAfterPost);
    TblKuenstler->afterDelete = bind(&TDMSkarb::TblKuenstlerAfterDelete);
    TblKuenstler->onPostError = postError;

    TblHelden->afterInsert = bind(&TDMSkarb::TblHeldenAfterInsert);
    TblHelden->beforeEdit = bind(&TDMSkarb::TblHeldenBeforeEdit);
    TblHelden->afterPost = bind(&TDMSkarb::TblHeldenAfterPost);
    TblHelden->afterDelete = bind(&TDMSkarb::TblHeldenAfterDelete);
    TblHelden->onPostError = postError;

    TblZubehoer->afterInsert = bind(&TDMSkarb::TblZubehoerAfterInsert);
    TblZubehoer->beforeEdit = bind(&TDMSkarb::TblZubehoerBeforeEdit);
    TblZubehoer->beforePost = bind(&TDMSkarb::TblZubehoerBeforePost);
    TblZubehoer->afterPost = bind(&TDMSkarb::TblZubehoerAfterPost);
    TblZubehoer->afterDelete = bind(&TDMSkarb::TblZubehoerAfterDelete);
    TblZubehoer->onPostError = postError;
}

// ---------------------------------------------------------------- key watch

void TDMSkarb::RememberKeyValues(DataSet &dataSet, const QString &keyFields)
{
    m_keyWatch.remember(dataSet, keyFields);
}

void TDMSkarb::CheckKeyChange(DataSet &dataSet)
{
    if (m_keyWatch.keyList().isEmpty() || !m_keyWatch.keyChanged(dataSet))
        return;
    AppendLogFile(KeyChangeWatch::logFilePath(), m_keyWatch.logText(dataSet));
    ui::MessageService::warning(m_keyWatch.warningText(dataSet));
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// ---------------------------------------------------------------- duplicate keys

bool TDMSkarb::HandleKeyViolation(DataSet &dataSet, const data::DatabaseError &error, bool detailed)
{
    if (!error.isKeyViolation())
        return false;
    if (!detailed) {
        ui::MessageService::warning(duplicateMessage());
        return true;
    }
    const auto *table = dynamic_cast<const data::Table *>(&dataSet);
    const QString tableName = table ? table->tableName() : dataSet.objectName();
    ui::MessageService::warning(duplicateMessage() + QStringLiteral("\r\n\r\nDer Inhalt der folgenden Felder dürfen in der Tabelle [ ")
                                + tableName + QStringLiteral(" ]") + QStringLiteral("\r\n")
                                + QStringLiteral("nicht doppelt vorhanden sein:") + QStringLiteral("\r\n")
                                + GetUniqueIndexFieldsNoOwner(dataSet));
    return true;
}

void TDMSkarb::TablePostError(DataSet &dataSet, const data::DatabaseError &error, data::DataAction &action)
{
    if (HandleKeyViolation(dataSet, error, true))
        action = data::DataAction::Abort;
}

void TDMSkarb::TblSerienPostError(DataSet &dataSet, const data::DatabaseError &error, data::DataAction &action)
{
    action = data::DataAction::Fail;
    if (!HandleKeyViolation(dataSet, error, m_copyFlag))
        return;
    action = data::DataAction::Abort;
    if (m_copyFlag) {
        // After a record copy only the message is shown; nothing is overwritten.
        m_copyFlag = false;
        return;
    }
    const QString question = QStringLiteral(
        "Datensatz schon vorhanden. mit aktuellem überschreiben?\r\rHinweis: Alle Hefte werden angepaßt.\r"
        "Doppelt vorhandene Hefte werden mit den neuen Daten\rüberschrieben. Neue Hefte werden hinzugefügt.");
    if (ui::MessageService::show(ui::MessageType::Warning, question, ui::MessageButton::Yes | ui::MessageButton::No)
        != ui::MessageButton::Yes)
        return;
    if (overwriteSeries(dataSet))
        action = data::DataAction::Retry;
}

bool TDMSkarb::overwriteSeries(DataSet &dataSet)
{
    auto &series = static_cast<data::Table &>(dataSet);
    // Deleting the series must keep its issues: they go to the series being saved.
    DatabaseVuzure->execute(QStringLiteral("alter trigger VUZURE_DELETE_SERIEN inactive"));
    bool retry = false;
    try {
        DatabaseVuzure->startTransaction();
        try {
            if (DeleteByIndexKey(series)) {
                MergeForeignHefte(series.fieldValues(QStringLiteral("TITEL;VON;VERLAG;SERIENUNTERTITEL")));
                retry = true;
            }
            DatabaseVuzure->commit();
        } catch (...) {
            retry = false;
            if (DatabaseVuzure->inTransaction())
                DatabaseVuzure->rollback();
            throw;
        }
    } catch (...) {
        ui::reportException();
    }
    DatabaseVuzure->execute(QStringLiteral("alter trigger VUZURE_DELETE_SERIEN active"));
    return retry;
}

void TDMSkarb::MergeForeignHefte(const QVariantList &seriesKey)
{
    // Only the series being overwritten: its own issues that exist under
    // another owner too give way, then the other owners' issues of the series
    // take the own owner code.
    const QString seriesCondition = QStringLiteral(
        "a.SERIENTITEL = :SERIENTITEL and a.SERIENERSCHDATUM = :SERIENERSCHDATUM and a.VERLAG = :VERLAG "
        "and a.SERIENUNTERTITEL = :SERIENUNTERTITEL");
    data::Query duplicates;
    duplicates.setConnection(DatabaseVuzure);
    duplicates.setSql(QStringLiteral(
        "select a.OWNER, a.SERIENTITEL, a.SERIENERSCHDATUM, a.VERLAG, a.SERIENUNTERTITEL, a.HEFTNR, a.AUSGABE "
        "from hefte a, hefte b where (a.serientitel = b.serientitel and   a.serienerschdatum=b.serienerschdatum and "
        "  a.verlag = b.verlag and a.serienuntertitel = b.serienuntertitel and a.heftnr = b.heftnr and "
        "a.ausgabe = b.ausgabe and a.OWNER <> b.OWNER) and a.Owner = :OWNER and ")
                        + seriesCondition
                        + QStringLiteral(" order by a.OWNER,a.SERIENTITEL,a.SERIENERSCHDATUM,a.VERLAG,a.SERIENUNTERTITEL,"
                                         "a.HEFTNR,a.AUSGABE"));
    duplicates.setParam(QStringLiteral("OWNER"), CurrentOwner);
    const QStringList names = {QStringLiteral("SERIENTITEL"), QStringLiteral("SERIENERSCHDATUM"), QStringLiteral("VERLAG"),
                               QStringLiteral("SERIENUNTERTITEL")};
    for (int i = 0; i < names.size(); ++i)
        duplicates.setParam(names[i], seriesKey.value(i));
    duplicates.open();
    duplicates.last(); // every row is read before the first one goes
    for (duplicates.first(); !duplicates.eof(); duplicates.next()) {
        try {
            DeleteByQueryKey(duplicates);
        } catch (...) {
            ui::reportException();
        }
    }
    duplicates.close();

    QVariantList params = {CurrentOwner, CurrentOwner};
    params.append(seriesKey);
    DatabaseVuzure->execute(QStringLiteral("update Hefte set OWNER = ? where OWNER <> ? and SERIENTITEL = ? and "
                                           "SERIENERSCHDATUM = ? and VERLAG = ? and SERIENUNTERTITEL = ?"),
                            params);
}

// ---------------------------------------------------------------- SERIEN

void TDMSkarb::TblSerienAfterInsert(DataSet &dataSet)
{
    ClearRowCountCache();
    field(dataSet, "SERIENUNTERTITEL").setAsString(QStringLiteral(" "));
    field(dataSet, "KOMPLETT").setAsInteger(0);
    field(dataSet, "GESAMTSCHAETZWERT").setAsFloat(0);
    field(dataSet, "ANZAHLHEFTE").setAsInteger(0);
    field(dataSet, "ANZVARIANTCOVER").setAsInteger(0);
    RememberKeyValues(dataSet, QString());
}

void TDMSkarb::TblSerienBeforeEdit(DataSet &dataSet)
{
    RememberKeyValues(dataSet, kSerienKey);
}

void TDMSkarb::TblSerienBeforePost(DataSet &dataSet)
{
    trimField(dataSet, "TITEL");
}

void TDMSkarb::TblSerienAfterPost(DataSet &dataSet)
{
    CheckKeyChange(dataSet);
    TblSerien->refresh();
    TblHefte->refresh();
    TblGeschichten->refresh();
    TblZubehoer->refresh();
    refreshIfOpen(SDS_SearchIncTitel);
}

void TDMSkarb::TblSerienAfterDelete(DataSet &)
{
    ClearRowCountCache();
    refreshIfOpen(SDS_SearchIncTitel);
}

// ---------------------------------------------------------------- HEFTE

void TDMSkarb::TblHefteAfterInsert(DataSet &dataSet)
{
    ClearRowCountCache();
    RememberKeyValues(dataSet, QString());
    field(dataSet, "AUFLAGE").setAsInteger(1);
    field(dataSet, "OWNER").setAsString(CurrentOwner);
    data::Field &edition = field(dataSet, "AUSGABE");
    if (edition.isNull())
        edition.setAsString(QStringLiteral(" Standard"));
}

void TDMSkarb::TblHefteBeforeEdit(DataSet &dataSet)
{
    RememberKeyValues(dataSet, kHefteKey);
}

void TDMSkarb::TblHefteBeforePost(DataSet &dataSet)
{
    data::Field &edition = field(dataSet, "AUFLAGE");
    if (!edition.isNull() && edition.asInteger() <= 0)
        edition.setAsInteger(1);
}

void TDMSkarb::TblHefteAfterPost(DataSet &dataSet)
{
    CheckKeyChange(dataSet);
    TblSerien->refresh();
    TblGeschichten->refresh();
}

void TDMSkarb::TblHefteAfterDelete(DataSet &)
{
    ClearRowCountCache();
    // Saving the issue that is now current unchanged runs its update triggers.
    // With no issue left there is none to save (an edit would start a new one).
    if (!TblHefte->isEmpty()) {
        TblHefte->edit();
        TblHefte->post();
    }
    TblSerien->refresh();
    TblGeschichten->refresh();
}

// ---------------------------------------------------------------- GESCHICHTEN

void TDMSkarb::TblGeschichtenAfterInsert(DataSet &dataSet)
{
    ClearRowCountCache();
    RememberKeyValues(dataSet, QString());
}

void TDMSkarb::TblGeschichtenBeforeEdit(DataSet &dataSet)
{
    RememberKeyValues(dataSet, kGeschichtenKey);
}

void TDMSkarb::TblGeschichtenBeforePost(DataSet &dataSet)
{
    SyncHefte(true);
    const QString storyNumber = field(dataSet, "HEFTNRBEZ").asString();
    if (storyNumber != TblHefte->fieldByName(QStringLiteral("NRBEZ")).asString()) {
        // The story's input stays; the user corrects the issue it belongs to.
        throw AppError(QStringLiteral("Die Geschichte kann nicht gespeichert werden:\r"
                                      "Zur Heftnummer [%1] gibt es kein passendes Heft.\r"
                                      "Bitte Heftnummer und Ausgabe prüfen.")
                           .arg(storyNumber));
    }
}

void TDMSkarb::TblGeschichtenAfterPost(DataSet &dataSet)
{
    CheckKeyChange(dataSet);
}

void TDMSkarb::TblGeschichtenAfterDelete(DataSet &)
{
    ClearRowCountCache();
}

void TDMSkarb::TblGeschichtenGESCHICHTENNRChange(data::Field &storyNumber)
{
    const QString text = storyNumber.text();
    DataSet *dataSet = storyNumber.dataSet();
    if (text.isEmpty() || !dataSet)
        return;
    const QString countText = dataSet->fieldByName(QStringLiteral("ANZAHLGESCHICHTEN")).text();
    if (countText.isEmpty())
        return;
    const int number = text.toInt();
    const int count = countText.toInt();
    if (number >= 1 && number <= count)
        return;
    storyNumber.raiseRangeError(number, 1, count);
}

// ---------------------------------------------------------------- KUENSTLER

void TDMSkarb::TblKuenstlerAfterInsert(DataSet &dataSet)
{
    ClearRowCountCache();
    for (const char *name : {"NACHNAME", "VORNAME", "KUENSTLERNAME"})
        field(dataSet, name).setAsString(QStringLiteral(" "));
    for (const char *name : {"TEXTER", "ZEICHNER", "TUSCHER", "COLORIST", "UEBERSETZER"})
        field(dataSet, name).setAsInteger(0);
    field(dataSet, "SATZVERSION").setAsInteger(1);
    RememberKeyValues(dataSet, QString());
}

void TDMSkarb::TblKuenstlerBeforeEdit(DataSet &dataSet)
{
    RememberKeyValues(dataSet, kKuenstlerKey);
}

void TDMSkarb::TblKuenstlerBeforePost(DataSet &dataSet)
{
    trimField(dataSet, "NACHNAME");
    trimField(dataSet, "VORNAME");
    trimField(dataSet, "KUENSTLERNAME");
}

void TDMSkarb::TblKuenstlerAfterPost(DataSet &dataSet)
{
    CheckKeyChange(dataSet);
    TblGeschichten->refresh();
    TblZubehoer->refresh();
    refreshIfOpen(SDS_KHZ_Search);
}

void TDMSkarb::TblKuenstlerAfterDelete(DataSet &)
{
    ClearRowCountCache();
    refreshIfOpen(SDS_KHZ_Search);
}

// ---------------------------------------------------------------- HELDEN

void TDMSkarb::TblHeldenAfterInsert(DataSet &dataSet)
{
    ClearRowCountCache();
    RememberKeyValues(dataSet, QString());
}

void TDMSkarb::TblHeldenBeforeEdit(DataSet &dataSet)
{
    RememberKeyValues(dataSet, kHeldenKey);
}

void TDMSkarb::TblHeldenAfterPost(DataSet &dataSet)
{
    CheckKeyChange(dataSet);
    refreshIfOpen(SDS_KHZ_Search);
}

void TDMSkarb::TblHeldenAfterDelete(DataSet &)
{
    ClearRowCountCache();
    refreshIfOpen(SDS_KHZ_Search);
}

// ---------------------------------------------------------------- ZUBEHOER

void TDMSkarb::TblZubehoerAfterInsert(DataSet &dataSet)
{
    ClearRowCountCache();
    field(dataSet, "KATEGORIE").setAsString(QStringLiteral("Keine Kategorie"));
    field(dataSet, "COMICBEILAGE").setAsInteger(0);
    field(dataSet, "VORHANDEN").setAsInteger(0);
    RememberKeyValues(dataSet, QString());
}

void TDMSkarb::TblZubehoerBeforeEdit(DataSet &dataSet)
{
    if (field(dataSet, "BEZEICHNUNG").asString() == kBaseSupplement)
        throw AppError(QStringLiteral("Basiswert \"Keine Beilage\" darf nicht bearbeitet werden."));
    RememberKeyValues(dataSet, kZubehoerKey);
}

void TDMSkarb::TblZubehoerBeforePost(DataSet &dataSet)
{
    const data::Field &limitNr = field(dataSet, "LIMITNR");
    const data::Field &limitTotal = field(dataSet, "LIMITGESAMT");
    if (limitNr.asString().isEmpty() && limitTotal.asString().isEmpty())
        return;
    if (numberOf(limitNr) == 0 && numberOf(limitTotal) >= 0)
        throw AppError(QStringLiteral("LIMITNR ") + limitNr.asString() + QStringLiteral(" und LIMITGESAMT ")
                       + limitTotal.asString() + QStringLiteral(" ist sinnlos."));
    if (numberOf(limitTotal) < numberOf(limitNr))
        throw AppError(QStringLiteral("LIMITGESAMT darf nicht kleiner als LIMITNR sein."));
}

void TDMSkarb::TblZubehoerAfterPost(DataSet &dataSet)
{
    CheckKeyChange(dataSet);
    if (field(dataSet, "COMICBEILAGE").asInteger() == 1)
        refreshIfOpen(SDSLookupBeilage);
    TblHefte->refresh();
    refreshIfOpen(SDS_KHZ_Search);
}

void TDMSkarb::TblZubehoerAfterDelete(DataSet &)
{
    ClearRowCountCache();
    refreshIfOpen(SDS_KHZ_Search);
    refreshIfOpen(SDSLookupBeilage);
}
