#include "mainwin/rules/RecordRules.h"

#include "core/datamodule/DMSkarb.h"
#include "platform/data/DataSet.h"
#include "platform/widgets/MessageService.h"

namespace rules {

namespace {

const QString kNoSupplement = QStringLiteral("Keine Beilage");

data::Field &field(const data::DataSet &dataSet, const char *name)
{
    return dataSet.fieldByName(QString::fromLatin1(name));
}

void zeroWhenEmpty(data::DataSet &dataSet, const char *name)
{
    data::Field &f = field(dataSet, name);
    if (f.isNull())
        f.setAsInteger(0);
}

void markOwn(data::DataSet &dataSet, const QString &owner, int version)
{
    field(dataSet, "OWNER").setAsString(owner);
    field(dataSet, "EXPORT").setAsInteger(1);
    field(dataSet, "SATZVERSION").setAsInteger(version);
}

} // namespace

// ---------------------------------------------------------------- stamping

void StampInsert(data::DataSet &dataSet, const QString &owner)
{
    markOwn(dataSet, owner, 1);
}

bool IsOwnRecord(const data::DataSet &dataSet, const QString &owner)
{
    QString recordOwner = field(dataSet, "OWNER").asString();
    while (recordOwner.endsWith(u' '))
        recordOwner.chop(1);
    return recordOwner == owner;
}

QString TakeOverQuestion(const QString &recordOwner, const QString &owner)
{
    return QStringLiteral("--> Fremden Datensatz bearbeiten! <--\rDatensatz von Owner ") + recordOwner
        + QStringLiteral(" auf Owner ") + owner + QStringLiteral(" verschieben?") + u'\r' + u'\r'
        + QStringLiteral("TIP: Soll der Datensatz kopiert werden, verwenden Sie die Kopierfunktion") + u'\r'
        + QStringLiteral("im Navigator.");
}

bool StampEdit(data::DataSet &dataSet, const QString &owner)
{
    if (IsOwnRecord(dataSet, owner)) {
        const data::Field &version = field(dataSet, "SATZVERSION");
        markOwn(dataSet, owner, (version.isNull() ? 0 : version.asInteger()) + 1);
        return true;
    }
    const ui::MessageButton answer = ui::MessageService::show(
        ui::MessageType::Confirmation, TakeOverQuestion(field(dataSet, "OWNER").asString(), owner),
        ui::MessageButton::Yes | ui::MessageButton::Abort);
    if (answer != ui::MessageButton::Yes) {
        dataSet.cancel();
        return false;
    }
    markOwn(dataSet, owner, 1);
    return true;
}

// ---------------------------------------------------------------- insert

void PresetNewIssue(data::DataSet &issue)
{
    field(issue, "HEFTVORHANDEN").setAsInteger(0);
    field(issue, "BEILAGEVORHANDEN").setAsInteger(0);
    field(issue, "HEFTGELESEN").setAsInteger(0);
    field(issue, "BEILAGE").setAsString(kNoSupplement);
    field(issue, "ANZAHLGESCHICHTEN").setAsInteger(1);
    field(issue, "COLOR").setAsInteger(1);
    field(issue, "EINKAUFSPREIS").setAsFloat(0);
    // The best condition of the condition list.
    field(issue, "ZUSTAND").setAsString(QStringLiteral("130"));
}

// ---------------------------------------------------------------- delete

QString DeleteWarning(Page page)
{
    switch (page) {
    case Page::Serien: return QStringLiteral("Achtung alle zugehörigen Hefte/Geschichten werden mitgelöscht?");
    case Page::Hefte: return QStringLiteral("Achtung alle zugehörigen Geschichten werden mitgelöscht?");
    default: return QString();
    }
}

// ---------------------------------------------------------------- record copy

IssueCopySource RememberIssue(const data::DataSet &issue)
{
    return {field(issue, "HEFTVORHANDEN").value(), field(issue, "HEFTGELESEN").value()};
}

QDateTime StepCopyDate(const QDateTime &date, int weeks)
{
    if (!date.isValid())
        return date;
    if (weeks >= 4 && weeks % 4 == 0)
        return date.addMonths(weeks / 4);
    return date.addDays(qint64(weeks) * 7);
}

void FixUpCopy(Page page, data::DataSet &copy, TDMSkarb &module, const IssueCopySource &source, const CopyDateStep &step)
{
    switch (page) {
    case Page::Serien:
        zeroWhenEmpty(copy, "VONCOLOR");
        zeroWhenEmpty(copy, "BISCOLOR");
        break;
    case Page::Hefte: {
        field(copy, "BEILAGE").setAsString(kNoSupplement);
        field(copy, "BEILAGEVORHANDEN").setAsInteger(0);
        field(copy, "HEFTVORHANDEN").setAsVariant(source.heftVorhanden);
        field(copy, "HEFTGELESEN").setAsVariant(source.heftGelesen);
        zeroWhenEmpty(copy, "ERSCHDATUMCOLOR");
        int number = 0;
        QString format;
        module.GetNextHeftNr(field(copy, "OWNER").asString(), field(copy, "SERIENTITEL").asString(),
                             field(copy, "SERIENERSCHDATUM").value(), field(copy, "VERLAG").asString(),
                             field(copy, "SERIENUNTERTITEL").asString(), field(copy, "HEFTNR").asInteger(), number, format);
        field(copy, "HEFTNR").setAsInteger(number);
        field(copy, "FORMAT").setAsString(format);
        if (step.on) {
            data::Field &date = field(copy, "ERSCHEINUNGSDATUM");
            if (!date.isNull())
                date.setAsDateTime(StepCopyDate(date.asDateTime(), step.weeks));
        }
        break;
    }
    case Page::Geschichten:
        field(copy, "GESCHICHTENTITEL").clear();
        break;
    default:
        break;
    }
}

} // namespace rules
