#include "LookupFixture.h"

#include "dialogs/lookup/LookupLists.h"

#include "platform/fb/Transaction.h"
#include "tests/support/CollectionTemplate.h"

namespace dlgtest {

void LookupFixture::createDatabase()
{
    m_path = m_folder.path(QStringLiteral("Sammlung.fdb"));
    if (!testsupport::copyCollectionTemplate(m_path))
        qFatal("cannot copy the template database");

    const QString old = oldValue();
    const QString other = otherValue();
    const QString series = QStringLiteral(
        "INSERT INTO SERIEN (OWNER, TITEL, GENRE, VERLAG, VON, SERIENUNTERTITEL) VALUES ('0001', ?, ?, ?, '1990-01-01', '')");
    exec(series, {QStringLiteral("Serie A"), old, old});
    exec(series, {QStringLiteral("Serie B"), other, other});
    const QString issue = QStringLiteral(
        "INSERT INTO HEFTE (OWNER, SERIENTITEL, VERLAG, HEFTNR, ERSCHEINUNGSDATUM, KATALOGWERT, ZUSTAND, FORMAT, AUSGABE,"
        " SERIENUNTERTITEL, SERIENERSCHDATUM) VALUES ('0001', ?, ?, ?, '1990-02-01', 5, '100', ?, ?, '', '1990-01-01')");
    exec(issue, {QStringLiteral("Serie A"), old, 1, old, old});
    exec(issue, {QStringLiteral("Serie B"), other, 2, other, other});
    const QString story = QStringLiteral(
        "INSERT INTO GESCHICHTEN (OWNER, SERIENTITEL, VERLAG, GESCHICHTENTITEL, HEFTNUMMER, GESCHICHTENNR, SPRACHE,"
        " SERIENUNTERTITEL, SERIENERSCHDATUM, AUSGABE) VALUES ('0001', 'Serie B', ?, ?, 2, ?, ?, '', '1990-01-01', ?)");
    exec(story, {other, QStringLiteral("Erste"), 1, old, other});
    exec(story, {other, QStringLiteral("Zweite"), 2, other, other});
    const QString artist = QStringLiteral(
        "INSERT INTO KUENSTLER (OWNER, VORNAME, NACHNAME, KUENSTLERNAME, NATIONALITAET) VALUES ('0001', ?, ?, '', ?)");
    exec(artist, {QStringLiteral("Anna"), QStringLiteral("Alt"), old});
    exec(artist, {QStringLiteral("Bernd"), QStringLiteral("Brand"), other});
    const QString accessory =
        QStringLiteral("INSERT INTO ZUBEHOER (OWNER, KATEGORIE, BEZEICHNUNG) VALUES ('0001', ?, ?)");
    exec(accessory, {old, QStringLiteral("Poster")});
    exec(accessory, {other, QStringLiteral("Figur")});
}

void LookupFixture::exec(const QString &sql, const QVariantList &params)
{
    fb::Attachment attachment = fb::Attachment::attach(testsupport::embeddedParams(m_path));
    fb::executeAutocommit(attachment, sql, params);
}

QVariantList LookupFixture::column(const QString &sql) const
{
    return testsupport::column(m_path, sql);
}

QMap<QString, QStringList> LookupFixture::dataColumns() const
{
    QMap<QString, QStringList> columns;
    for (const dlg::LookupList &list : dlg::LookupLists()) {
        if (list.table.isEmpty())
            continue;
        QStringList values;
        for (const QVariant &value :
             column(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(list.column, list.table)))
            values.append(value.toString());
        columns.insert(list.table + u'.' + list.column, values);
    }
    return columns;
}

QStringList LookupFixture::listValues(int code) const
{
    QStringList values;
    for (const QVariant &value : column(
             QStringLiteral("SELECT LOOKUPVALUE FROM SKARBLOOKUP WHERE LOOKUPID = %1 ORDER BY LOOKUPVALUE").arg(code)))
        values.append(value.toString());
    return values;
}

} // namespace dlgtest
