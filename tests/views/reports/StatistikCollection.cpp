#include "StatistikCollection.h"

#include "core/schema/CollectionDatabase.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QDateTime>

namespace {

const QDateTime kVon(QDate(1975, 4, 1), QTime(0, 0));

} // namespace

StatistikCollection::StatistikCollection()
{
    m_attachment = CreateCollectionDatabase(testsupport::embeddedParams(path()));
    fill();
}

StatistikCollection::~StatistikCollection()
{
    if (m_attachment.isAttached())
        m_attachment.detach();
}

QString StatistikCollection::emptyDatabasePath()
{
    static int made = 0;
    const QString empty = m_folder.path(QStringLiteral("leer%1.fdb").arg(++made));
    testsupport::createEmbedded(empty).detach();
    return empty;
}

void StatistikCollection::exec(const QString &sql, const QVariantList &params)
{
    fb::Transaction transaction(m_attachment);
    fb::Statement statement(m_attachment, transaction, sql);
    for (int i = 0; i < params.size(); ++i)
        statement.setParam(i, params[i]);
    statement.execute();
    transaction.commit();
}

void StatistikCollection::addSerie(const QString &owner, const QString &title, const QVariant &value,
                                   const QVariant &komplett)
{
    exec(QStringLiteral("INSERT INTO SERIEN (OWNER, TITEL, GENRE, VERLAG, VON, SERIENUNTERTITEL, GESAMTSCHAETZWERT, "
                        "KOMPLETT) VALUES (?, ?, 'Abenteuer', 'Verlag', ?, ' ', ?, ?)"),
         {owner, title, kVon, value, komplett});
}

void StatistikCollection::addHeft(const QString &owner, int number, const QVariant &price, double catalogue,
                                  const QVariant &present, const QVariant &read)
{
    exec(QStringLiteral("INSERT INTO HEFTE (OWNER, SERIENTITEL, VERLAG, HEFTNR, ERSCHEINUNGSDATUM, KATALOGWERT, ZUSTAND, "
                        "SERIENUNTERTITEL, SERIENERSCHDATUM, AUSGABE, EINKAUFSPREIS, HEFTVORHANDEN, HEFTGELESEN) "
                        "VALUES (?, 'Serie A', 'Verlag', ?, ?, ?, '1', ' ', ?, 'Standard', ?, ?, ?)"),
         {owner, number, kVon.addMonths(number), catalogue, kVon, price, present, read});
}

void StatistikCollection::fill()
{
    const QString own = QStringLiteral("0001");
    // Amounts that single-precision columns hold exactly.
    addSerie(own, QStringLiteral("Serie A"), 123456.75, 1);
    addSerie(own, QStringLiteral("Serie B"), 0.5, 0);
    addSerie(own, QStringLiteral("Serie C"), QVariant(), QVariant());
    addHeft(own, 1, 100000.25, 10.0, 1, 1);
    addHeft(own, 2, 2.5, 20.5, 1, 0);
    addHeft(own, 3, QVariant(), 30.0, 1, QVariant());
    addHeft(own, 4, 1.5, 1000000.25, 0, 0);
    for (int i = 1; i <= kGeschichten; ++i)
        exec(QStringLiteral("INSERT INTO GESCHICHTEN (OWNER, SERIENTITEL, GESCHICHTENTITEL, HEFTNUMMER, GESCHICHTENNR, "
                            "SERIENUNTERTITEL, SERIENERSCHDATUM, AUSGABE) VALUES (?, 'Serie A', ?, 1, ?, ' ', ?, 'Standard')"),
             {own, QStringLiteral("Geschichte %1").arg(i), i, kVon});
    for (int i = 1; i <= kKuenstler; ++i)
        exec(QStringLiteral("INSERT INTO KUENSTLER (OWNER, VORNAME, NACHNAME, KUENSTLERNAME) VALUES (?, 'Vor', ?, 'K')"),
             {own, QStringLiteral("Nach %1").arg(i)});
    for (int i = 1; i <= kHelden; ++i)
        exec(QStringLiteral("INSERT INTO HELDEN (OWNER, NAME) VALUES (?, ?)"), {own, QStringLiteral("Held %1").arg(i)});
    for (int i = 1; i < kZubehoer; ++i)
        exec(QStringLiteral("INSERT INTO ZUBEHOER (OWNER, KATEGORIE, BEZEICHNUNG, EINKAUFSPREIS, SCHAETZWERT) "
                            "VALUES (?, 'Figur', ?, ?, ?)"),
             {own, QStringLiteral("Figur %1").arg(i), i == 1 ? 150000.5 : 1.5, i == 1 ? 200000.75 : 0.5});

    // Rows of other owners, which no figure of "0001" counts.
    for (const QString &other : {QStringLiteral("0002"), QStringLiteral("O'NE")}) {
        addSerie(other, QStringLiteral("Serie X"), 7.0, 1);
        addHeft(other, 1, 7.0, 7.0, 1, 1);
        addHeft(other, 2, 7.0, 7.0, 1, 1);
        exec(QStringLiteral("INSERT INTO HELDEN (OWNER, NAME) VALUES (?, 'Held X')"), {other});
        exec(QStringLiteral("INSERT INTO ZUBEHOER (OWNER, KATEGORIE, BEZEICHNUNG, EINKAUFSPREIS, SCHAETZWERT) "
                            "VALUES (?, 'Figur', 'X', 7, 7)"),
             {other});
    }
}
