#include "views/tree/TreeSelects.h"

namespace treeview {

namespace {

const QString kSeriesWhere = QStringLiteral(
    " where OWNER=:OWNER and TITEL=:TITEL and VON=:VON and VERLAG=:VERLAG and SERIENUNTERTITEL=:SERIENUNTERTITEL");
// The issues of the series the parameters name (the series' field names).
const QString kIssuesOfSeries = QStringLiteral(
    " where OWNER=:OWNER and SERIENTITEL=:TITEL and SERIENERSCHDATUM=:VON and VERLAG=:VERLAG"
    " and SERIENUNTERTITEL=:SERIENUNTERTITEL");
const QString kIssueOrder = QStringLiteral(
    " order by OWNER, SERIENTITEL collate pxw_intl850, SERIENERSCHDATUM, VERLAG, SERIENUNTERTITEL, HEFTNR, AUSGABE");

} // namespace

QString seriesKeyFields()
{
    return QStringLiteral("OWNER;TITEL;VON;VERLAG;SERIENUNTERTITEL");
}

QString issueKeyFields()
{
    return QStringLiteral("OWNER;SERIENTITEL;SERIENERSCHDATUM;VERLAG;SERIENUNTERTITEL;HEFTNR;AUSGABE");
}

QString storyKeyFields()
{
    return QStringLiteral("OWNER;SERIENTITEL;SERIENERSCHDATUM;VERLAG;SERIENUNTERTITEL;HEFTNUMMER;AUSGABE;GESCHICHTENNR");
}

QString seriesExclusions()
{
    return QStringLiteral("bild;besonderheiten;Querverweise;beschreibungen");
}

QString issueExclusions()
{
    return QStringLiteral("bild;besonderheiten");
}

QString seriesSelect()
{
    return QStringLiteral("select * from SERIEN order by OWNER, TITEL collate pxw_intl850, VON, VERLAG, SERIENUNTERTITEL");
}

QString issuesSelect()
{
    return QStringLiteral("select * from Hefte") + kIssuesOfSeries + kIssueOrder;
}

QString storiesSelect()
{
    return QStringLiteral(
        "select * from Geschichten where OWNER=:OWNER and SERIENTITEL=:SERIENTITEL and "
        "SERIENERSCHDATUM=:SERIENERSCHDATUM and VERLAG=:VERLAG and SERIENUNTERTITEL=:SERIENUNTERTITEL and "
        "HEFTNUMMER=:HEFTNR and AUSGABE=:AUSGABE order by OWNER, SERIENTITEL collate pxw_intl850, "
        "SERIENERSCHDATUM, VERLAG, SERIENUNTERTITEL, HEFTNUMMER, AUSGABE, GESCHICHTENNR");
}

QString seriesPictureSelect()
{
    return QStringLiteral("select BILD from SERIEN") + kSeriesWhere;
}

QString issuePictureSelect()
{
    return QStringLiteral(
        "select BILD from Hefte where OWNER=:OWNER and SERIENTITEL=:SERIENTITEL and "
        "SERIENERSCHDATUM=:SERIENERSCHDATUM and VERLAG=:VERLAG and SERIENUNTERTITEL=:SERIENUNTERTITEL and "
        "HEFTNR=:HEFTNR and AUSGABE=:AUSGABE");
}

QString printOneSeriesSelect()
{
    return QStringLiteral("select * from Serien") + kSeriesWhere;
}

QString printAllSeriesSelect()
{
    return seriesSelect();
}

QString printOneIssueSelect()
{
    return QStringLiteral(
        "select * from Hefte where OWNER=:OWNER and SERIENTITEL=:SERIENTITEL and "
        "SERIENERSCHDATUM=:SERIENERSCHDATUM and VERLAG=:VERLAG and SERIENUNTERTITEL=:SERIENUNTERTITEL and "
        "HEFTNR=:HEFTNUMMER and AUSGABE=:AUSGABE");
}

QString printAllIssuesSelect()
{
    return issuesSelect();
}

QString gallerySelect()
{
    return QStringLiteral("Select ERSCHEINUNGSDATUM,NRBEZ,BILD from hefte") + kIssuesOfSeries + kIssueOrder;
}

} // namespace treeview
