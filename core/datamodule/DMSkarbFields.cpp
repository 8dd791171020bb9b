// The persistent fields of the six tables and the pick-list dataset: one
// field per column, with the rules the forms and the saves rely on.

#include "core/datamodule/DMSkarb.h"

#include "core/currency/MultiCurrency.h"

#include <initializer_list>

using data::FieldType;

namespace {

struct Column
{
    const char *name;
    FieldType type;
    int size = 0;
};

constexpr FieldType Str = FieldType::String;
constexpr FieldType Fix = FieldType::FixedChar;
constexpr FieldType Small = FieldType::SmallInt;
constexpr FieldType Int = FieldType::Integer;
constexpr FieldType Flt = FieldType::Float;
constexpr FieldType Date = FieldType::DateTime;
constexpr FieldType Blob = FieldType::Blob;
constexpr FieldType Memo = FieldType::Memo;

const std::initializer_list<Column> kSerien = {
    {"OWNER", Fix, 4}, {"TITEL", Str, 60}, {"GENRE", Str, 30}, {"VERLAG", Str, 40},
    {"ANZAHLHEFTE", Int}, {"VON", Date}, {"BIS", Date}, {"GESAMTEINKAUFSPREIS", Flt},
    {"GESAMTSCHAETZWERT", Flt}, {"EXPORT", Small}, {"SATZVERSION", Int}, {"BESONDERHEITEN", Blob},
    {"BESCHREIBUNG", Blob}, {"BILD", Blob}, {"SERIENUNTERTITEL", Str, 50}, {"ANZVARIANTCOVER", Int},
    {"QUERVERWEISE", Blob}, {"KOMPLETT", Int}, {"VONCOLOR", Int}, {"BISCOLOR", Int}, {"SAMMELSERIE", Int},
};

// The issues keep the order of the issue page's field list.
const std::initializer_list<Column> kHefte = {
    {"NRBEZ", Str, 12}, {"SERIENTITEL", Str, 60}, {"HEFTTITEL", Str, 60}, {"ERSCHEINUNGSDATUM", Date},
    {"OWNER", Fix, 4}, {"VERLAG", Str, 40}, {"HEFTNR", Small}, {"ANZAHLGESCHICHTEN", Small},
    {"ERSCHEINUNGSJAHR", Int}, {"FORMAT", Str, 30}, {"ZUSTAND", Str, 30}, {"EINKAUFSPREIS", Flt},
    {"KATALOGWERT", Flt}, {"SCHAETZWERT", Flt}, {"AUFLAGE", Small}, {"BILDNAME", Str, 60}, {"BILD", Blob},
    {"EXPORT", Small}, {"SATZVERSION", Int}, {"BEILAGE", Str, 30}, {"ANZAHLSEITEN", Small}, {"COLOR", Small},
    {"AUSGABE", Str, 20}, {"COVERPREIS", Flt}, {"BESONDERHEITEN", Blob}, {"SERIENUNTERTITEL", Str, 50},
    {"SERIENERSCHDATUM", Date}, {"BEILAGEVORHANDEN", Int}, {"HEFTVORHANDEN", Int}, {"HEFTGELESEN", Int},
    {"ISBN", Str, 20}, {"ERSCHDATUMCOLOR", Int}, {"KPIMPORT", Int}, {"SAMMELSERIE", Int},
};

const std::initializer_list<Column> kGeschichten = {
    {"OWNER", Str, 4}, {"SERIENTITEL", Str, 60}, {"VERLAG", Str, 40}, {"GESCHICHTENTITEL", Str, 60},
    {"HEFTNUMMER", Small}, {"ORIGINALTITEL", Str, 60}, {"GESCHICHTENNR", Small}, {"ANZAHLGESCHICHTEN", Small},
    {"ORIGINALSERIENTITEL", Str, 60}, {"BEMERKUNG", Memo}, {"EXPORT", Small}, {"SATZVERSION", Int},
    {"ORIGINALNUMMER", Int}, {"SPRACHE", Str, 30}, {"SEITENANZAHL", Small}, {"SERIENUNTERTITEL", Str, 50},
    {"SERIENERSCHDATUM", Date}, {"AUSGABE", Str, 20}, {"ORGGESCHNR", Small}, {"ORGGESCHGESAMT", Small},
    {"HEFTNRBEZ", Str, 12}, {"TEXTER", Str, 30}, {"ZEICHNER", Str, 30}, {"TUSCHER", Str, 30},
    {"COLORIST", Str, 30}, {"UEBERSETZER", Str, 30}, {"ORIGVERLAG", Str, 40}, {"ORIGSERIENUNTERTITEL", Str, 40},
    {"ORIGSEITENANZAHL", Small}, {"TEILNR", Small}, {"TEILGESAMT", Small}, {"NRFORTSETZUNG", Str, 12},
};

const std::initializer_list<Column> kKuenstler = {
    {"OWNER", Str, 4}, {"VORNAME", Str, 30}, {"NACHNAME", Str, 30}, {"KUENSTLERNAME", Str, 30},
    {"GEBURTORT", Str, 30}, {"GEBURTSDATUM", Str, 10}, {"TODESDATUM", Str, 10}, {"NATIONALITAET", Str, 30},
    {"BILDNAME", Str, 60}, {"BILD", Blob}, {"EXPORT", Small}, {"SATZVERSION", Int}, {"WERDEGANG", Blob},
    {"BIBLIOGRAPHIE", Blob}, {"TEXTER", Int}, {"ZEICHNER", Int}, {"TUSCHER", Int}, {"COLORIST", Int},
    {"UEBERSETZER", Int}, {"NVKNCOMBI", Str, 60},
};

const std::initializer_list<Column> kHelden = {
    {"NAME", Str, 30}, {"BEMERKUNGEN", Blob}, {"BILD", Blob}, {"EXPORT", Small},
    {"SATZVERSION", Int}, {"OWNER", Str, 4}, {"QUERVERWEIS", Blob},
};

const std::initializer_list<Column> kZubehoer = {
    {"OWNER", Fix, 4}, {"SATZVERSION", Int}, {"EXPORT", Small}, {"KATEGORIE", Str, 30},
    {"COMICBEILAGE", Int}, {"BEZEICHNUNG", Str, 30}, {"LIMITNR", Int}, {"LIMITGESAMT", Int},
    {"HERSTELLER", Str, 60}, {"ARTIKELNR", Str, 20}, {"ERSCHDATUM", Date}, {"LADENPREIS", Flt},
    {"EINKAUFSPREIS", Flt}, {"KATALOGWERT", Flt}, {"SCHAETZWERT", Flt}, {"ZUSTAND", Int},
    {"SERIENTITEL", Str, 60}, {"KUENSTLER", Str, 60}, {"VORHANDEN", Int}, {"BESONDERHEITEN", Blob},
    {"BILD", Blob},
};

// The picture of an issue with the key that reads it.
const std::initializer_list<Column> kIssuePicture = {
    {"OWNER", Fix, 4}, {"SERIENTITEL", Str, 60}, {"SERIENERSCHDATUM", Date}, {"VERLAG", Str, 40},
    {"SERIENUNTERTITEL", Str, 50}, {"HEFTNR", Small}, {"AUSGABE", Str, 20}, {"BILD", Blob},
};

std::unique_ptr<data::Field> makeField(const Column &column)
{
    const QString name = QString::fromLatin1(column.name);
    if (name == QLatin1String("COVERPREIS"))
        return std::make_unique<TMCurrencyField>(name);
    switch (column.type) {
    case FieldType::String: return std::make_unique<data::StringField>(name, column.size);
    case FieldType::FixedChar: return std::make_unique<data::StringField>(name, column.size, true);
    default: return data::Field::create(name, column.type, column.size);
    }
}

void addFields(data::DataSet &dataSet, std::initializer_list<Column> columns)
{
    for (const Column &column : columns)
        dataSet.addField(makeField(column));
}

void setRequired(data::DataSet &dataSet, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        dataSet.fieldByName(QString::fromLatin1(name)).setRequired(true);
}

void setCurrency(data::DataSet &dataSet, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        static_cast<data::FloatField &>(dataSet.fieldByName(QString::fromLatin1(name))).setCurrency(true);
}

void setRange(data::DataSet &dataSet, const char *name, double minValue, double maxValue)
{
    data::Field &field = dataSet.fieldByName(QString::fromLatin1(name));
    field.setMinValue(minValue);
    field.setMaxValue(maxValue);
}

} // namespace

