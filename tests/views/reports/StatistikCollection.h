#pragma once

#include "tests/support/TestDatabase.h"

#include <QString>
#include <QVariantList>

// A collection whose statistics are known, for the statistics sheet and the
// statistics preview: owner "0001" with a different count in every table and
// amounts above 100,000 with cents; owner "0002" beside it, whose rows must
// not count; owner "O'NE" with a quote in its code.
class StatistikCollection
{
public:
    StatistikCollection();
    ~StatistikCollection();

    QString path() const { return m_folder.path(QStringLiteral("statistik.fdb")); }
    // A new database without the statistics procedure (an empty one).
    QString emptyDatabasePath();
    void exec(const QString &sql, const QVariantList &params = {});

    // The figures of owner "0001" as the procedure has them.
    static constexpr int kSerien = 3;
    static constexpr int kSerienKomplett = 1;
    static constexpr int kHefte = 4;
    static constexpr int kHefteVorhanden = 3;
    static constexpr int kHefteGelesen = 1;
    static constexpr int kGeschichten = 5;
    static constexpr int kKuenstler = 6;
    static constexpr int kHelden = 7;
    // Seven accessories of the test and the one every new collection has.
    static constexpr int kZubehoer = 8;
    static QString gesamtWert() { return QStringLiteral("123.457,25 €"); }
    static QString einkaufsPreis() { return QStringLiteral("100.004,25 €"); }
    static QString katalogWert() { return QStringLiteral("1.000.060,75 €"); }
    static QString zubehoerEinkauf() { return QStringLiteral("150.009,50 €"); }
    static QString zubehoerSchaetzwert() { return QStringLiteral("200.003,75 €"); }

private:
    void addSerie(const QString &owner, const QString &title, const QVariant &value, const QVariant &komplett);
    void addHeft(const QString &owner, int number, const QVariant &price, double catalogue, const QVariant &present,
                 const QVariant &read);
    void fill();

    testsupport::TempFolder m_folder;
    fb::Attachment m_attachment;
};
