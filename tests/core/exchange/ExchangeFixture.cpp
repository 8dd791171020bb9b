#include "ExchangeFixture.h"

#include "core/schema/CollectionDatabase.h"

#include "platform/fb/Catalogue.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "tests/support/TestDatabase.h"

namespace exchangetest {

fb::Attachment createCollection(const QString &path)
{
    return CreateCollectionDatabase(testsupport::embeddedParams(path));
}

fb::Attachment attach(const QString &path)
{
    return fb::Attachment::attach(testsupport::embeddedParams(path));
}

int count(fb::Attachment &db, const QString &table, const QString &where, const QVariantList &params)
{
    return value(db, QStringLiteral("SELECT COUNT(*) FROM ") + table + u' ' + where, params).toInt();
}

bool tableExists(fb::Attachment &db, const QString &table)
{
    return fb::catalogue::tableExists(db, table);
}

namespace {

void insertRowIn(fb::Attachment &db, fb::Transaction &tr, const QString &table, const QVariantMap &values)
{
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks.append(QStringLiteral("?"));
    fb::Statement st(db, tr,
                     QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + values.keys().join(u',')
                         + QStringLiteral(") VALUES (") + marks.join(u',') + u')');
    int i = 0;
    for (const QVariant &v : values)
        st.setParam(i++, v);
    st.execute();
}

QVariantMap serieRow(const QString &titel, int exportFlag, int version, const QString &owner)
{
    return {{QStringLiteral("OWNER"), owner},
            {QStringLiteral("TITEL"), titel},
            {QStringLiteral("GENRE"), QStringLiteral("Funny")},
            {QStringLiteral("VERLAG"), QStringLiteral("Kauka")},
            {QStringLiteral("VON"), kSerieStart},
            {QStringLiteral("SERIENUNTERTITEL"), QStringLiteral("")},
            {QStringLiteral("EXPORT"), exportFlag},
            {QStringLiteral("SATZVERSION"), version}};
}

QVariantMap heftRow(const QString &titel, int nr, int exportFlag, int version, double katalogwert,
                    const QString &owner)
{
    return {{QStringLiteral("OWNER"), owner},
            {QStringLiteral("SERIENTITEL"), titel},
            {QStringLiteral("VERLAG"), QStringLiteral("Kauka")},
            {QStringLiteral("HEFTNR"), nr},
            {QStringLiteral("ERSCHEINUNGSDATUM"), kSerieStart.addDays(7 * nr)},
            {QStringLiteral("KATALOGWERT"), katalogwert},
            {QStringLiteral("ZUSTAND"), QStringLiteral("100")},
            {QStringLiteral("SERIENUNTERTITEL"), QStringLiteral("")},
            {QStringLiteral("SERIENERSCHDATUM"), kSerieStart},
            {QStringLiteral("AUSGABE"), QStringLiteral("Standard")},
            {QStringLiteral("HEFTTITEL"), QStringLiteral("Heft %1").arg(nr)},
            {QStringLiteral("EXPORT"), exportFlag},
            {QStringLiteral("SATZVERSION"), version},
            {QStringLiteral("KPIMPORT"), 0}};
}

QVariantMap geschichteRow(const QString &titel, int heftNr, int nr, int exportFlag, int version, const QString &owner)
{
    return {{QStringLiteral("OWNER"), owner},
            {QStringLiteral("SERIENTITEL"), titel},
            {QStringLiteral("VERLAG"), QStringLiteral("Kauka")},
            {QStringLiteral("GESCHICHTENTITEL"), QStringLiteral("Geschichte %1/%2").arg(heftNr).arg(nr)},
            {QStringLiteral("HEFTNUMMER"), heftNr},
            {QStringLiteral("GESCHICHTENNR"), nr},
            {QStringLiteral("SERIENUNTERTITEL"), QStringLiteral("")},
            {QStringLiteral("SERIENERSCHDATUM"), kSerieStart},
            {QStringLiteral("AUSGABE"), QStringLiteral("Standard")},
            {QStringLiteral("BEMERKUNG"), QStringLiteral("Über den Wolken – %1").arg(nr)},
            {QStringLiteral("EXPORT"), exportFlag},
            {QStringLiteral("SATZVERSION"), version}};
}

} // namespace

void insertRow(fb::Attachment &db, const QString &table, const QVariantMap &values)
{
    fb::Transaction tr(db);
    insertRowIn(db, tr, table, values);
    tr.commit();
}

void addSerie(fb::Attachment &db, const QString &titel, int exportFlag, int version, const QString &owner)
{
    insertRow(db, QStringLiteral("SERIEN"), serieRow(titel, exportFlag, version, owner));
}

void addHeft(fb::Attachment &db, const QString &titel, int nr, int exportFlag, int version, double katalogwert,
             const QString &owner)
{
    insertRow(db, QStringLiteral("HEFTE"), heftRow(titel, nr, exportFlag, version, katalogwert, owner));
}

void addGeschichte(fb::Attachment &db, const QString &titel, int heftNr, int nr, int exportFlag, int version,
                   const QString &owner)
{
    insertRow(db, QStringLiteral("GESCHICHTEN"), geschichteRow(titel, heftNr, nr, exportFlag, version, owner));
}

void addHefte(fb::Attachment &db, const QString &titel, int count, int storiesPerIssue, int exportFlag)
{
    fb::Transaction tr(db);
    for (int nr = 1; nr <= count; ++nr) {
        insertRowIn(db, tr, QStringLiteral("HEFTE"),
                    heftRow(titel, nr, exportFlag, 1, 1.5, QStringLiteral("0001")));
        for (int g = 1; g <= storiesPerIssue; ++g)
            insertRowIn(db, tr, QStringLiteral("GESCHICHTEN"),
                        geschichteRow(titel, nr, g, exportFlag, 1, QStringLiteral("0001")));
    }
    tr.commit();
}

} // namespace exchangetest