void TDMSkarb::createFields()
{
    addFields(*TblSerien, kSerien);
    setRequired(*TblSerien, {"OWNER", "TITEL", "GENRE", "VERLAG", "VON", "SERIENUNTERTITEL"});
    setCurrency(*TblSerien, {"GESAMTSCHAETZWERT"});

    addFields(*TblHefte, kHefte);
    setRequired(*TblHefte, {"OWNER", "SERIENTITEL", "VERLAG", "HEFTNR", "ERSCHEINUNGSDATUM", "KATALOGWERT", "ZUSTAND",
                            "SERIENUNTERTITEL", "SERIENERSCHDATUM"});
    setRange(*TblHefte, "ANZAHLGESCHICHTEN", 1, 99);
    setRange(*TblHefte, "BEILAGEVORHANDEN", 0, 1);
    setCurrency(*TblHefte, {"EINKAUFSPREIS", "KATALOGWERT", "SCHAETZWERT"});
    TblHefte->fieldByName(QStringLiteral("NRBEZ")).setDisplayLabel(QStringLiteral("NR"));
    TblHefte->fieldByName(QStringLiteral("SERIENTITEL")).setDisplayLabel(QStringLiteral("TITEL"));
    TblHefte->fieldByName(QStringLiteral("ERSCHEINUNGSDATUM")).setDisplayLabel(QStringLiteral("DATUM"));

    addFields(*TblGeschichten, kGeschichten);
    setRequired(*TblGeschichten, {"OWNER", "SERIENTITEL", "GESCHICHTENTITEL", "HEFTNUMMER", "GESCHICHTENNR",
                                  "SERIENUNTERTITEL", "SERIENERSCHDATUM", "AUSGABE"});
    setRange(*TblGeschichten, "GESCHICHTENNR", 1, 99);
    TblGeschichten->fieldByName(QStringLiteral("NRFORTSETZUNG")).setAlignment(data::Alignment::Right);

    addFields(*TblKuenstler, kKuenstler);
    setRequired(*TblKuenstler, {"OWNER", "VORNAME", "NACHNAME", "KUENSTLERNAME"});

    addFields(*TblHelden, kHelden);
    setRequired(*TblHelden, {"NAME"});

    addFields(*TblZubehoer, kZubehoer);
    setRequired(*TblZubehoer, {"OWNER", "KATEGORIE", "BEZEICHNUNG"});
    setRange(*TblZubehoer, "LIMITNR", 0, 99999);
    setRange(*TblZubehoer, "LIMITGESAMT", 0, 99999);
    setCurrency(*TblZubehoer, {"LADENPREIS", "EINKAUFSPREIS", "KATALOGWERT", "SCHAETZWERT"});

    addFields(*QRYSuchBildInHefte, kIssuePicture);

    TblLookup->addField<data::IntegerField>(QStringLiteral("LOOKUPID"), FieldType::SmallInt);
    TblLookup->addField<data::StringField>(QStringLiteral("LOOKUPVALUE"), 60);
}
