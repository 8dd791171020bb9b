#include "core/schema/InterimSchemaTexts.h"

namespace InterimSchemaTexts {

namespace {

// The deleted issue's series gets the number of issues that the count finds, minus 1.
const char kCountIssuesMinusOne[] =
    "    SELECT COUNT(*) FROM HEFTE\n"
    "    WHERE OWNER = OLD.OWNER AND SERIENTITEL = OLD.SERIENTITEL AND SERIENERSCHDATUM = OLD.SERIENERSCHDATUM\n"
    "      AND VERLAG = OLD.VERLAG AND SERIENUNTERTITEL = OLD.SERIENUNTERTITEL\n"
    "    INTO :ISSUES;\n"
    "    UPDATE SERIEN SET ANZAHLHEFTE = :ISSUES - 1\n"
    "    WHERE OWNER = OLD.OWNER AND TITEL = OLD.SERIENTITEL AND VON = OLD.SERIENERSCHDATUM\n"
    "      AND VERLAG = OLD.VERLAG AND SERIENUNTERTITEL = OLD.SERIENUNTERTITEL;\n";

} // namespace

QString beforeDeleteHefteV3()
{
    return QStringLiteral(
        "CREATE OR ALTER TRIGGER VUZURE_BEFORE_DELETE_HEFTE FOR HEFTE\n"
        "ACTIVE BEFORE DELETE POSITION 0\n"
        "AS\n"
        "DECLARE VARIABLE ISSUES INTEGER;\n"
        "BEGIN\n"
        "%1"
        "END")
        .arg(QLatin1String(kCountIssuesMinusOne));
}

QString updateSerienV4()
{
    return QStringLiteral(
        "CREATE OR ALTER TRIGGER VUZURE_UPDATE_SERIEN FOR SERIEN\n"
        "ACTIVE AFTER UPDATE POSITION 0\n"
        "AS\n"
        "BEGIN\n"
        "    IF (NEW.OWNER <> OLD.OWNER OR NEW.TITEL <> OLD.TITEL OR NEW.VERLAG <> OLD.VERLAG\n"
        "        OR NEW.VON <> OLD.VON OR NEW.SERIENUNTERTITEL <> OLD.SERIENUNTERTITEL) THEN\n"
        "        UPDATE HEFTE SET\n"
        "            OWNER = NEW.OWNER,\n"
        "            SERIENTITEL = NEW.TITEL,\n"
        "            SERIENERSCHDATUM = NEW.VON,\n"
        "            VERLAG = NEW.VERLAG,\n"
        "            SERIENUNTERTITEL = NEW.SERIENUNTERTITEL\n"
        "        WHERE OWNER = OLD.OWNER AND SERIENTITEL = OLD.TITEL AND SERIENERSCHDATUM = OLD.VON\n"
        "          AND VERLAG = OLD.VERLAG AND SERIENUNTERTITEL = OLD.SERIENUNTERTITEL;\n"
        "END");
}

// It once fired after the update, which Firebird 3 refuses for a trigger
// that assigns NEW values.
QString beforeUpdateHefteV4()
{
    return QStringLiteral(
        "CREATE OR ALTER TRIGGER VUZURE_BEFOREUPDATE_HEFTE FOR HEFTE\n"
        "ACTIVE BEFORE UPDATE POSITION 0\n"
        "AS\n"
        "BEGIN\n"
        "    NEW.SCHAETZWERT = NEW.KATALOGWERT / 100 * CAST(NEW.ZUSTAND AS DOUBLE PRECISION);\n"
        "    NEW.ERSCHEINUNGSJAHR = EXTRACT(YEAR FROM NEW.ERSCHEINUNGSDATUM);\n"
        "END");
}

// The estimated total still counts every issue, present or not.
QString afterUpdateHefteV4()
{
    const QString series = QStringLiteral(
        "WHERE OWNER = NEW.OWNER AND TITEL = NEW.SERIENTITEL AND VON = NEW.SERIENERSCHDATUM\n"
        "      AND VERLAG = NEW.VERLAG AND SERIENUNTERTITEL = NEW.SERIENUNTERTITEL");
    const QString issues = QStringLiteral(
        "WHERE OWNER = NEW.OWNER AND SERIENTITEL = NEW.SERIENTITEL AND SERIENERSCHDATUM = NEW.SERIENERSCHDATUM\n"
        "          AND VERLAG = NEW.VERLAG AND SERIENUNTERTITEL = NEW.SERIENUNTERTITEL");
    return QStringLiteral(
        "CREATE OR ALTER TRIGGER VUZURE_AFTERUPDATE_HEFTE FOR HEFTE\n"
        "ACTIVE AFTER UPDATE POSITION 0\n"
        "AS\n"
        "BEGIN\n"
        "    UPDATE SERIEN SET ANZAHLHEFTE = (SELECT COUNT(DISTINCT HEFTNR) FROM HEFTE\n"
        "        %2)\n"
        "    %1;\n"
        "    UPDATE SERIEN SET ANZVARIANTCOVER = (SELECT COUNT(HEFTNR) - COUNT(DISTINCT HEFTNR) FROM HEFTE\n"
        "        %2)\n"
        "    %1;\n"
        "    UPDATE SERIEN SET GESAMTSCHAETZWERT = (SELECT SUM(SCHAETZWERT) FROM HEFTE\n"
        "        %2),\n"
        "        EXPORT = 1\n"
        "    %1;\n"
        "\n"
        "    IF (GEN_ID(COMEFROMGESCHICHTEN, 0) = 0) THEN\n"
        "        IF (NEW.OWNER <> OLD.OWNER OR NEW.SERIENTITEL <> OLD.SERIENTITEL\n"
        "            OR NEW.SERIENERSCHDATUM <> OLD.SERIENERSCHDATUM OR NEW.VERLAG <> OLD.VERLAG\n"
        "            OR NEW.SERIENUNTERTITEL <> OLD.SERIENUNTERTITEL OR NEW.HEFTNR <> OLD.HEFTNR\n"
        "            OR NEW.AUSGABE <> OLD.AUSGABE OR NEW.ANZAHLGESCHICHTEN <> OLD.ANZAHLGESCHICHTEN) THEN\n"
        "            UPDATE GESCHICHTEN SET\n"
        "                OWNER = NEW.OWNER,\n"
        "                SERIENTITEL = NEW.SERIENTITEL,\n"
        "                SERIENERSCHDATUM = NEW.SERIENERSCHDATUM,\n"
        "                VERLAG = NEW.VERLAG,\n"
        "                SERIENUNTERTITEL = NEW.SERIENUNTERTITEL,\n"
        "                HEFTNUMMER = NEW.HEFTNR,\n"
        "                AUSGABE = NEW.AUSGABE,\n"
        "                ANZAHLGESCHICHTEN = NEW.ANZAHLGESCHICHTEN,\n"
        "                EXPORT = 1\n"
        "            WHERE OWNER = OLD.OWNER AND SERIENTITEL = OLD.SERIENTITEL\n"
        "              AND SERIENERSCHDATUM = OLD.SERIENERSCHDATUM AND VERLAG = OLD.VERLAG\n"
        "              AND SERIENUNTERTITEL = OLD.SERIENUNTERTITEL AND HEFTNUMMER = OLD.HEFTNR\n"
        "              AND AUSGABE = OLD.AUSGABE;\n"
        "END")
        .arg(series, issues);
}

// Still one short: the series' count is its remaining issues minus 1.
QString afterDeleteHefteV5()
{
    return QStringLiteral(
        "CREATE OR ALTER TRIGGER VUZURE_AFTER_DELETE_HEFTE FOR HEFTE\n"
        "ACTIVE AFTER DELETE POSITION 0\n"
        "AS\n"
        "DECLARE VARIABLE ISSUES INTEGER;\n"
        "BEGIN\n"
        "    DELETE FROM GESCHICHTEN\n"
        "    WHERE OWNER = OLD.OWNER AND SERIENTITEL = OLD.SERIENTITEL\n"
        "      AND SERIENERSCHDATUM = OLD.SERIENERSCHDATUM AND VERLAG = OLD.VERLAG\n"
        "      AND SERIENUNTERTITEL = OLD.SERIENUNTERTITEL AND HEFTNUMMER = OLD.HEFTNR\n"
        "      AND AUSGABE = OLD.AUSGABE;\n"
        "%1"
        "END")
        .arg(QLatin1String(kCountIssuesMinusOne));
}

// Without the count of present issues.
QString statisticsV8()
{
    return QStringLiteral(
        "CREATE OR ALTER PROCEDURE SKARBSTATISTIK (AOWNER CHAR(4))\n"
        "RETURNS (\n"
        "    GESAMTWERT NUMERIC(15, 2),\n"
        "    PREISEINKAUF NUMERIC(15, 2),\n"
        "    COUNTHEFTE INTEGER,\n"
        "    COUNTSERIEN INTEGER,\n"
        "    COUNTGESCHICHTEN INTEGER,\n"
        "    COUNTKUENSTLER INTEGER,\n"
        "    COUNTHELDEN INTEGER,\n"
        "    COUNTZUBEHOER INTEGER,\n"
        "    COUNTHEFTREAD INTEGER,\n"
        "    GESAMTEINKAUFSZWERTZUBEHOER NUMERIC(15, 2),\n"
        "    GESAMTSCHAETZWERTZUBEHOER NUMERIC(15, 2),\n"
        "    COUNTSERIENCOMPLETT INTEGER)\n"
        "AS\n"
        "BEGIN\n"
        "    SELECT SUM(GESAMTSCHAETZWERT), COUNT(*) FROM SERIEN WHERE OWNER = :AOWNER\n"
        "        INTO :GESAMTWERT, :COUNTSERIEN;\n"
        "    IF (GESAMTWERT IS NULL) THEN GESAMTWERT = 0;\n"
        "    SELECT SUM(EINKAUFSPREIS), COUNT(*) FROM HEFTE WHERE OWNER = :AOWNER\n"
        "        INTO :PREISEINKAUF, :COUNTHEFTE;\n"
        "    IF (PREISEINKAUF IS NULL) THEN PREISEINKAUF = 0;\n"
        "    SELECT COUNT(*) FROM GESCHICHTEN WHERE OWNER = :AOWNER INTO :COUNTGESCHICHTEN;\n"
        "    SELECT COUNT(*) FROM KUENSTLER WHERE OWNER = :AOWNER INTO :COUNTKUENSTLER;\n"
        "    SELECT COUNT(*) FROM HELDEN WHERE OWNER = :AOWNER INTO :COUNTHELDEN;\n"
        "    SELECT SUM(EINKAUFSPREIS), SUM(SCHAETZWERT), COUNT(*) FROM ZUBEHOER WHERE OWNER = :AOWNER\n"
        "        INTO :GESAMTEINKAUFSZWERTZUBEHOER, :GESAMTSCHAETZWERTZUBEHOER, :COUNTZUBEHOER;\n"
        "    IF (GESAMTEINKAUFSZWERTZUBEHOER IS NULL) THEN GESAMTEINKAUFSZWERTZUBEHOER = 0;\n"
        "    IF (GESAMTSCHAETZWERTZUBEHOER IS NULL) THEN GESAMTSCHAETZWERTZUBEHOER = 0;\n"
        "    SELECT COUNT(*) FROM HEFTE WHERE OWNER = :AOWNER AND HEFTGELESEN = 1 INTO :COUNTHEFTREAD;\n"
        "    SELECT COUNT(*) FROM SERIEN WHERE OWNER = :AOWNER AND KOMPLETT = 1 INTO :COUNTSERIENCOMPLETT;\n"
        "    SUSPEND;\n"
        "END");
}

// Does not yet watch or pass on the collection flag.
QString updateSerienV8()
{
    return QStringLiteral(
        "CREATE OR ALTER TRIGGER VUZURE_UPDATE_SERIEN FOR SERIEN\n"
        "ACTIVE AFTER UPDATE POSITION 0\n"
        "AS\n"
        "DECLARE VARIABLE SAMETITLE INTEGER;\n"
        "BEGIN\n"
        "    IF (NEW.OWNER <> OLD.OWNER OR NEW.TITEL <> OLD.TITEL OR NEW.VERLAG <> OLD.VERLAG\n"
        "        OR NEW.VON <> OLD.VON OR NEW.SERIENUNTERTITEL <> OLD.SERIENUNTERTITEL) THEN\n"
        "        UPDATE HEFTE SET\n"
        "            OWNER = NEW.OWNER,\n"
        "            SERIENTITEL = NEW.TITEL,\n"
        "            SERIENERSCHDATUM = NEW.VON,\n"
        "            VERLAG = NEW.VERLAG,\n"
        "            SERIENUNTERTITEL = NEW.SERIENUNTERTITEL,\n"
        "            EXPORT = 1\n"
        "        WHERE OWNER = OLD.OWNER AND SERIENTITEL = OLD.TITEL AND SERIENERSCHDATUM = OLD.VON\n"
        "          AND VERLAG = OLD.VERLAG AND SERIENUNTERTITEL = OLD.SERIENUNTERTITEL;\n"
        "\n"
        "    IF (NEW.TITEL <> OLD.TITEL) THEN\n"
        "    BEGIN\n"
        "        SELECT COUNT(*) FROM SERIEN WHERE TITEL = OLD.TITEL INTO :SAMETITLE;\n"
        "        IF (SAMETITLE < 2) THEN\n"
        "            UPDATE ZUBEHOER SET SERIENTITEL = NEW.TITEL WHERE SERIENTITEL = OLD.TITEL;\n"
        "    END\n"
        "END");
}

} // namespace InterimSchemaTexts
