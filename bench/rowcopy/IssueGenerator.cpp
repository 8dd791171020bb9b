#include "IssueGenerator.h"

#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

namespace bench {

namespace {

struct ColumnSpec {
    const char *name;
    const char *type;
};

// The columns of HEFTE in their stored order (BOOL_TYPE columns as INTEGER).
const ColumnSpec kIssueColumns[] = {
    {"OWNER", "CHAR(4) NOT NULL"}, {"SERIENTITEL", "VARCHAR(60) NOT NULL"}, {"VERLAG", "VARCHAR(40) NOT NULL"},
    {"HEFTNR", "SMALLINT NOT NULL"}, {"ERSCHEINUNGSDATUM", "TIMESTAMP NOT NULL"}, {"ERSCHEINUNGSJAHR", "INTEGER"},
    {"EINKAUFSPREIS", "FLOAT"}, {"KATALOGWERT", "FLOAT NOT NULL"}, {"SCHAETZWERT", "FLOAT"}, {"AUFLAGE", "SMALLINT"},
    {"BILDNAME", "VARCHAR(60)"}, {"BILD", "BLOB SUB_TYPE 0 SEGMENT SIZE 80"}, {"EXPORT", "SMALLINT"},
    {"SATZVERSION", "INTEGER"}, {"ANZAHLSEITEN", "SMALLINT"}, {"ANZAHLGESCHICHTEN", "SMALLINT"}, {"COLOR", "SMALLINT"},
    {"ZUSTAND", "VARCHAR(30) NOT NULL"}, {"FORMAT", "VARCHAR(30)"}, {"BEILAGE", "VARCHAR(30)"}, {"NRBEZ", "VARCHAR(12)"},
    {"COVERPREIS", "DOUBLE PRECISION"}, {"BESONDERHEITEN", "BLOB SUB_TYPE 0 SEGMENT SIZE 80"}, {"TEST", "INTEGER"},
    {"SERIENUNTERTITEL", "VARCHAR(50) NOT NULL"}, {"SERIENERSCHDATUM", "TIMESTAMP NOT NULL"}, {"AUSGABE", "VARCHAR(20)"},
    {"BEILAGEVORHANDEN", "INTEGER"}, {"HEFTVORHANDEN", "INTEGER"}, {"HEFTTITEL", "VARCHAR(60)"},
    {"HEFTGELESEN", "INTEGER"}, {"ISBN", "VARCHAR(20)"}, {"ERSCHDATUMCOLOR", "INTEGER"}, {"KPIMPORT", "INTEGER"},
    {"SAMMELSERIE", "INTEGER"},
};

constexpr int kIssuesPerSeries = 50;

QVariant valueFor(const QString &column, int i)
{
    const int series = i / kIssuesPerSeries;
    const int nr = i % kIssuesPerSeries + 1;
    const QDateTime seriesStart(QDate(1950, 1, 1).addDays(series * 7), QTime(0, 0), Qt::UTC);
    if (column == u"OWNER") return QStringLiteral("0001");
    if (column == u"SERIENTITEL") return QStringLiteral("Serie %1 – Abenteuer").arg(series);
    if (column == u"VERLAG") return QStringLiteral("Verlag %1").arg(series % 40);
    if (column == u"HEFTNR") return nr;
    if (column == u"ERSCHEINUNGSDATUM") return seriesStart.addDays(nr * 14);
    if (column == u"ERSCHEINUNGSJAHR") return seriesStart.addDays(nr * 14).date().year();
    if (column == u"KATALOGWERT" || column == u"SCHAETZWERT" || column == u"EINKAUFSPREIS")
        return (i % 400) / 4.0 + 0.00012;  // DM
    if (column == u"COVERPREIS") return 1500.00041;  // lira
    if (column == u"BILDNAME") return QStringLiteral("cover%1.jpg").arg(i);
    if (column == u"BILD")
        return i % 10 == 0 ? QVariant(QByteArray(2048, char(i % 251))) : QVariant();
    if (column == u"BESONDERHEITEN")
        return i % 5 == 0 ? QVariant(QByteArray("Mit Beilage, Ecke geknickt")) : QVariant();
    if (column == u"EXPORT") return 1;
    if (column == u"SATZVERSION") return 1 + i % 3;
    if (column == u"ZUSTAND") return QStringLiteral("1-2");
    if (column == u"FORMAT") return QStringLiteral("Heft");
    if (column == u"SERIENUNTERTITEL") return QStringLiteral("Untertitel %1").arg(series % 3);
    if (column == u"SERIENERSCHDATUM") return seriesStart;
    if (column == u"AUSGABE") return i % 20 == 0 ? QVariant(QStringLiteral("Neuauflage")) : QVariant();
    if (column == u"HEFTTITEL") return QStringLiteral("Das Geheimnis von \"%1\" – Teil %2").arg(i).arg(nr);
    if (column == u"NRBEZ") return QString::number(nr);
    if (column == u"ANZAHLSEITEN") return 36;
    if (column == u"ANZAHLGESCHICHTEN") return 1 + i % 4;
    return 0;  // the remaining flags and counters
}

} // namespace

void createIssueTable(fb::Attachment &db)
{
    QStringList columns;
    for (const ColumnSpec &c : kIssueColumns)
        columns.append(QString::fromLatin1(c.name) + u' ' + QString::fromLatin1(c.type));
    fb::executeAutocommit(db, QStringLiteral("CREATE TABLE HEFTE (") + columns.join(QStringLiteral(", ")) + u')');
    fb::executeAutocommit(db, QStringLiteral("CREATE UNIQUE INDEX HEFTE_SERIE_ED_V_UT_NR_AUSG ON HEFTE "
                                             "(OWNER, SERIENTITEL, SERIENERSCHDATUM, VERLAG, SERIENUNTERTITEL, HEFTNR, AUSGABE)"));
}

void fillIssues(fb::Attachment &db, int count)
{
    QStringList names;
    for (const ColumnSpec &c : kIssueColumns)
        names.append(QString::fromLatin1(c.name));
    fb::Transaction tr(db);
    fb::Statement insert(db, tr, QStringLiteral("INSERT INTO HEFTE (%1) VALUES (%2)")
                                     .arg(names.join(u','), QStringList(names.size(), QStringLiteral("?")).join(u',')));
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < names.size(); ++c)
            insert.setParam(c, valueFor(names[c], i));
        insert.execute();
    }
    tr.commit();
}

} // namespace bench
